#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/FrontEnd.h"

// Loads the desktop front end module (septet-desktop.so) the first time a
// run opens a window (see Module for where it is looked for).
class FrontEndModule {
public:
    static constexpr const char* fileName = "septet-desktop.so";

    // The front end, or nullptr with a line for the player in error.
    static FrontEnd* load(std::string& error);

    // Where load looks, in order.
    static std::vector<std::filesystem::path> candidates();
};
