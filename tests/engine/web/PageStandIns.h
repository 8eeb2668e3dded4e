#pragma once

#include <emscripten.h>

#include <string>

// Drives the page that page-stand-ins.js puts around the engine's tests.
namespace septet_test::page {

// A fresh page: empty storage, no listeners, no sound context, and the
// sound state of an earlier device gone.
inline void reset() { EM_ASM(septetPage.reset(); Module.septetAudio = null;); }
// Characters that storage takes, keys and values together.
inline void setQuota(int characters) { EM_ASM(septetPage.quota = $0, characters); }
inline void setStorageOff(bool off) { EM_ASM(septetPage.storageOff = !!$0, off); }
inline int writes() { return EM_ASM_INT(return septetPage.writes); }
inline bool hasItem(const std::string& name) {
    return EM_ASM_INT(return septetPage.items.has(UTF8ToString($0)) ? 1 : 0, name.c_str()) != 0;
}
inline std::string item(const std::string& name) {
    const int size = EM_ASM_INT(return lengthBytesUTF8(septetPage.items.get(UTF8ToString($0)) || ""), name.c_str());
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    EM_ASM(stringToUTF8(septetPage.items.get(UTF8ToString($0)) || "", $1, $2), name.c_str(), text.data(), size + 1);
    text.resize(static_cast<std::size_t>(size));
    return text;
}
inline void setItem(const std::string& name, const std::string& value) {
    EM_ASM(septetPage.items.set(UTF8ToString($0), UTF8ToString($1)), name.c_str(), value.c_str());
}
// Sends the window an event of the type, as a tap or key press would.
inline void dispatch(const char* type) { EM_ASM(septetPage.dispatch(UTF8ToString($0)), type); }

}  // namespace septet_test::page
