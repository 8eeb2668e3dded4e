#include "engine/web/LocalStorage.h"

#include <emscripten.h>

namespace engine {

namespace {

// A call's text result passes in two steps: JavaScript keeps it and tells
// its size in UTF-8 bytes, then copies it into memory the C++ side owns.
// Reading gives -1 for no item, the value's size, or -2 - the size of the
// reason the browser gave for refusing.
EM_JS(int, septet_storage_read, (const char* name), {
    try {
        var value = globalThis.localStorage.getItem(UTF8ToString(name));
        if (value === null) return -1;
        Module.septetStorageText = value;
        return lengthBytesUTF8(value);
    } catch (e) {
        Module.septetStorageText = (e && e.name ? e.name + ": " + e.message : String(e)) || "refused";
        return -2 - lengthBytesUTF8(Module.septetStorageText);
    }
});

// Writing gives 0, or the size of the browser's reason for refusing.
EM_JS(int, septet_storage_write, (const char* name, const char* value), {
    try {
        globalThis.localStorage.setItem(UTF8ToString(name), UTF8ToString(value));
        return 0;
    } catch (e) {
        Module.septetStorageText = (e && e.name ? e.name + ": " + e.message : String(e)) || "refused";
        return lengthBytesUTF8(Module.septetStorageText);
    }
});

EM_JS(void, septet_storage_take, (char* out, int size), {
    stringToUTF8(Module.septetStorageText || "", out, size);
    Module.septetStorageText = null;
});

std::string takeText(int bytes) {
    std::string text(static_cast<std::size_t>(bytes) + 1, '\0');
    septet_storage_take(text.data(), bytes + 1);
    text.resize(static_cast<std::size_t>(bytes));
    return text;
}

}  // namespace

LocalStorage::Item LocalStorage::read(const std::string& name) {
    Item item;
    const int bytes = septet_storage_read(name.c_str());
    if (bytes == -1) return item;
    if (bytes <= -2) {
        item.error = takeText(-2 - bytes);
        return item;
    }
    item.value = takeText(bytes);
    return item;
}

std::string LocalStorage::write(const std::string& name, const std::string& value) {
    const int bytes = septet_storage_write(name.c_str(), value.c_str());
    return bytes == 0 ? std::string() : takeText(bytes);
}

}  // namespace engine
