#pragma once

#include <string>

namespace engine {

// A name for this process among those running at the same time, for its
// temporary files and folders: its process id, and in the web build, where
// every process has the same id, a random part drawn once per process.
const std::string& processTag();

}  // namespace engine
