#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The bytes of a whole file, read in large blocks: a dictionary archive of
// several megabytes is read in milliseconds, where a character at a time
// took a second in the sanitizer builds.
class WholeFile {
public:
    // The file's bytes, or nullopt when it cannot be opened or a read fails.
    static std::optional<std::string> read(const std::filesystem::path& file);
};

}  // namespace engine
