#include "library/Scripts/Idiomes/TextCase.h"

#include "engine/text/Utf8.h"

namespace {

// Blocks where upper and lower case alternate: the upper-case letter sits
// on the code point of the block's parity and its lower case right after it.
struct PairedRange {
    char32_t first;
    char32_t last;
    char32_t upperParity;
};

constexpr PairedRange pairedRanges[] = {
    {0x0100, 0x012F, 0}, {0x0132, 0x0137, 0}, {0x0139, 0x0148, 1}, {0x014A, 0x0177, 0}, {0x0179, 0x017E, 1},
    {0x0460, 0x0481, 0}, {0x048A, 0x04BF, 0}, {0x04C1, 0x04CE, 1}, {0x04D0, 0x052F, 0},
};

const PairedRange* pairedRangeOf(char32_t c) {
    for (const auto& r : pairedRanges)
        if (c >= r.first && c <= r.last) return &r;
    return nullptr;
}

bool isPairUpper(char32_t c) {
    const PairedRange* r = pairedRangeOf(c);
    return r && c % 2 == r->upperParity;
}

bool isPairLower(char32_t c) {
    const PairedRange* r = pairedRangeOf(c);
    return r && c % 2 != r->upperParity;
}

// Greek, U+0386 to U+03CE: the plain letters and those with a tonos.
char32_t greekUpperOf(char32_t c) {
    if (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2) return c - 0x20;  // α..ω
    if (c == 0x03C2) return 0x03A3;                                  // final sigma
    if (c == 0x03AC) return 0x0386;                                  // ά
    if (c >= 0x03AD && c <= 0x03AF) return c - 0x25;                 // έ ή ί
    if (c == 0x03CC) return 0x038C;                                  // ό
    if (c == 0x03CD || c == 0x03CE) return c - 0x3F;                 // ύ ώ
    return c;
}

char32_t greekLowerOf(char32_t c) {
    if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) return c + 0x20;  // Α..Ω
    if (c == 0x0386) return 0x03AC;                                  // Ά
    if (c >= 0x0388 && c <= 0x038A) return c + 0x25;                 // Έ Ή Ί
    if (c == 0x038C) return 0x03CC;                                  // Ό
    if (c == 0x038E || c == 0x038F) return c + 0x3F;                 // Ύ Ώ
    return c;
}

template <class Map>
std::string convert(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t c = 0;
        if (engine::Utf8::decode(text, at, c)) {
            engine::Utf8::encode(map(c), out);
        } else {
            out += text[at++];
        }
    }
    return out;
}

}  // namespace

char32_t TextCase::upperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // Latin-1: à..þ except the division sign; ß has no single upper case.
    if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return c - 0x20;
    if (c == 0x00FF) return 0x0178;  // ÿ
    if (c == 0x0131) return U'I';    // dotless i
    if (c == 0x017F) return U'S';    // long s
    if (isPairLower(c)) return c - 1;
    if (c >= 0x0386 && c <= 0x03CE) return greekUpperOf(c);
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;  // а..я
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;  // ѐ..џ
    if (c == 0x04CF) return 0x04C0;                   // palochka
    return c;
}

char32_t TextCase::lowerOf(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return c + 0x20;
    if (c == 0x0178) return 0x00FF;  // Ÿ
    if (c == 0x0130) return U'i';    // capital I with dot
    if (isPairUpper(c)) return c + 1;
    if (c >= 0x0386 && c <= 0x03CE) return greekLowerOf(c);
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;  // А..Я
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;  // Ѐ..Џ
    if (c == 0x04C0) return 0x04CF;
    return c;
}

std::string TextCase::toUpper(std::string_view utf8) { return convert(utf8, upperOf); }

std::string TextCase::toLower(std::string_view utf8) { return convert(utf8, lowerOf); }
