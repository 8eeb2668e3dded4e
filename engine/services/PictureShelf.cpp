/*
 * Keeps pictures in a map under numbered names. The counter does not go back on a removal: after
 * "shelf/1" is removed, the next put returns "shelf/2".
 */
#include "engine/services/PictureShelf.h"

namespace engine {

std::string PictureShelf::put(RgbaPicture picture) {
    std::string name = "shelf/" + std::to_string(next_++);
    pictures_.emplace(name, std::move(picture));
    return name;
}

// The pointer stays valid while other pictures come and go, until this one is removed.
const RgbaPicture* PictureShelf::find(std::string_view name) const {
    auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : &it->second;
}

void PictureShelf::remove(std::string_view name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) pictures_.erase(it);
}

}  // namespace engine
