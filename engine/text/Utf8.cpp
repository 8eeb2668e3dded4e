/*
 * Converts between UTF-8 bytes and code points. decode() holds all the checks, and isValid() and
 * toCodePoints() walk the text with it, differing in what they do on a refusal: one stops, the
 * other puts in a replacement and goes on. encode() is the way back, which fromCodePoints()
 * repeats for each code point.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// The length of the sequence a lead byte starts; 0 for a byte that starts
// none.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    // Left over are the continuation bytes 0x80..0xBF, and 0xF8..0xFF.
    return 0;
}

// The smallest value each length may carry: anything less is overlong.
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

bool Utf8::decode(std::string_view text, std::size_t& at, char32_t& out) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t length = sequenceLength(byte(at));
    // Checked before the loop, which reads up to length - 1 bytes past the lead.
    if (length == 0 || at + length > text.size()) return false;
    if (length == 1) {
        out = byte(at++);
        return true;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82 AC
    // gives 0x2, then 0x82, then 0x20AC.
    char32_t value = byte(at) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return false;
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // C0 80 decodes to 0, below the 0x80 a two-byte form must reach, and is refused.
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    out = value;
    at += length;
    return true;
}

void Utf8::encode(char32_t c, std::string& out) {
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

bool Utf8::isValid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        if (!decode(text, at, c)) return false;
    }
    return true;
}

std::u32string Utf8::toCodePoints(std::string_view text) {
    std::u32string codePoints;
    // A code point takes at least one byte, so this is enough.
    codePoints.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        if (decode(text, at, c)) {
            codePoints += c;
        } else {
            codePoints += kReplacement;
            // Moves one byte, not a whole sequence: a cut-short E2 82 gives two replacements, and
            // a good character after it is still read.
            ++at;
        }
    }
    return codePoints;
}

std::string Utf8::fromCodePoints(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) encode(c, out);
    return out;
}

}  // namespace engine
