/*
 * Answers questions about the predefined levels by asking ReadFromResources on each call, so
 * nothing is cached here. Both getLLetresOrdre overloads check the UTF-8, leave the required
 * letter in front and pass the rest to sortedByCodeUnit, so a board gives one key in whichever
 * order its other letters come. getParaulesNoPosades starts from the full word list of the stored
 * mode and strikes out the player's words; for the daily puzzle PlayedLevel does that work.
 */
#include "game/Scripts/NivellsPredefinits.h"

#include <algorithm>
#include <string>

#include "engine/text/Utf8.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/GameMode.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/PlayedLevel.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/ReadFromResources.h"

namespace {

// The first UTF-16 code unit of a character: the order of code units keeps
// a character outside the basic plane (two units) after every other one.
char32_t firstUnit(char32_t c) { return c < 0x10000 ? c : 0xD800 + ((c - 0x10000) >> 10); }

// The characters sorted by UTF-16 code unit, repeats kept, each character
// kept whole.
std::string sortedByCodeUnit(std::string_view text) {
    std::u32string chars = engine::Utf8::toCodePoints(text);
    std::stable_sort(chars.begin(), chars.end(), [](char32_t a, char32_t b) {
        // Two characters outside the basic plane can share a first unit, and then the code point
        // decides: U+1F600 and U+1F601 both start with 0xD83D.
        return firstUnit(a) != firstUnit(b) ? firstUnit(a) < firstUnit(b) : a < b;
    });
    return engine::Utf8::fromCodePoints(chars);
}

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

}  // namespace

bool NivellsPredefinits::isTutti(std::string_view word) {
    std::u16string units = WordText::toUtf16(word);
    // unique drops only neighbouring repeats, so the units must be sorted first: "banana" becomes
    // aaabnn, is cut down to a, b, n and fails the test with 3.
    std::sort(units.begin(), units.end());
    return std::unique(units.begin(), units.end()) - units.begin() == 7;
}

int NivellsPredefinits::getNNivells() { return ReadFromResources::getCount(); }

bool NivellsPredefinits::hasNivell(int nivell) { return ReadFromResources::isNivell(nivell); }

std::vector<std::string> NivellsPredefinits::getLletresNivell(int nivell) { return ReadFromResources::getLletres(nivell); }

std::vector<std::string> NivellsPredefinits::getParaulesNivell(int nivell) { return ReadFromResources::getParaules(nivell); }

int NivellsPredefinits::getMaxCombinacions(int nivell) { return static_cast<int>(getParaulesNivell(nivell).size()); }

std::string NivellsPredefinits::getLLetresOrdre(const std::vector<std::string>& lletres) {
    if (lletres.empty()) {
        Logs::error("No letter key for a board without letters");
        return "";
    }
    std::string others;
    for (std::size_t i = 1; i < lletres.size(); ++i) others += lletres[i];
    if (!engine::Utf8::isValid(lletres[0]) || !engine::Utf8::isValid(others)) {
        Logs::error("No letter key for a board that is not UTF-8 text");
        return "";
    }
    // Element 0 stays out of the sort because it is the required letter: m, z, a gives "maz", not
    // "amz".
    return lletres[0] + sortedByCodeUnit(others);
}

std::string NivellsPredefinits::getLLetresOrdre(std::string_view lletres) {
    // A byte that is no character would be dropped from the key.
    if (!engine::Utf8::isValid(lletres)) {
        Logs::error("No letter key for a board that is not UTF-8 text");
        return "";
    }
    const std::vector<std::string> chars = WordText::characters(lletres);
    if (chars.empty()) {
        Logs::error("No letter key for an empty board");
        return "";
    }
    // size() counts bytes, so the cut falls after the whole first character even when it takes
    // several.
    return chars[0] + sortedByCodeUnit(lletres.substr(chars[0].size()));
}

std::vector<std::string> NivellsPredefinits::getParaulesNoPosades() {
    std::vector<std::string> candidates;
    std::string found;
    if (GamePref::getGameMode() == GameMode::Daily) return PlayedLevel::stored().wordsLeft();
    if (GamePref::getGameMode() == GameMode::Random) {
        const std::string id = GamePref::getRandomNivell();
        candidates = GamePref::getAllNivellRandomWords(id);
        found = GamePref::getPlayerWords(id);
    } else {
        // Every mode other than Daily and Random ends up here and uses the stored level number.
        const int nivell = GamePref::getNivell();
        candidates = getParaulesNivell(nivell);
        found = GamePref::getPlayerWords(nivell);
    }
    // An absent random list splits into one empty element, which is no word.
    std::erase(candidates, std::string());
    Logs::info("# " + joined(candidates));
    if (!found.empty()) {
        for (const std::string& element : ReadFromResources::split(found, ',')) {
            // The stored words are separated by a comma and a space; untrimmed, " SOL" would match
            // no candidate.
            const std::string word = WordText::trim(element);
            // Only the first equal entry goes: CASA, CASA, SOL with CASA found once leaves CASA,
            // SOL. A found word outside the list changes nothing.
            if (auto it = std::find(candidates.begin(), candidates.end(), word); it != candidates.end()) candidates.erase(it);
            Logs::info(word + " & " + joined(candidates));
        }
    }
    Logs::info("&& " + joined(candidates));
    return candidates;
}
