#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The answer rules: whether a word typed on a board is accepted and what it
// scores. A pure decision over the board, the words found on it so far, the
// typed word and the dictionary; the game screen shows and records the
// outcome.
class AnswerJudge {
public:
    enum class Verdict { Accepted, WordShort, WordFound, MissingMiddle, WrongWord, DictionaryError, DiskFull };

    struct Result {
        Verdict verdict = Verdict::Accepted;
        int points = 0;
        bool accepted() const { return verdict == Verdict::Accepted; }
    };

    // The word-exists query of the current language. It may throw
    // SqliteException when the dictionary cannot be used (DiskFull when it
    // could not be installed for lack of room).
    using Dictionary = std::function<bool(std::string_view word)>;

    // The tests run in order (length, found before, required letter,
    // dictionary) and the first that fails decides; the dictionary is asked
    // last and only once.
    static Result judge(const std::vector<std::string>& lletres, std::string_view foundWords,
                        std::string_view typedWord, const Dictionary& existParaula);
    // The same on the dictionary of the current language.
    static Result judge(const std::vector<std::string>& lletres, std::string_view foundWords,
                        std::string_view typedWord);

    // The translation tag of a verdict's message; "" for an accepted word.
    static std::string_view tagOf(Verdict verdict);

    // Whether the word is one of the found words joined by ", ".
    static bool exiteixWord(std::string_view foundWords, std::string_view word);

    // The points of an accepted word: 1 for three characters, 2 for four,
    // the length in characters from five on, plus 10 for a pangram.
    static int getScore(std::string_view word, const std::vector<std::string>& lletres);

    // Whether the word uses every unit of the board
    // (WordUnits::usesEveryUnit). With no board, the
    // seven-distinct-characters test.
    static bool isPangram(std::string_view word, const std::vector<std::string>& lletres);

    // The letters a player counts: every character but the middle dot of
    // L·L (SATEL·LIT has 8).
    static std::size_t letterCount(std::string_view word);

    static constexpr std::string_view kMiddleDot = "\u00B7";

    static constexpr int kMinLength = 3;
    static constexpr int kPangramBonus = 10;
};
