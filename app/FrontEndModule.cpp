/*
 * Finds the desktop module on disk, loads it with dlopen and returns the object its entry function
 * hands out. The first candidate that exists decides: when it cannot be loaded, load reports that
 * and does not try the next place. The pointer is kept in a static, so later calls skip the
 * search, and the module is never closed because that object's code lives in it.
 */
#include "app/FrontEndModule.h"

#include <dlfcn.h>

#include <system_error>

namespace fs = std::filesystem;

namespace {
fs::path executableFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}
}  // namespace

std::vector<fs::path> FrontEndModule::candidates() {
    const fs::path folder = executableFolder();
    return {(folder / SEPTET_MODULE_DIR / fileName).lexically_normal(), folder / fileName};
}

FrontEnd* FrontEndModule::load(std::string& error) {
    static FrontEnd* loaded = nullptr;
    if (loaded) return loaded;
    const auto places = candidates();
    std::error_code ec;
    for (const fs::path& place : places) {
        if (!fs::exists(place, ec)) continue;
        // RTLD_NOW resolves the module's functions here, so a missing one becomes an error message
        // instead of ending the process at its first call.
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* reason = dlerror();
            error = "cannot load the desktop front end " + place.string() + ": " + (reason ? reason : "unknown error");
            return nullptr;
        }
        using Entry = FrontEnd* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(module, "septet_front_end"));
        if (!entry) {
            error = "the desktop front end " + place.string() + " has no entry point";
            return nullptr;
        }
        loaded = entry();
        return loaded;
    }
    error = "the desktop front end " + std::string(fileName) + " is not installed (looked in " +
            places.front().parent_path().string() + " and " + places.back().parent_path().string() + ")";
    return nullptr;
}
