#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/ImageCodec.h"
#include "engine/services/PictureDecoder.h"

// A picture that came over the network, checked before it is used: only a
// PNG or a JPEG whose header says at most maxSide pixels a side is decoded
// at all, and the decoded picture must be the size its header said.
namespace DownloadedPicture {

inline constexpr int maxSide = 2048;

// Here and now: for the stored pictures, which the game encoded itself.
std::optional<engine::RgbaPicture> decode(std::string_view bytes, std::string& error);
// On the picture decoder's thread; `done` runs on the main thread.
void decodeLater(std::string bytes, engine::PictureDecoder::Done done);
// The stored form: Base64 text of a PNG file.
std::optional<engine::RgbaPicture> fromBase64(const std::string& text, std::string& error);
std::optional<std::string> toBase64Png(const engine::RgbaPicture& picture, std::string& error);

}  // namespace DownloadedPicture
