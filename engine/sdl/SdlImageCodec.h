#pragma once

#include "engine/services/ImageCodec.h"

namespace engine {

// Pictures decoded and PNG files written by SDL_image, the one picture
// path of the engine. Needs no window.
class SdlImageCodec : public ImageCodec {
public:
    std::optional<RgbaPicture> decode(std::string_view bytes, std::string& error) const override;
    std::optional<std::string> encodePng(const RgbaPicture& picture, std::string& error) const override;
};

}  // namespace engine
