#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/services/ImageCodec.h"

namespace engine {

// Pictures made while the game runs (downloaded ones), drawn by name like
// the packed pictures. A name is never reused for another picture, since
// backends keep what they drew under a name. Main thread.
class PictureShelf {
public:
    // Stores the picture under a fresh name ("shelf/N") and returns it.
    std::string put(RgbaPicture picture);
    const RgbaPicture* find(std::string_view name) const;
    void remove(std::string_view name);
    std::size_t size() const { return pictures_.size(); }

private:
    std::map<std::string, RgbaPicture, std::less<>> pictures_;
    unsigned long next_ = 1;
};

}  // namespace engine
