/*
 * Converts between picture bytes and RGBA pixels through the engine's image codec. Both decoding
 * paths pass the same maxSide, and a failure of the immediate functions comes back as an empty
 * optional.
 */
#include "library/Scripts/Components/DownloadedPicture.h"

#include "engine/core/Context.h"
#include "engine/net/Base64.h"

namespace DownloadedPicture {

std::optional<engine::RgbaPicture> decode(std::string_view bytes, std::string& error) {
    return engine::PictureDecoder::decodeNow(engine::ctx().imageCodec(), bytes, maxSide, error);
}

void decodeLater(std::string bytes, engine::PictureDecoder::Done done) {
    engine::ctx().pictureDecoder().decode(engine::ctx().imageCodec(), std::move(bytes), maxSide, std::move(done));
}

std::optional<engine::RgbaPicture> fromBase64(const std::string& text, std::string& error) {
    auto bytes = engine::Base64::decode(text);
    if (!bytes) {
        error = "the stored picture is not Base64";
        return std::nullopt;
    }
    // Text that is valid Base64 still goes through decode, so a stored picture meets the same size
    // limit as a downloaded one.
    return decode(*bytes, error);
}

std::optional<std::string> toBase64Png(const engine::RgbaPicture& picture, std::string& error) {
    auto png = engine::ctx().imageCodec().encodePng(picture, error);
    if (!png) return std::nullopt;
    return engine::Base64::encode(*png);
}

}  // namespace DownloadedPicture
