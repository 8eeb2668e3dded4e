#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text read and written as Unicode code points, one at a time or
// as whole strings.
class Utf8 {
public:
    // What toCodePoints reads for each byte that starts no valid sequence.
    static constexpr char32_t kReplacement = 0xFFFD;

    // Decodes the character that starts at text[at] into out and moves at
    // past it. False, leaving at and out as they were, when the bytes there
    // are no valid sequence: a continuation byte where a character should
    // start, a sequence cut short, an overlong form, a surrogate, or a value
    // past U+10FFFF. at must be below text.size().
    static bool decode(std::string_view text, std::size_t& at, char32_t& out);
    // Appends the UTF-8 form of c, a code point up to U+10FFFF.
    static void encode(char32_t c, std::string& out);

    // True when every byte of text belongs to a valid sequence.
    static bool isValid(std::string_view text);

    // The characters of text; each byte that starts no valid sequence reads
    // as one kReplacement.
    static std::u32string toCodePoints(std::string_view text);
    static std::string fromCodePoints(std::u32string_view codePoints);
};

}  // namespace engine
