#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// A file of the data folder that cannot be used as what it should be (a
// database that is not one, a store of 0 bytes). It is kept, renamed with
// ".corrupt", so that nothing of it is lost and a fresh file can start.
class DamagedFile {
public:
    // Renames file to file + ".corrupt", or ".corrupt-2", "-3"... when
    // older copies hold those names (none is ever replaced),
    // with its SQLite journals, so that an old write-ahead log is never
    // replayed onto the fresh file. The new name, or nullopt when the file
    // cannot be moved.
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);
};

}  // namespace engine
