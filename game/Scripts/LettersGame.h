#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/Languages/Languages.h"
#include "game/Scripts/GameMode.h"

// The seven letters of one board.
//
// The class-wide alphabets are those of game/Languages/Alphabets.h, under
// the names the game code reads them by.
class LettersGame {
public:
    using Alphabet = std::span<const std::string_view>;

    static constexpr const auto& lletresES = Alphabets::lletresES;
    static constexpr const auto& lletresCA = Alphabets::lletresCA;
    static constexpr const auto& lletresEN = Alphabets::lletresEN;
    static constexpr const auto& lletresIT = Alphabets::lletresIT;
    static constexpr const auto& lletresFR = Alphabets::lletresFR;
    static constexpr const auto& lletresPT = Alphabets::lletresPT;
    static constexpr const auto& lletresDE = Alphabets::lletresDE;
    static constexpr const auto& lletresNL = Alphabets::lletresNL;
    // The Catalan alphabet for the board query: one character per element,
    // "+" for Ç, "Y" for NY and no element for L·L.
    static constexpr std::array<std::string_view, 27> lletresCAQuery{
        "A", "E", "I", "O", "U", "B", "C", "+", "D", "F", "G", "H", "J", "K",
        "L", "M", "N", "Y", "P", "Q", "R", "S", "T", "V", "W", "X", "Z"};

    // The query alphabet of the current game language.
    static Alphabet getLletres();

    // The query alphabet of a language: the Catalan one for "ca", each other
    // game language's own alphabet, and the English one for any other code
    // (such a code also gets the English dictionary).
    static constexpr Alphabet getLletres(std::string_view lang) {
        if (lang == "ca") return lletresCAQuery;
        return alphabetOf(lang);
    }

    // The letter units a board of the language can show.
    static constexpr Alphabet alphabetOf(std::string_view lang) { return Languages::of(lang).alphabet; }

    // ---- One board ----

    // Builds the board of the mode: the stored predefined level, the current
    // random level, the daily puzzle of the stored date, or seven letters
    // drawn for New. A level that does not exist leaves the board empty.
    explicit LettersGame(GameMode mode);
    // A board of the given letters, the required one first.
    explicit LettersGame(std::vector<std::string> lletres);

    int NUM_LETTERS = 7;
    // The board letters, element 0 the required letter.
    std::vector<std::string> letters;
    // Vowels and consonants placed so far by the drawing.
    int nVocals = 0;
    int nConsonants = 0;

    // At most this many vowels and consonants are placed from their own
    // numbers; a draw of a full kind places the other kind.
    static constexpr int kMaxVocals = 3;
    static constexpr int kMaxConsonants = 5;
    // Numbers drawn for letters run from 0 to kMaxNumber.
    static constexpr int kMaxNumber = 9999;

    // Draws the letters of positions num to NUM_LETTERS - 1.
    void fillLetters(int num);
    // Places the letter of number letter at position i: a vowel's number
    // (up to the vowel limit) places a vowel, a consonant's a consonant.
    // With machine false the number is drawn again, of the kind vocal says.
    void putLetter(int i, int letter, bool machine, bool vocal);
    // Place a vowel or a consonant (-1: a freshly drawn number of that
    // kind), drawing again while the letter is already on the board.
    void putVocal(int pos, int letter);
    void putConsonant(int pos, int letter);
    bool thereAreONEEquals(const std::string& letter) const;

    // The letter of number letter in the current language's frequency
    // table; "A" outside 0..9999 and in a language without a table.
    std::string getLetterArray(int letter) const;
    static std::string getLetterArray(int letter, std::string_view lang);
    // Whether the language has a letter frequency table.
    static bool hasFrequencyTable(std::string_view lang);
    // The highest vowel's number of the current language's table.
    int getLimitVocal() const;
    static int getLimitVocal(std::string_view lang);

    // Shuffles elements 1 to the end; the required letter stays first.
    void shuffleArray();
    // Every character of the board letters, in order, each as a string.
    std::vector<std::string> getLettersCharArray() const;

private:
    // The language whose table the drawing uses: the current one, or English
    // (whose dictionary such a language plays with) when it has none.
    std::string drawLanguage_;

    void putOfKind(int pos, int letter, bool vocal);
    int drawNumber(bool vocal) const;
    std::string firstFreeOfKind(bool vocal) const;
};
