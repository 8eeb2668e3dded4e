#pragma once

#include <string>
#include <string_view>

// Case conversion of UTF-8 text, one character to one character, for the
// letters of the game's languages: basic Latin, Latin-1, Latin Extended-A
// and Cyrillic. Other characters, and bytes that are not valid UTF-8, are
// kept as they are; "ß" has no one-letter upper case and stays "ß".
class TextCase {
public:
    static std::string toUpper(std::string_view utf8);
    static std::string toLower(std::string_view utf8);

    static char32_t upperOf(char32_t c);
    static char32_t lowerOf(char32_t c);
};
