#include "engine/services/Resources.h"

#include <system_error>

#include "engine/services/WholeFile.h"

namespace fs = std::filesystem;

namespace engine {

bool isSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // Backslashes would be folder separators on some systems and plain
    // characters on others; neither reading is wanted in a name.
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        std::size_t end = name.find('/', start);
        std::string_view part = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

FolderResources::FolderResources(fs::path root) : root_(std::move(root)) {}

std::optional<fs::path> FolderResources::locate(std::string_view fileName) const {
    if (!isSafeRelativeName(fileName)) return std::nullopt;
    fs::path file = root_ / fs::path(fileName);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

// The name is checked as given, before the extension is added, so a name
// like ".." or "dics/" is refused here as everywhere else instead of turning
// into the file "...txt" or "dics/.txt".
std::optional<std::string> FolderResources::loadText(std::string_view name) const {
    if (!isSafeRelativeName(name)) return std::nullopt;
    auto file = locate(std::string(name) + ".txt");
    return file ? WholeFile::read(*file) : std::nullopt;
}

std::optional<std::string> FolderResources::loadBytes(std::string_view fileName) const {
    auto file = locate(fileName);
    return file ? WholeFile::read(*file) : std::nullopt;
}

std::optional<fs::path> FolderResources::picturePath(std::string_view name) const {
    if (!isSafeRelativeName(name)) return std::nullopt;
    return locate(std::string(name) + ".png");
}

std::optional<fs::path> FolderResources::soundPath(std::string_view name) const {
    if (!isSafeRelativeName(name)) return std::nullopt;
    if (auto wave = locate(std::string(name) + ".wav")) return wave;
    return locate(std::string(name) + ".opus");
}

}  // namespace engine
