#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The game's modules: shared objects that hold what only some runs need
// (the window, web requests, speech) with the libraries they bring. A
// module is looked for in the installed library folder (SEPTET_MODULE_DIR,
// relative to the binary's folder), then beside the binary, as the build
// tree has it. A loaded module stays loaded until the process ends.
namespace Module {

// Where a module is looked for, in order.
std::vector<std::filesystem::path> candidates(const std::string& fileName);

// The address of symbol in the module fileName, loaded the first time; or
// nullptr with a line for the player in error, which names the module as
// `what` ("the desktop front end").
void* entry(const std::string& fileName, const char* symbol, const std::string& what, std::string& error);

}  // namespace Module
