/*
 * Assembles the board letters for a game mode and, for New, draws them from per-language frequency
 * tables. A drawn number goes from fillLetters() to putLetter(), which chooses vowel or consonant
 * by the vowel limit, and on to putOfKind(), which turns it into a letter and draws again on a
 * duplicate. These steps share the kind counters and the letters already placed, so each position
 * depends on the earlier ones. drawLanguage_ has to be settled before the drawing starts, because
 * it selects both the table and the limit.
 */
#include "game/Scripts/LettersGame.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/DailyPuzzle.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "game/Scripts/PlayedLevel.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"

LettersGame::Alphabet LettersGame::getLletres() { return getLletres(Idioma::getIdioma()); }

// ---- One board ----

namespace {

// Letter frequency tables: for each letter of the language's alphabet, in
// alphabet order, the last number of its range. A letter's range starts
// after the previous letter's last number; a letter whose last number
// equals the previous one's has no range (the Catalan F).
constexpr std::array<int, 28> kFrequencyCA{1448, 3050, 3859, 4518, 5003, 5104, 5424, 5434, 5782, 5782,
                                           5974, 6040, 6066, 6068, 6663, 6668, 6948, 7533, 7568, 7808,
                                           7930, 8530, 9275, 9821, 9947, 9948, 9994, 9999};
constexpr std::array<int, 27> kFrequencyDE{691,  2323, 3072, 3383, 3911, 4094, 4362, 4864, 5024,
                                           5319, 5789, 5810, 5946, 6284, 6532, 7504, 7565, 7567,
                                           8262, 8984, 9594, 9673, 9859, 9862, 9866, 9974, 9999};
constexpr std::array<int, 26> kFrequencyEN{850,  1966, 2720, 3437, 3800, 4007, 4461, 4799, 4980,
                                           5227, 5528, 5547, 5658, 6207, 6508, 7173, 7490, 7510,
                                           8268, 8841, 9536, 9637, 9766, 9795, 9973, 9999};
constexpr std::array<int, 27> kFrequencyES{1233, 2576, 3201, 4069, 4462, 4604, 5072, 5658, 5727,
                                           5828, 5898, 5942, 5943, 6440, 6755, 7426, 7457, 7708,
                                           7796, 8483, 9281, 9744, 9834, 9836, 9858, 9947, 9999};
constexpr std::array<int, 27> kFrequencyFR{821,  2495, 3256, 3800, 4440, 4533, 4862, 4874, 5244,
                                           5354, 5444, 5521, 5578, 5586, 6135, 6435, 7148, 7403,
                                           7542, 8201, 8999, 9726, 9892, 9903, 9948, 9964, 9999};
constexpr std::array<int, 25> kFrequencyIT{1230, 2427, 3550, 4525, 4835, 4920, 5362, 5727, 5834,
                                           5990, 6045, 6056, 6071, 6714, 6957, 7636, 7933, 7975,
                                           8603, 9093, 9646, 9847, 9884, 9890, 9999};
constexpr std::array<int, 26> kFrequencyNL{737,  2600, 3240, 3837, 4053, 4209, 4331, 4915, 4994,
                                           5329, 5563, 5707, 5928, 6279, 6497, 7484, 7619, 7620,
                                           8251, 8815, 9496, 9678, 9857, 9861, 9864, 9999};
constexpr std::array<int, 27> kFrequencyPT{1592, 2908, 3521, 4668, 5135, 5220, 5589, 5624, 6104,
                                           6187, 6298, 6358, 6378, 6393, 6651, 7105, 7590, 7823,
                                           7924, 8558, 9319, 9773, 9920, 9957, 9964, 9971, 9999};

// The vowels come first in every alphabet.
constexpr std::size_t kVowels = 5;
// Used only for a language without a table; it equals the fifth number of the English one.
constexpr int kDefaultLimitVocal = 3800;

// Pairs letter and last number by index. Both spans only view arrays stored elsewhere, which must
// outlive the table.
struct FrequencyTable {
    std::string_view lang;
    LettersGame::Alphabet alphabet;
    std::span<const int> lastNumbers;
};

// The "en" row has to stay: the constructors fall back to it, and firstFreeOfKind() dereferences
// the table it looks up without a null check.
constexpr std::array<FrequencyTable, 8> kTables{{
    {"ca", LettersGame::lletresCA, kFrequencyCA},
    {"de", LettersGame::lletresDE, kFrequencyDE},
    {"en", LettersGame::lletresEN, kFrequencyEN},
    {"es", LettersGame::lletresES, kFrequencyES},
    {"fr", LettersGame::lletresFR, kFrequencyFR},
    {"it", LettersGame::lletresIT, kFrequencyIT},
    {"nl", LettersGame::lletresNL, kFrequencyNL},
    {"pt", LettersGame::lletresPT, kFrequencyPT},
}};

// Equal neighbours pass, since they mean a letter without a range, but a decrease would break the
// binary search in getLetterArray(). Ending at kMaxNumber ensures that every number in range finds
// a letter, and equal sizes that the index found is valid in the alphabet.
constexpr bool isWellFormed(const FrequencyTable& table) {
    if (table.alphabet.size() != table.lastNumbers.size()) return false;
    for (std::size_t i = 1; i < table.lastNumbers.size(); ++i) {
        if (table.lastNumbers[i] < table.lastNumbers[i - 1]) return false;
    }
    return table.lastNumbers.front() >= 0 && table.lastNumbers.back() == LettersGame::kMaxNumber;
}

constexpr bool allWellFormed() {
    for (const FrequencyTable& table : kTables) {
        if (!isWellFormed(table)) return false;
    }
    return true;
}
// Evaluated at compile time, so a mistyped number stops the build instead of skewing or breaking a
// draw.
static_assert(allWellFormed(), "every frequency table covers 0..9999 in alphabet order");

constexpr const FrequencyTable* tableOf(std::string_view lang) {
    for (const FrequencyTable& table : kTables) {
        if (table.lang == lang) return &table;
    }
    return nullptr;
}

// The first range starts at 0, so it holds a number even when its last number is 0. The tenth
// Catalan entry, 5782 after 5782, has none.
constexpr bool hasRange(const FrequencyTable& table, std::size_t i) {
    return i == 0 ? table.lastNumbers[0] >= 0 : table.lastNumbers[i] > table.lastNumbers[i - 1];
}

// A redraw that keeps finding letters already on the board gives up after
// this many tries and takes the first free letter of its kind.
constexpr int kMaxRedraws = 1000;

}  // namespace

LettersGame::LettersGame(GameMode mode) : drawLanguage_(Idioma::getIdioma()) {
    if (!hasFrequencyTable(drawLanguage_)) drawLanguage_ = "en";
    switch (mode) {
        case GameMode::New:
            // Sized with blanks first, because putOfKind() writes by index; thereAreONEEquals()
            // ignores the blanks.
            letters.assign(static_cast<std::size_t>(NUM_LETTERS), "");
            fillLetters(0);
            break;
        case GameMode::Random:
            // The identifier of a random level is its own letters, so splitting it gives the board
            // without a lookup.
            letters = WordText::characters(GamePref::getRandomNivell());
            break;
        case GameMode::Predefinit:
            letters = NivellsPredefinits::getLletresNivell(GamePref::getNivell());
            break;
        case GameMode::Daily:
            letters = DailyPuzzle::boardOf(Idioma::getIdioma(), PlayedLevel::stored().date()).letters;
            break;
    }
}

LettersGame::LettersGame(std::vector<std::string> lletres) : letters(std::move(lletres)), drawLanguage_(Idioma::getIdioma()) {
    if (!hasFrequencyTable(drawLanguage_)) drawLanguage_ = "en";
}

void LettersGame::fillLetters(int num) {
    for (int i = num; i < NUM_LETTERS; ++i) {
        const int n = engine::ctx().random().range(0, kMaxNumber + 1);
        Logs::info("Random num letters:" + std::to_string(n));
        putLetter(i, n, true, true);
    }
}

// When the number's kind is full, a machine draw passes -1 so that the other kind draws a number
// of its own; with machine false the position keeps what it had. A fresh draw of seven therefore
// ends with 2 vowels and 5 consonants, or 3 and 4.
void LettersGame::putLetter(int i, int letter, bool machine, bool vocal) {
    const int limit = getLimitVocal(drawLanguage_);
    if (!machine) letter = drawNumber(vocal);
    if (letter > limit) {
        if (nConsonants < kMaxConsonants) putConsonant(i, letter);
        else if (machine) putVocal(i, -1);
        Logs::info("CONSONANT nconsonants: " + std::to_string(nConsonants));
    } else {
        if (nVocals < kMaxVocals) putVocal(i, letter);
        else if (machine) putConsonant(i, -1);
        Logs::info("vocal nvocals: " + std::to_string(nVocals));
    }
}

void LettersGame::putVocal(int pos, int letter) { putOfKind(pos, letter, true); }

void LettersGame::putConsonant(int pos, int letter) { putOfKind(pos, letter, false); }

void LettersGame::putOfKind(int pos, int letter, bool vocal) {
    std::string s;
    // The empty s lets the first pass run with the number given. Each later pass sets it to -1 and
    // draws anew within the same kind, so a duplicate never changes the balance of vowels and
    // consonants. The check covers the whole board, including the letter now at pos.
    for (int tries = 0; tries < kMaxRedraws && (s.empty() || thereAreONEEquals(s)); ++tries) {
        if (tries > 0) letter = -1;
        if (letter == -1) {
            letter = drawNumber(vocal);
            Logs::debug("letter -1 per tant canvia a: " + std::to_string(letter));
        }
        s = getLetterArray(letter, drawLanguage_);
        Logs::info("lletre seleccionada es: " + s);
    }
    // Reached with a duplicate only when the tries have run out, so a poor run of numbers cannot
    // loop forever.
    if (thereAreONEEquals(s)) s = firstFreeOfKind(vocal);
    letters[static_cast<std::size_t>(pos)] = s;
    ++(vocal ? nVocals : nConsonants);
}

// The upper bound of range() is exclusive, hence the + 1. The two kinds stay on their own sides of
// the limit: with the English 3800, consonant numbers run from 3801 to 9999.
int LettersGame::drawNumber(bool vocal) const {
    const int limit = getLimitVocal(drawLanguage_);
    return vocal ? engine::ctx().random().range(0, limit) : engine::ctx().random().range(limit + 1, kMaxNumber + 1);
}

// Scans in alphabet order without drawing. Letters without a range are passed over, as no number
// could have produced them. If all of the kind are on the board, its first letter is returned
// although it is a duplicate.
std::string LettersGame::firstFreeOfKind(bool vocal) const {
    const FrequencyTable& table = *tableOf(drawLanguage_);
    for (std::size_t i = vocal ? 0 : kVowels; i < (vocal ? kVowels : table.alphabet.size()); ++i) {
        std::string letter(table.alphabet[i]);
        if (hasRange(table, i) && !thereAreONEEquals(letter)) return letter;
    }
    return std::string(table.alphabet[vocal ? 0 : kVowels]);
}

bool LettersGame::thereAreONEEquals(const std::string& letter) const {
    return std::any_of(letters.begin(), letters.end(), [&](const std::string& l) { return !l.empty() && l == letter; });
}

std::string LettersGame::getLetterArray(int letter) const { return getLetterArray(letter, Idioma::getIdioma()); }

std::string LettersGame::getLetterArray(int letter, std::string_view lang) {
    engine::log().write(engine::LogLevel::Info, "getLetterArray " + std::to_string(letter) + "idioma" + std::string(lang));
    const FrequencyTable* table = tableOf(lang);
    if (!table || letter < 0 || letter > kMaxNumber) return "A";
    // Finds the first last number not below the one drawn: in English 850 gives index 0 and 851
    // gives index 1. With equal neighbours the earlier wins, so Catalan 5782 gives index 8, 5783
    // gives index 10, and index 9 is never reached.
    const auto last = std::lower_bound(table->lastNumbers.begin(), table->lastNumbers.end(), letter);
    return std::string(table->alphabet[static_cast<std::size_t>(last - table->lastNumbers.begin())]);
}

bool LettersGame::hasFrequencyTable(std::string_view lang) { return tableOf(lang) != nullptr; }

int LettersGame::getLimitVocal() const { return getLimitVocal(Idioma::getIdioma()); }

int LettersGame::getLimitVocal(std::string_view lang) {
    const FrequencyTable* table = tableOf(lang);
    // The vowels lead the alphabet, so the fifth last number closes their range: in English 3800
    // is still a vowel and 3801 a consonant.
    return table ? table->lastNumbers[kVowels - 1] : kDefaultLimitVocal;
}

// A Fisher-Yates shuffle over elements 1 to n - 1: each k from the end swaps with a j between 1
// and k, possibly itself. Starting j at 1 is what keeps the required letter in place. With fewer
// than three letters there is at most one to move, so nothing happens.
void LettersGame::shuffleArray() {
    const int n = static_cast<int>(letters.size());
    if (n - 1 < 2) return;
    for (int k = n - 1; k >= 2; --k) {
        const int j = engine::ctx().random().range(1, k + 1);
        std::swap(letters[static_cast<std::size_t>(j)], letters[static_cast<std::size_t>(k)]);
    }
}

// Joining before splitting breaks up units of several characters: a board unit NY yields "N" and
// "Y", so the result can be longer than letters.
std::vector<std::string> LettersGame::getLettersCharArray() const {
    std::string all;
    for (const std::string& letter : letters) all += letter;
    return WordText::characters(all);
}
