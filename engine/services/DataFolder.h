#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// The app's private writable folder: the preference store, installed
// dictionaries and anything else the game keeps between runs.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    // The full path of a file in the folder; names that would leave the
    // folder are refused (nullopt).
    std::optional<std::filesystem::path> pathOf(std::string_view name) const;
    bool exists(std::string_view name) const;
    // Writes the whole file (through a temporary file and a rename, so a
    // crash leaves the old file or the new one). False on failure.
    bool write(std::string_view name, std::string_view bytes) const;
    // The same, with the system's reason for a failure.
    bool write(std::string_view name, std::string_view bytes, std::error_code& error) const;
    // The whole file; nullopt when it is missing or unreadable, or is a
    // link, a FIFO or anything but a regular file.
    std::optional<std::string> read(std::string_view name) const;
    bool remove(std::string_view name) const;

    // A new file of this process for writing the file `name` of the folder:
    // created with O_CREAT|O_EXCL|O_NOFOLLOW next to it, so it is never a
    // file or a link that was there before. -1 with the reason on failure.
    // Its name marks it as temporary (removeTemporaryFiles).
    int createTemporary(std::string_view name, std::filesystem::path& temp, std::error_code& error) const;
    // Syncs and closes fd, then renames temp to the file `name`, atomically
    // (a link at that name is replaced, not followed), and syncs the folder
    // so that the rename survives a power cut. FileOnly leaves the folder
    // unsynced, for a file that can be made again when it is missing after
    // a power cut (an installed dictionary): one sync instead of two. On
    // failure temp is removed. Closes fd in every case.
    enum class Sync { FileAndFolder, FileOnly };
    bool commitTemporary(int fd, const std::filesystem::path& temp, std::string_view name, std::error_code& error,
                         Sync sync = Sync::FileAndFolder) const;
    // Removes the temporary files that a process killed while writing left
    // in the folder (not in its subfolders); the number removed. Only safe
    // while no other process writes in the folder.
    int removeTemporaryFiles() const;
    static bool isTemporaryName(std::string_view fileName);

    // Where the data folder is when nothing overrides it:
    // $XDG_DATA_HOME/septet, or ~/.local/share/septet with ~ from HOME or
    // else the user's entry in the password database. Nullopt when the
    // user has no home: there is no shared fallback, where another user
    // could plant files.
    static std::optional<std::filesystem::path> defaultRoot(std::string_view appFolder);

    // Makes the folder ready for the game: created (0700) with its parents
    // when missing, and checked to be a folder of this user that no other
    // user may write in. "" when it is fit, else why not. A folder that
    // cannot be created is not an error here: the stores say what they
    // cannot keep.
    static std::string prepare(const std::filesystem::path& root);

private:
    std::filesystem::path root_;
};

// The system's folder for temporary files: the one TMPDIR names when it is
// a folder, else /tmp. Never throws.
std::filesystem::path temporaryFolder();

}  // namespace engine
