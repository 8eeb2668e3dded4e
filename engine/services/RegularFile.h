#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Opens the files of the data folder as the folder's own: a link at the
// name is never followed, only a regular file is taken, and the open does
// not wait on a FIFO or a device. What is refused says why in plain words
// ("is a link", "is a FIFO", "is a folder").
class RegularFile {
public:
    enum class Mode {
        Read,
        ReadWrite,  // created (0644) when missing
        Truncate,   // created (0644) when missing, emptied once it is known to be a regular file
    };

    // A descriptor (blocking again once open), or -1 with the reason in `why`.
    static int open(const std::filesystem::path& file, Mode mode, std::string& why);
    // "" when nothing is at the name or a regular file is; else why the
    // name cannot be used. Looks at the name itself, not where a link leads.
    static std::string refusal(const std::filesystem::path& file);
    // The same for an SQLite database and its journals ("-wal", "-shm",
    // "-journal"), with the name that is refused: SQLite follows a link at
    // a journal's name and waits forever reading a FIFO, so a database
    // with any of them is not opened at all.
    static std::string databaseRefusal(const std::filesystem::path& file);
    // The whole file, or nullopt with the reason.
    static std::optional<std::string> read(const std::filesystem::path& file, std::string& why);
};

}  // namespace engine
