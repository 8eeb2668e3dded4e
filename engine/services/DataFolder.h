#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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
    std::optional<std::string> read(std::string_view name) const;
    bool remove(std::string_view name) const;

    // Where the data folder is when nothing overrides it:
    // $XDG_DATA_HOME/septet, or ~/.local/share/septet.
    static std::filesystem::path defaultRoot(std::string_view appFolder);

private:
    std::filesystem::path root_;
};

}  // namespace engine
