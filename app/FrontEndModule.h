#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/FrontEnd.h"

// Loads the desktop front end module (septet-desktop.so) the first time a
// run opens a window. It is looked for in the installed library folder
// (SEPTET_MODULE_DIR, relative to the binary's folder), then beside the
// binary, as the build tree has it. The module stays loaded until the
// process ends.
class FrontEndModule {
public:
    static constexpr const char* fileName = "septet-desktop.so";

    // The front end, or nullptr with a line for the player in error.
    static FrontEnd* load(std::string& error);

    // Where load looks, in order.
    static std::vector<std::filesystem::path> candidates();
};
