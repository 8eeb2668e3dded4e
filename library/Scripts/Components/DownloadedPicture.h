#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/ImageCodec.h"

// A picture that came over the network, checked before it is used: it is
// decoded first (a PNG header that claims a picture over the limit is
// refused before decoding) and refused over maxSide pixels a side.
namespace DownloadedPicture {

inline constexpr int maxSide = 2048;

std::optional<engine::RgbaPicture> decode(std::string_view bytes, std::string& error);
// The stored form: Base64 text of a PNG file.
std::optional<engine::RgbaPicture> fromBase64(const std::string& text, std::string& error);
std::optional<std::string> toBase64Png(const engine::RgbaPicture& picture, std::string& error);

}  // namespace DownloadedPicture
