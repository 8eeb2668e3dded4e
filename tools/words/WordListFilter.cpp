/*
 * Screens list entries and brings them to the normalized form used for comparing words. accept
 * first applies the rules on signs and capitals to the raw entry, then hands it to normalizeAny,
 * which rewrites it and checks that it can be typed and is long enough. The constructor prepares
 * the alphabet's units once, and isTypable then matches words against them.
 */
#include "tools/words/WordListFilter.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "game/BDD/WordText.h"
#include "library/Scripts/Idiomes/TextCase.h"

namespace {

constexpr std::size_t kMinLength = 3;

bool hasAsciiSign(std::string_view entry) {
    return std::any_of(entry.begin(), entry.end(), [](char c) {
        // Without the cast, a signed char would make the bytes of "é" negative and count them as
        // ASCII signs. Non-ASCII characters pass here and are left to isTypable.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x80 && !((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'));
    });
}

bool isCapital(char32_t c) { return TextCase::lowerOf(c) != c; }

}  // namespace

WordListFilter::WordListFilter(std::string lang)
    : lang_(std::move(lang)),
      alphabet_(LettersGame::alphabetOf(lang_)),
      symbols_(WordText::singleSymbols(alphabet_)) {
    // Units go through the same clearText as the words, so that both sides compare in one form.
    // The initializers above rely on the members' declaration order: lang_, alphabet_, symbols_.
    for (std::string_view unit : alphabet_) units_.push_back(engine::Utf8::toCodePoints(WordText::clearText(unit)));
    std::stable_sort(units_.begin(), units_.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
}

std::optional<std::string> WordListFilter::accept(std::string_view entry) const {
    if (hasAsciiSign(entry)) return std::nullopt;
    if (!capitalsAllowed(engine::Utf8::toCodePoints(entry))) return std::nullopt;
    return normalizeAny(entry);
}

std::optional<std::string> WordListFilter::normalizeAny(std::string_view entry) const {
    std::string normalized = WordText::clearText(WordText::spellAsTyped(entry, symbols_));
    if (!isTypable(normalized)) return std::nullopt;
    // Length is counted in UTF-16 units of the reclearText form, not in UTF-8 bytes, where "é"
    // alone would count as two.
    if (WordText::utf16Length(WordText::reclearText(normalized)) < kMinLength) return std::nullopt;
    return normalized;
}

bool WordListFilter::capitalsAllowed(const std::u32string& word) const {
    // Must come first: begin() + 1 and front() below need a character. "Haus" passes for "de"
    // only, while "USA" fails in any language at its second letter.
    if (word.empty()) return false;
    if (std::any_of(word.begin() + 1, word.end(), isCapital)) return false;
    return !isCapital(word.front()) || lang_ == "de";
}

bool WordListFilter::isTypable(std::string_view normalized) const {
    const std::u32string word = engine::Utf8::toCodePoints(normalized);
    if (word.empty()) return false;
    for (std::size_t i = 0; i < word.size();) {
        // Takes the longest unit that fits at i and never backtracks, which is why units_ is
        // sorted by length. Near the word's end compare sees a shorter piece, so a longer unit
        // simply does not match. Units must not be empty, or i would stop advancing.
        auto unit = std::find_if(units_.begin(), units_.end(),
                                 [&](const std::u32string& u) { return word.compare(i, u.size(), u) == 0; });
        if (unit == units_.end()) return false;
        i += unit->size();
    }
    return true;
}
