#pragma once
// A folder whose files are served by name: each name is checked before
// anything is opened, links are never followed, and only regular files
// inside the folder are opened (a FIFO or a device cannot stall the open).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ServedFolder {
public:
    // Why a name was not opened.
    enum class Refusal { BadName, NotFound, NotAFile };

    // A file opened for reading: its descriptor (the caller closes it) and size.
    struct OpenFile {
        int fd = -1;
        unsigned long long size = 0;
    };

    explicit ServedFolder(std::filesystem::path folder);
    ~ServedFolder();
    ServedFolder(const ServedFolder&) = delete;
    ServedFolder& operator=(const ServedFolder&) = delete;

    // True when the folder itself could be opened.
    bool available() const { return folder_ >= 0; }

    // Opens the file at `relative` ("games.txt", "img/a.png"); `refusal`
    // says why when nothing is returned.
    std::optional<OpenFile> open(std::string_view relative, Refusal& refusal) const;

    // A plain file name: not empty, at most 255 bytes, no "/", "\", control
    // byte or leading ".".
    static bool isPlainName(std::string_view name);

private:
    int folder_ = -1;
};
