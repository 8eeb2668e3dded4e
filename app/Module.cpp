/*
 * Turns a module's file name into the address of one of its symbols. The candidate places are
 * tried in order; the first file that exists is loaded and the symbol looked up in it. The handle
 * is not closed, so a returned address stays valid.
 */
#include "app/Module.h"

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

std::vector<fs::path> Module::candidates(const std::string& fileName) {
    const fs::path folder = executableFolder();
    return {(folder / SEPTET_MODULE_DIR / fileName).lexically_normal(), folder / fileName};
}

void* Module::entry(const std::string& fileName, const char* symbol, const std::string& what, std::string& error) {
    const auto places = candidates(fileName);
    std::error_code ec;
    for (const fs::path& place : places) {
        if (!fs::exists(place, ec)) continue;
        // Loading an already loaded module returns the same handle.
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        // A file that exists but does not load ends the search: the second place is not tried, and
        // the loader's own reason goes into the message.
        if (!module) {
            const char* reason = dlerror();
            error = "cannot load " + what + " " + place.string() + ": " + (reason ? reason : "unknown error");
            return nullptr;
        }
        void* address = dlsym(module, symbol);
        if (!address) error = what + " " + place.string() + " has no entry point";
        return address;
    }
    error = what + " " + fileName + " is not installed (looked in " + places.front().parent_path().string() +
            " and " + places.back().parent_path().string() + ")";
    return nullptr;
}
