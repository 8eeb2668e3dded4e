#include "game/BDD/WordText.h"

#include <algorithm>
#include <utility>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMiddleDot = 0x00B7;

std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes one character at text[i]; an invalid sequence reads as U+FFFD
// and consumes one byte.
char32_t decodeAt(std::string_view text, std::size_t& i) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = sequenceLength(lead);
    if (length == 1) {
        ++i;
        return lead;
    }
    if (length == 0 || i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (next & 0x3F);
    }
    bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++i;
        return kReplacement;
    }
    i += length;
    return c;
}

void encodeTo(std::string& out, char32_t c) {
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

// Latin Extended-A pairs: upper case on even code points in these ranges,
// on odd ones in the others.
bool evenUpperInLatinA(char32_t c) { return (c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177); }
bool oddUpperInLatinA(char32_t c) { return (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E); }

// The accents that normalization folds, then the codes of ñ, ç and ß.
char32_t normalizedLetter(char32_t lower) {
    switch (lower) {
        case U'à': case U'á': case U'ä': case U'â': return U'a';
        case U'è': case U'é': case U'ë': case U'ê': return U'e';
        case U'ì': case U'í': case U'ï': case U'î': return U'i';
        case U'ò': case U'ó': case U'ö': case U'ô': return U'o';
        case U'ù': case U'ú': case U'ü': case U'û': return U'u';
        case U'ñ': return U'*';
        case U'ç': return U'+';
        case U'ß': return U'?';
        default: return lower;
    }
}

std::u32string lowerTrimmed(std::string_view text) {
    std::u32string cps = WordText::toCodePoints(text);
    for (char32_t& c : cps) c = WordText::lowerOf(c);
    auto first = std::find_if_not(cps.begin(), cps.end(), WordText::isWhiteSpace);
    auto last = std::find_if_not(cps.rbegin(), cps.rend(), WordText::isWhiteSpace).base();
    return first < last ? std::u32string(first, last) : std::u32string();
}

std::string upperEncoded(const std::u32string& cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t c : cps) encodeTo(out, WordText::upperOf(c));
    return out;
}

// Letters written with a mark or joined, and the plain letters a player
// types for them when the board cannot show them.
constexpr std::pair<char32_t, std::u32string_view> kPlainSpellings[] = {
    {U'ã', U"a"}, {U'å', U"a"}, {U'ā', U"a"}, {U'ă', U"a"}, {U'ą', U"a"}, {U'æ', U"ae"},
    {U'ç', U"c"}, {U'ć', U"c"}, {U'č', U"c"}, {U'ď', U"d"}, {U'đ', U"d"}, {U'ð', U"d"},
    {U'ē', U"e"}, {U'ė', U"e"}, {U'ę', U"e"}, {U'ě', U"e"}, {U'ğ', U"g"}, {U'ī', U"i"},
    {U'į', U"i"}, {U'ı', U"i"}, {U'ł', U"l"}, {U'ñ', U"n"}, {U'ń', U"n"}, {U'ň', U"n"},
    {U'õ', U"o"}, {U'ō', U"o"}, {U'ő', U"o"}, {U'ø', U"o"}, {U'œ', U"oe"}, {U'ř', U"r"},
    {U'ß', U"ss"}, {U'ś', U"s"}, {U'š', U"s"}, {U'ş', U"s"}, {U'ș', U"s"}, {U'ť', U"t"},
    {U'ţ', U"t"}, {U'ț', U"t"}, {U'ū', U"u"}, {U'ů', U"u"}, {U'ű', U"u"}, {U'ý', U"y"},
    {U'ÿ', U"y"}, {U'ź', U"z"}, {U'ż', U"z"}, {U'ž', U"z"},
};

std::u32string_view plainSpelling(char32_t lower) {
    for (const auto& [letter, plain] : kPlainSpellings) {
        if (letter == lower) return plain;
    }
    return {};
}

}  // namespace

std::u32string WordText::toCodePoints(std::string_view text) {
    std::u32string cps;
    cps.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) cps += decodeAt(text, i);
    return cps;
}

std::string WordText::fromCodePoints(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) encodeTo(out, c);
    return out;
}

std::u16string WordText::toUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (char32_t c : toCodePoints(text)) {
        if (c < 0x10000) {
            units += static_cast<char16_t>(c);
        } else {
            c -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (c >> 10));
            units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return units;
}

std::size_t WordText::utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (char32_t c : toCodePoints(text)) length += c < 0x10000 ? 1 : 2;
    return length;
}

std::vector<std::string> WordText::characters(std::string_view text) {
    std::vector<std::string> out;
    for (char32_t c : toCodePoints(text)) out.push_back(fromCodePoints(std::u32string_view(&c, 1)));
    return out;
}

char32_t WordText::lowerOf(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c < 0x80) return c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    if (c == 0x0178) return 0xFF;
    if (c == 0x0130) return U'i';
    if (evenUpperInLatinA(c)) return (c % 2 == 0) ? c + 1 : c;
    if (oddUpperInLatinA(c)) return (c % 2 == 1) ? c + 1 : c;
    if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) return c + 0x20;
    if (c == 0x0386) return 0x03AC;
    if (c >= 0x0388 && c <= 0x038A) return c + 0x25;
    if (c == 0x038C) return 0x03CC;
    if (c == 0x038E || c == 0x038F) return c + 0x3F;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
    return c;
}

char32_t WordText::upperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x0178;
    if (c == 0x0131) return U'I';
    if (c == 0x017F) return U'S';
    if (evenUpperInLatinA(c)) return (c % 2 == 1) ? c - 1 : c;
    if (oddUpperInLatinA(c)) return (c % 2 == 0) ? c - 1 : c;
    if (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2) return c - 0x20;
    if (c == 0x03C2) return 0x03A3;
    if (c == 0x03AC) return 0x0386;
    if (c >= 0x03AD && c <= 0x03AF) return c - 0x25;
    if (c == 0x03CC) return 0x038C;
    if (c == 0x03CD || c == 0x03CE) return c - 0x3F;
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
    return c;
}

bool WordText::isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::string WordText::toUpper(std::string_view text) {
    std::string out;
    for (char32_t c : toCodePoints(text)) encodeTo(out, upperOf(c));
    return out;
}

std::string WordText::toLower(std::string_view text) {
    std::string out;
    for (char32_t c : toCodePoints(text)) encodeTo(out, lowerOf(c));
    return out;
}

std::string WordText::trim(std::string_view text) {
    std::u32string cps = toCodePoints(text);
    auto first = std::find_if_not(cps.begin(), cps.end(), isWhiteSpace);
    auto last = std::find_if_not(cps.rbegin(), cps.rend(), isWhiteSpace).base();
    return first < last ? fromCodePoints(std::u32string_view(&*first, static_cast<std::size_t>(last - first))) : "";
}

std::string WordText::clearText(std::string_view word) {
    std::u32string folded;
    const std::u32string cps = lowerTrimmed(word);
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == U'l' && i + 2 < cps.size() && cps[i + 1] == kMiddleDot && cps[i + 2] == U'l') {
            folded += U'-';
            i += 2;
        } else {
            folded += normalizedLetter(cps[i]);
        }
    }
    return upperEncoded(folded);
}

std::string WordText::reclearText(std::string_view word) {
    std::u32string shown;
    for (char32_t c : lowerTrimmed(word)) {
        switch (c) {
            case U'*': shown += U'ñ'; break;
            case U'+': shown += U'ç'; break;
            case U'?': shown += U'ß'; break;
            case U'-': shown += U"l·l"; break;
            default: shown += c;
        }
    }
    return upperEncoded(shown);
}

std::u32string WordText::singleSymbols(std::span<const std::string_view> alphabet) {
    std::u32string symbols;
    for (std::string_view unit : alphabet) {
        std::u32string normalized = toCodePoints(clearText(unit));
        if (normalized.size() == 1 && symbols.find(normalized[0]) == std::u32string::npos) symbols += normalized[0];
    }
    return symbols;
}

std::string WordText::spellAsTyped(std::string_view word, std::span<const std::string_view> alphabet) {
    return spellAsTyped(word, singleSymbols(alphabet));
}

std::string WordText::spellAsTyped(std::string_view word, std::u32string_view symbols) {
    std::u32string out;
    for (char32_t c : toCodePoints(word)) {
        const char32_t lower = lowerOf(c);
        const char32_t shown = upperOf(normalizedLetter(lower));
        std::u32string_view plain = plainSpelling(lower);
        if (symbols.find(shown) != std::u32string_view::npos || plain.empty()) {
            out += c;
            continue;
        }
        for (char32_t p : plain) out += (lower != c) ? upperOf(p) : p;
    }
    return fromCodePoints(out);
}
