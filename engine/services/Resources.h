#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Resources packed with the game, looked up by name ("string", "dics/en",
// "ic_launcher"). Names are relative and may use "/" between folders; a
// name that would leave the asset folder is refused.
class Resources {
public:
    virtual ~Resources() = default;
    // A text resource (stored as NAME.txt).
    virtual std::optional<std::string> loadText(std::string_view name) const = 0;
    // Any packed file by its file name, such as "CA.zip".
    virtual std::optional<std::string> loadBytes(std::string_view fileName) const = 0;
    // The file of a picture (NAME.png) or sound (NAME.wav, else the
    // compressed NAME.opus of the web page's package), for backends that
    // decode them.
    virtual std::optional<std::filesystem::path> picturePath(std::string_view name) const = 0;
    virtual std::optional<std::filesystem::path> soundPath(std::string_view name) const = 0;
    // The file of a packed file, for readers that read it in place (a
    // large archive); nothing when it is only reachable by loadBytes.
    virtual std::optional<std::filesystem::path> packedPath(std::string_view) const { return std::nullopt; }
};

// Resources read from a folder on disk: the game's installed asset folder.
class FolderResources : public Resources {
public:
    explicit FolderResources(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    std::optional<std::string> loadText(std::string_view name) const override;
    std::optional<std::string> loadBytes(std::string_view fileName) const override;
    std::optional<std::filesystem::path> picturePath(std::string_view name) const override;
    std::optional<std::filesystem::path> soundPath(std::string_view name) const override;
    std::optional<std::filesystem::path> packedPath(std::string_view fileName) const override { return locate(fileName); }

    // The file a resource name maps to, or nothing when the name is unsafe
    // (absolute, "..", empty parts) or the file does not exist.
    std::optional<std::filesystem::path> locate(std::string_view fileName) const;

private:
    std::filesystem::path root_;
};

// Whether a resource or data-folder name stays inside its folder.
bool isSafeRelativeName(std::string_view name);

}  // namespace engine
