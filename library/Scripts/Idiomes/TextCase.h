#pragma once

#include <string>
#include <string_view>

// Case conversion of UTF-8 text, one character to one character: basic
// Latin, Latin-1, Latin Extended-A, Greek and Cyrillic, enough for the
// game's languages and those of its texts. Other characters, and bytes that
// are not valid UTF-8, are kept as they are; "ß" has no one-letter upper
// case and stays "ß". The dictionary's word forms use the same mapping.
class TextCase {
public:
    static std::string toUpper(std::string_view utf8);
    static std::string toLower(std::string_view utf8);

    static char32_t upperOf(char32_t c);
    static char32_t lowerOf(char32_t c);
};
