#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Files of the data folder that must outlive the session on a platform
// whose folder does not: the page's data folder is in its memory, and a
// reload would lose what the game wrote there. Installed in the context
// (ctx().provide<KeptFiles>) only there; the desktop's folder is on disk
// and its files are kept by being written.
//
// The owner of such a file brings it back before it first opens it, and
// keeps it after each change it commits, before the change is reported
// done, so that a page closed at once still finds it. For small files: the
// whole file is stored at each keep.
class KeptFiles {
public:
    virtual ~KeptFiles() = default;
    // Puts the kept copy of the file in its place when the folder has no
    // file there; "" when done or when there is no copy, else the reason.
    virtual std::string bringBack(const std::filesystem::path& file) = 0;
    // Stores the file as it is now; "" once it is stored, else the reason
    // (the file itself is left as it is).
    virtual std::string keep(const std::filesystem::path& file) = 0;
};

}  // namespace engine
