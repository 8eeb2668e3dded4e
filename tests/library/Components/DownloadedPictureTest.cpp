// Picture bombs: small files whose headers claim pictures of gigabytes.
// Each is refused before a pixel is unpacked, and the peak memory of the
// process (its high-water mark, reset before each) stays far under 100 MB.
#include "library/Scripts/Components/DownloadedPicture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Context.h"
#include "engine/sdl/SdlImageCodec.h"

namespace {

// High byte first, as JPEG and PNG store numbers: 20000 is 0x4e20 and gives the bytes 4e 20.
// Higher bits than the lowest 16 are lost, so a JPEG side can be 65535 at most.
std::string bigEndian16(unsigned v) { return {static_cast<char>(v >> 8), static_cast<char>(v & 0xff)}; }
std::string bigEndian32(unsigned v) { return bigEndian16(v >> 16) + bigEndian16(v & 0xffff); }
// Low byte first, as BMP stores numbers: 70 gives 46 00 00 00.
std::string littleEndian32(unsigned v) {
    return {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff), static_cast<char>((v >> 16) & 0xff),
            static_cast<char>(v >> 24)};
}

// A baseline JPEG of w x h with its tables and a few bytes of scan data.
std::string jpegClaiming(unsigned w, unsigned h) {
    std::string j = "\xff\xd8";
    // A segment's length counts its own two bytes: 2 + 14 is 16. The string is built with an
    // explicit length because it holds zero bytes, at which a plain literal would end.
    j += "\xff\xe0" + bigEndian16(16) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    // 2 for the length, 1 for the table's number and 64 entries make 67.
    j += "\xff\xdb" + bigEndian16(67) + std::string(1, '\0') + std::string(64, '\x01');
    // The frame header is where the size is claimed, height before width. Its length is 2 + 1 + 2
    // + 2 + 4 = 11.
    j += "\xff\xc0" + bigEndian16(11) + "\x08" + bigEndian16(h) + bigEndian16(w) + std::string("\x01\x01\x11\x00", 4);
    // A Huffman table with a single code: 1 byte of table number, 16 counts of which just the
    // first is 1, and 1 symbol, with the length itself 2 + 18 = 20.
    j += "\xff\xc4" + bigEndian16(20) + std::string("\x00\x01", 2) + std::string(15, '\0') + std::string(1, '\0');
    j += "\xff\xda" + bigEndian16(8) + std::string("\x01\x01\x00\x00\x3f\x00", 6) + std::string(150, '\0');
    return j + "\xff\xd9";
}

// The first 16 bytes are the signature, the header chunk's length 13 and its name; the size
// follows at once. The IDAT chunk is empty, so no pixel data stands behind the claim.
std::string pngClaiming(unsigned w, unsigned h) {
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + bigEndian32(w) + bigEndian32(h) +
           std::string("\x08\x06\0\0\0\0\0\0\0", 9) + std::string("\0\0\0\0IDAT\0\0\0\0\0\0\0\0IEND\xae\x42\x60\x82", 24);
}

std::string gifClaiming(unsigned w, unsigned h) {
    std::string g = "GIF89a";
    g += static_cast<char>(w & 0xff);
    g += static_cast<char>(w >> 8);
    g += static_cast<char>(h & 0xff);
    g += static_cast<char>(h >> 8);
    g += std::string("\x80\0\0\0\0\0\xff\xff\xff", 9);
    // The frame repeats the claimed size: substr(6, 4) copies the four size bytes that follow the
    // six letters of the signature.
    g += std::string(",\0\0\0\0", 5) + g.substr(6, 4) + std::string("\0\x02\x02\x44\x01\0;", 7);
    return g;
}

std::string bmpClaiming(unsigned w, unsigned h) {
    // The pixels start at 54, after 14 bytes of file header and 40 of picture header, and 16 bytes
    // of them make the file size 70. The 24 zeros fill the picture header up to its 40 bytes.
    return "BM" + littleEndian32(70) + std::string(4, '\0') + littleEndian32(54) + littleEndian32(40) +
           littleEndian32(w) + littleEndian32(h) + std::string("\x01\0\x20\0", 4) + std::string(24, '\0') +
           std::string(16, '\0');
}

std::string svgClaiming(unsigned w, unsigned h) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\"><rect width=\"100%\" height=\"100%\" fill=\"red\"/></svg>";
}

// A value in kB from /proc/self/status ("VmHWM", "VmRSS").
long statusKb(const std::string& field) {
    // The colon is part of the match, so a field whose name merely begins the same is passed over.
    // stol() skips the blanks before the number and stops at the unit. Without the file, or the
    // field, the result is -1.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

// How far the process's resident memory rose above where it was while
// `work` ran, in MB: the high-water mark is reset first.
double peakRiseMb(const std::function<void()>& work) {
    // Writing 5 sets the high-water mark back to the present resident size. The stream is a
    // temporary, closed at the end of this statement, so the reset has reached the kernel before
    // the work starts; otherwise an earlier peak would be measured.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKb("VmRSS");
    work();
    return static_cast<double>(statusKb("VmHWM") - before) / 1024.0;
}

class DownloadedPictureTest : public ::testing::Test {
protected:
    engine::ScopedContext context;
    void SetUp() override { context->setImageCodec(std::make_unique<engine::SdlImageCodec>()); }
};

TEST_F(DownloadedPictureTest, EveryBombIsRefusedByItsHeaderWithinAFewMegabytes) {
    // Without /proc both readings would be -1, the rise would come out as 0 and the memory checks
    // below would pass without measuring anything.
    ASSERT_GE(statusKb("VmHWM"), 0) << "no /proc/self/status";
    // 65535x2 is too large on one side alone, so each side has to be checked and not just the
    // area. PNG and JPEG are refused by size, the other formats before their size matters.
    struct Case {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"JPEG 20000x20000", jpegClaiming(20000, 20000), "the picture is 20000x20000, larger than 2048x2048"},
        {"JPEG 65535x2", jpegClaiming(65535, 2), "the picture is 65535x2, larger than 2048x2048"},
        {"PNG 60000x60000", pngClaiming(60000, 60000), "the picture is 60000x60000, larger than 2048x2048"},
        {"GIF 60000x60000", gifClaiming(60000, 60000), "not a PNG or JPEG picture"},
        {"SVG 20000x20000", svgClaiming(20000, 20000), "not a PNG or JPEG picture"},
        {"BMP 20000x20000", bmpClaiming(20000, 20000), "not a PNG or JPEG picture"},
    };
    for (const auto& c : cases) {
        std::string error;
        std::optional<engine::RgbaPicture> picture;
        const double rise = peakRiseMb([&] { picture = DownloadedPicture::decode(c.bytes, error); });
        EXPECT_EQ(picture, std::nullopt) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_LT(rise, 100.0) << c.name << " (" << c.bytes.size() << " bytes)";
        // The codec alone, asked straight, takes only its two formats.
        std::string codecError;
        // The view makes this a comparison of text; two const char pointers would be compared by
        // address. JPEG and PNG are left out because the codec takes those formats.
        if (std::string_view(c.error) == "not a PNG or JPEG picture") {
            EXPECT_EQ(engine::SdlImageCodec().decode(c.bytes, codecError), std::nullopt) << c.name;
        }
    }
}

TEST_F(DownloadedPictureTest, PngAndJpegWithinTheLimitAreDecoded) {
    const engine::RgbaPicture square{40, 30, std::vector<std::uint8_t>(40 * 30 * 4, 180)};
    std::string error;
    const auto png = engine::SdlImageCodec().encodePng(square, error);
    ASSERT_TRUE(png) << error;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    // The memory stream cannot grow, so the buffer is made larger than the picture needs. The 0
    // passed to IMG_SaveJPG_RW keeps the stream open, and its position then tells how many bytes
    // were written; the unused rest is cut off before decoding.
    std::string jpeg(64 * 1024, '\0');
    SDL_RWops* out = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
    ASSERT_EQ(IMG_SaveJPG_RW(surface, out, 0, 90), 0) << IMG_GetError();
    jpeg.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    // The list needs one element type: png is const and gives a pointer to const, so the pointer
    // to jpeg is cast to match.
    for (const std::string* bytes : {&*png, static_cast<const std::string*>(&jpeg)}) {
        const auto picture = DownloadedPicture::decode(*bytes, error);
        ASSERT_TRUE(picture) << error;
        EXPECT_EQ(picture->width, 40);
        EXPECT_EQ(picture->height, 30);
    }
}

}  // namespace
