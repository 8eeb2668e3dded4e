/*
 * Decides on a typed word and works out its points from the arguments alone. judge first tests the
 * text itself, then goes through askDictionary, which turns a SqliteException into a verdict, and
 * last to getScore, which asks isPangram for the bonus. A refused word carries 0 points.
 */
#include "game/Scripts/Dovuv/AnswerJudge.h"

#include "game/BDD/QuerysBDD.h"
#include "game/BDD/SqliteException.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "game/Scripts/WordUnits.h"

namespace {

// The required unit is the first of lletres. It is searched as a substring, so a unit of several
// characters must appear whole and in order. An empty board refuses the word.
bool holdsRequiredLetter(const std::vector<std::string>& lletres, std::string_view word) {
    return !lletres.empty() && word.find(lletres[0]) != std::string_view::npos;
}

// A dictionary that cannot be used is the player's message, not a crash:
// the failure has been logged where it happened.
AnswerJudge::Verdict askDictionary(const AnswerJudge::Dictionary& existParaula, std::string_view word) {
    try {
        return existParaula(word) ? AnswerJudge::Verdict::Accepted : AnswerJudge::Verdict::WrongWord;
    } catch (const SqliteException& e) {
        return e.diskFull() ? AnswerJudge::Verdict::DiskFull : AnswerJudge::Verdict::DictionaryError;
    }
}

}  // namespace

AnswerJudge::Result AnswerJudge::judge(const std::vector<std::string>& lletres, std::string_view foundWords,
                                       std::string_view typedWord, const Dictionary& existParaula) {
    if (WordText::utf16Length(typedWord) < kMinLength) return {Verdict::WordShort, 0};
    if (exiteixWord(foundWords, typedWord)) return {Verdict::WordFound, 0};
    if (!holdsRequiredLetter(lletres, typedWord)) return {Verdict::MissingMiddle, 0};
    Verdict verdict = askDictionary(existParaula, typedWord);
    if (verdict != Verdict::Accepted) return {verdict, 0};
    return {Verdict::Accepted, getScore(typedWord, lletres)};
}

AnswerJudge::Result AnswerJudge::judge(const std::vector<std::string>& lletres, std::string_view foundWords,
                                       std::string_view typedWord) {
    return judge(lletres, foundWords, typedWord,
                 [](std::string_view word) { return QuerysBDD::existParaula(word); });
}

std::string_view AnswerJudge::tagOf(Verdict verdict) {
    // There is no default case, so a compiler can warn when a new verdict has no tag.
    switch (verdict) {
        case Verdict::WordShort: return "word_short";
        case Verdict::WordFound: return "word_found";
        case Verdict::MissingMiddle: return "missing_middle";
        case Verdict::WrongWord: return "wrong_word";
        case Verdict::DictionaryError: return "dictionary_error";
        case Verdict::DiskFull: return "dictionary_disk_full";
        case Verdict::Accepted: break;
    }
    return "";
}

// Compares whole entries, so CASA is not found in "CASAL, COSA". Case and spelling must match
// exactly.
bool AnswerJudge::exiteixWord(std::string_view foundWords, std::string_view word) {
    constexpr std::string_view kSeparator = ", ";
    std::size_t start = 0;
    while (true) {
        std::size_t end = foundWords.find(kSeparator, start);
        // For the last entry end is npos; the length is then larger than what is left, and substr
        // stops at the end of the text.
        if (foundWords.substr(start, end - start) == word) return true;
        if (end == std::string_view::npos) return false;
        start = end + kSeparator.size();
    }
}

// A pangram of seven characters scores 7 + 10 = 17. Three and four characters return before the
// pangram test and so get no bonus. The middle dot counts towards the length here, unlike in
// letterCount: SATEL·LIT has length 9.
int AnswerJudge::getScore(std::string_view word, const std::vector<std::string>& lletres) {
    const auto length = static_cast<int>(WordText::utf16Length(word));
    if (length < kMinLength) return 0;
    if (length == 3) return 1;
    if (length == 4) return 2;
    return isPangram(word, lletres) ? length + kPangramBonus : length;
}

bool AnswerJudge::isPangram(std::string_view word, const std::vector<std::string>& lletres) {
    // Lets a word be scored without a board, by its characters alone.
    if (lletres.empty()) return NivellsPredefinits::isTutti(word);
    return WordUnits::usesEveryUnit(word, lletres);
}

std::size_t AnswerJudge::letterCount(std::string_view word) {
    std::size_t dots = 0;
    // The dot takes two bytes. Searching on from at + 1 lands on its second byte, where no match
    // can begin, so no dot is counted twice.
    for (std::size_t at = word.find(kMiddleDot); at != std::string_view::npos; at = word.find(kMiddleDot, at + 1)) ++dots;
    return WordText::utf16Length(word) - dots;
}
