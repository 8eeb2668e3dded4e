/*
 * Finds the desktop front end's shared object through Module and keeps the pointer its entry
 * function returns; after a failure the next call tries again.
 */
#include "app/FrontEndModule.h"

#include "app/Module.h"

std::vector<std::filesystem::path> FrontEndModule::candidates() { return Module::candidates(fileName); }

FrontEnd* FrontEndModule::load(std::string& error) {
    static FrontEnd* loaded = nullptr;
    if (loaded) return loaded;
    using Entry = FrontEnd* (*)();
    auto entry = reinterpret_cast<Entry>(Module::entry(fileName, "septet_front_end", "the desktop front end", error));
    if (!entry) return nullptr;
    loaded = entry();
    return loaded;
}
