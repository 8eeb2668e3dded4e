#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "engine/services/KeptFiles.h"

namespace engine {

// The page's kept files: each in its own localStorage item, "septet.file:"
// and the file's path, its bytes in Base64. A keep writes the item whole
// before it returns, as the preference store does, so a tab closed right
// after a change still has it; localStorage sets an item whole or not at
// all, so a kept file is always one the game committed.
//
// Files above largestFile are refused, with the reason: localStorage holds
// a few megabytes for the whole site, and Base64 takes a third more. An
// item that is not Base64 is copied aside to "ITEM.damaged" and not
// brought back, so the game starts the file afresh. When an item cannot be
// read, a damaged one cannot be set aside, or the folder refuses the file,
// the reason is given and the item is never written over this session
// (the game plays on with its file in memory).
class WebKeptFiles : public KeptFiles {
public:
    static constexpr std::size_t largestFile = 256 * 1024;
    static std::string itemName(const std::filesystem::path& file);

    std::string bringBack(const std::filesystem::path& file) override;
    std::string keep(const std::filesystem::path& file) override;

private:
    // Items that were not brought back and must not be lost.
    std::set<std::string> untouchable_;
};

}  // namespace engine
