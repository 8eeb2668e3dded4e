/*
 * Converts words between what players type and see and the normalized form used for comparison.
 * The text is decoded to code points first, so the loops handle whole characters rather than
 * bytes. clearText and reclearText share lowerTrimmed at the start and upperEncoded at the end,
 * which is why the letter tables between them list lower case only. singleSymbols runs an alphabet
 * through clearText, and spellAsTyped uses that result to decide which letters a board can show.
 * The functions keep no state between calls.
 */
#include "game/BDD/WordText.h"

#include <algorithm>
#include <utility>

#include "engine/text/Utf8.h"
#include "library/Scripts/Idiomes/TextCase.h"

using engine::Utf8;

namespace {

constexpr char32_t kMiddleDot = 0x00B7;

// The accents that normalization folds, then the codes of ñ, ç and ß.
char32_t normalizedLetter(char32_t lower) {
    // Expects a lower-case letter: an upper-case "À" would fall through to default and keep its
    // accent.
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
    std::u32string cps = Utf8::toCodePoints(text);
    for (char32_t& c : cps) c = TextCase::lowerOf(c);
    auto first = std::find_if_not(cps.begin(), cps.end(), WordText::isWhiteSpace);
    // base() of the reverse search is one past the last character that is not white space. For
    // text that is empty or all white space, first is the end and last the beginning, so the test
    // below yields an empty string.
    auto last = std::find_if_not(cps.rbegin(), cps.rend(), WordText::isWhiteSpace).base();
    return first < last ? std::u32string(first, last) : std::u32string();
}

std::string upperEncoded(const std::u32string& cps) {
    std::string out;
    out.reserve(cps.size());
    for (char32_t c : cps) Utf8::encode(TextCase::upperOf(c), out);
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
    // An empty result means the letter has no plain spelling, and spellAsTyped then keeps it.
    for (const auto& [letter, plain] : kPlainSpellings) {
        if (letter == lower) return plain;
    }
    return {};
}

}  // namespace

std::u16string WordText::toUtf16(std::string_view text) {
    std::u16string units;
    // The byte count is enough room for valid UTF-8: one to three bytes become one unit, four
    // bytes become two.
    units.reserve(text.size());
    for (char32_t c : Utf8::toCodePoints(text)) {
        if (c < 0x10000) {
            units += static_cast<char16_t>(c);
        } else {
            // Builds a surrogate pair from the 20 bits left after the subtraction. U+1F600 leaves
            // 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00.
            c -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (c >> 10));
            units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return units;
}

std::size_t WordText::utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (char32_t c : Utf8::toCodePoints(text)) length += c < 0x10000 ? 1 : 2;
    return length;
}

std::vector<std::string> WordText::characters(std::string_view text) {
    std::vector<std::string> out;
    for (char32_t c : Utf8::toCodePoints(text)) out.push_back(Utf8::fromCodePoints(std::u32string_view(&c, 1)));
    return out;
}

bool WordText::isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::string WordText::toUpper(std::string_view text) {
    std::string out;
    for (char32_t c : Utf8::toCodePoints(text)) Utf8::encode(TextCase::upperOf(c), out);
    return out;
}

std::string WordText::toLower(std::string_view text) {
    std::string out;
    for (char32_t c : Utf8::toCodePoints(text)) Utf8::encode(TextCase::lowerOf(c), out);
    return out;
}

std::string WordText::trim(std::string_view text) {
    std::u32string cps = Utf8::toCodePoints(text);
    auto first = std::find_if_not(cps.begin(), cps.end(), isWhiteSpace);
    auto last = std::find_if_not(cps.rbegin(), cps.rend(), isWhiteSpace).base();
    // first is dereferenced only when the range holds something; on blank text it equals end().
    return first < last ? Utf8::fromCodePoints(std::u32string_view(&*first, static_cast<std::size_t>(last - first))) : "";
}

std::string WordText::clearText(std::string_view word) {
    std::u32string folded;
    const std::u32string cps = lowerTrimmed(word);
    for (std::size_t i = 0; i < cps.size(); ++i) {
        // Three characters collapse into one code, so a word gets shorter: "col·legi" becomes
        // "CO-EGI". The size test keeps the look-ahead inside the word, and i += 2 with the loop's
        // own step passes the whole group.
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
    // Only the four codes are undone; accents folded by clearText cannot come back. "CO-EGI"
    // becomes "COL·LEGI", while a stored "CAFE" stays "CAFE".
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
        std::u32string normalized = Utf8::toCodePoints(clearText(unit));
        // Units that normalize to several characters, such as "NY", are left out, and a repeated
        // symbol is kept once. The order of the alphabet is preserved, and WordMask::letters
        // relies on it for its bit positions.
        if (normalized.size() == 1 && symbols.find(normalized[0]) == std::u32string::npos) symbols += normalized[0];
    }
    return symbols;
}

std::string WordText::spellAsTyped(std::string_view word, std::span<const std::string_view> alphabet) {
    return spellAsTyped(word, singleSymbols(alphabet));
}

std::string WordText::spellAsTyped(std::string_view word, std::u32string_view symbols) {
    std::u32string out;
    for (char32_t c : Utf8::toCodePoints(word)) {
        const char32_t lower = TextCase::lowerOf(c);
        // The alphabet's symbols are in normalized upper case, so the letter is brought to that
        // form before the search. "á" becomes "A" and is found, so the accent stays in the output;
        // "ñ" becomes "*", found in Spanish but not in English, where it is spelled "n".
        const char32_t shown = TextCase::upperOf(normalizedLetter(lower));
        std::u32string_view plain = plainSpelling(lower);
        if (symbols.find(shown) != std::u32string_view::npos || plain.empty()) {
            out += c;
            continue;
        }
        // The replacement follows the case of the original: "Œ" gives "OE" and "œ" gives "oe".
        for (char32_t p : plain) out += (lower != c) ? TextCase::upperOf(p) : p;
    }
    return Utf8::fromCodePoints(out);
}
