#include "library/Scripts/Idiomes/TextCase.h"

namespace {

// Blocks where upper and lower case alternate: the upper-case letter sits
// on the even (or odd) code point and its lower case right after it.
struct PairedRange {
    char32_t first;
    char32_t last;
};

constexpr PairedRange evenUpperRanges[] = {
    {0x0100, 0x012F}, {0x0132, 0x0137}, {0x014A, 0x0177}, {0x0460, 0x0481}, {0x048A, 0x04BF}, {0x04D0, 0x052F},
};
constexpr PairedRange oddUpperRanges[] = {
    {0x0139, 0x0148}, {0x0179, 0x017E}, {0x04C1, 0x04CE},
};

bool isPairUpper(char32_t c) {
    for (const auto& r : evenUpperRanges)
        if (c >= r.first && c <= r.last) return c % 2 == 0;
    for (const auto& r : oddUpperRanges)
        if (c >= r.first && c <= r.last) return c % 2 == 1;
    return false;
}

bool isPairLower(char32_t c) {
    for (const auto& r : evenUpperRanges)
        if (c >= r.first && c <= r.last) return c % 2 == 1;
    for (const auto& r : oddUpperRanges)
        if (c >= r.first && c <= r.last) return c % 2 == 0;
    return false;
}

// Decodes one character at text[at]; false for a byte that does not start
// a valid sequence (it is then copied unchanged).
bool decode(std::string_view text, std::size_t& at, char32_t& out) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        out = lead;
        ++at;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return false;
    }
    if (at + length > text.size()) return false;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return false;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    out = value;
    at += length;
    return true;
}

void encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

template <class Map>
std::string convert(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t c = 0;
        if (decode(text, at, c)) {
            encode(map(c), out);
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
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;  // А..Я
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;  // Ѐ..Џ
    if (c == 0x04C0) return 0x04CF;
    return c;
}

std::string TextCase::toUpper(std::string_view utf8) { return convert(utf8, upperOf); }

std::string TextCase::toLower(std::string_view utf8) { return convert(utf8, lowerOf); }
