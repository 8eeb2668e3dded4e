/*
 * Turns picture file bytes into RGBA pixels and RGBA pixels into PNG bytes, entirely in memory.
 * Decoding reads the header first, hands the bytes to the loader for that format and passes the
 * surface to rgbaPixels. Encoding wraps the caller's pixels in a surface and saves it through a
 * stream whose callbacks append to a string. No state is kept between calls.
 */
#include "engine/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/sdl/SdlOwners.h"
#include "engine/services/PictureHeader.h"
#include "engine/sdl/SurfacePixels.h"

namespace engine {

namespace {

// An SDL stream that appends what is written to a string.
SDL_RWops* stringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    // The stream keeps only this pointer, so the string must stay in place until the stream is
    // closed.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ops) -> Sint64 { return static_cast<std::string*>(ops->hidden.unknown.data1)->size(); };
    rw->seek = [](SDL_RWops* ops, Sint64 offset, int whence) -> Sint64 {
        auto* s = static_cast<std::string*>(ops->hidden.unknown.data1);
        // Writes only append, so the current position and the end are both the string's length. A
        // zero offset from either moves nothing and just reports it.
        if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return static_cast<Sint64>(s->size());
        return SDL_SetError("this stream only appends");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ops, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(ops->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* ops) -> int {
        SDL_FreeRW(ops);
        return 0;
    };
    return rw;
}

}  // namespace

std::optional<RgbaPicture> SdlImageCodec::decode(std::string_view bytes, std::string& error) const {
    // Only the two formats the game takes, each by its own loader: SDL_image
    // would otherwise guess among a dozen from the bytes.
    const auto header = PictureHeader::read(bytes, error);
    if (!header) return std::nullopt;
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const char* type = header->format == PictureHeader::Format::Png ? "PNG" : "JPG";
    // The 1 makes SDL_image close the stream, on failure too.
    const SurfaceOwner loaded(in ? IMG_LoadTyped_RW(in, 1, type) : nullptr);
    std::optional<RgbaPicture> picture = rgbaPixels(loaded.get());
    if (!picture) error = std::string("not a picture: ") + IMG_GetError();
    return picture;
}

std::optional<std::string> SdlImageCodec::encodePng(const RgbaPicture& picture, std::string& error) const {
    // A 2 by 3 picture needs exactly 24 bytes; a shorter buffer would be read past its end.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
        error = "an empty or inconsistent picture";
        return std::nullopt;
    }
    // The surface borrows the pixels without copying, so the picture must outlive it.
    const SurfaceOwner surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()),
                                                                  picture.width, picture.height, 32, picture.width * 4,
                                                                  SDL_PIXELFORMAT_RGBA32));
    std::string png;
    SDL_RWops* out = surface ? stringWriter(png) : nullptr;
    if (!out || IMG_SavePNG_RW(surface.get(), out, 1) != 0 || png.empty()) {
        error = std::string("cannot write the PNG: ") + IMG_GetError();
        return std::nullopt;
    }
    return png;
}

}  // namespace engine
