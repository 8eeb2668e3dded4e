#pragma once

#include <filesystem>
#include <string>

// Extracts a zip archive into a folder. An entry whose name would leave the
// folder (absolute, "..", a backslash, or through a link that points out of
// it) is refused and not written. Each file is written under a temporary
// name and renamed when complete and checked, so a failed extraction never
// leaves a partial file under the entry's name.
class ZipExtractor {
public:
    struct Result {
        int written = 0;
        int refused = 0;
        // Empty when every entry was read and written.
        std::string error;
        bool ok() const { return error.empty(); }
    };

    static Result extract(const std::filesystem::path& archive, const std::filesystem::path& folder);
};
