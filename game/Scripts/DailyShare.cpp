/*
 * Builds the share text of a daily result and hands it to Util::share. resultOf takes score, rank
 * and words found from the day's PlayedLevel, and the total from its DailyBoard; text lays them
 * out and asks holdsAWord whether the rank's name would give a word away. The date comes from the
 * stored level, not from the clock, so a board played past midnight is shared under its own date.
 */
#include "game/Scripts/DailyShare.h"

#include <cctype>
#include <set>

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/DailyProgress.h"
#include "game/Scripts/DailyPuzzle.h"
#include "game/Scripts/PlayedLevel.h"
#include "game/Scripts/RankLadder.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Util.h"

// Only the text is upper-cased for the comparison, so the words must come in upper case already.
bool DailyShare::holdsAWord(const std::string& text, const std::vector<std::string>& words) {
    const std::set<std::string> all(words.begin(), words.end());
    std::string token;
    // The added space ends the last token, so a word at the very end of the text is tested too.
    for (char c : text + " ") {
        // Bytes of letters beyond ASCII stay in the token.
        const auto byte = static_cast<unsigned char>(c);
        // Both bytes of a middle dot are above 0x80 as well, so a word with L·L is compared whole.
        if (byte >= 0x80 || std::isalpha(byte)) {
            token += c;
            continue;
        }
        if (!token.empty() && all.count(WordText::toUpper(token))) return true;
        token.clear();
    }
    return false;
}

std::string DailyShare::text(const Result& result, const std::vector<std::string>& boardWords) {
    std::string squares;
    // Rank 0 fills no square, as the count starts at 1; rank 3 fills the first three.
    for (int r = 1; r <= RankLadder::top; ++r) squares += r <= result.rank ? reached : ahead;
    std::string rank = RankLadder::nameOf(result.rank);
    // Ranks count from 0, so rank 3 is written as place 4.
    if (holdsAWord(rank, boardWords)) rank = std::to_string(result.rank + 1) + "/" + std::to_string(RankLadder::count);
    return result.game + " · " + result.language + " · " + result.date + "\n" + rank + " · " +
           std::to_string(result.score) + " · " + std::to_string(result.found) + "/" + std::to_string(result.total) +
           "\n" + squares;
}

DailyShare::Result DailyShare::resultOf(const std::string& date) {
    const DailyBoard board = DailyPuzzle::boardOf(Idioma::getIdioma(), date);
    Result result;
    result.game = engine::ctx().device().productName;
    result.language = WordText::toUpper(Idioma::getIdioma());
    result.date = date;
    const PlayedLevel level = PlayedLevel::daily(date);
    result.score = level.score();
    result.rank = RankLadder::rankOf(level.rankPoints(), board.maxScore());
    result.found = level.found();
    result.total = static_cast<int>(board.words.size());
    return result;
}

void DailyShare::share() {
    const std::string date = PlayedLevel::stored().date();
    Util::share(text(resultOf(date), DailyPuzzle::boardOf(Idioma::getIdioma(), date).words));
}

void DailyShare::onStart() {
    const PlayedLevel level = PlayedLevel::stored();
    // The mode is tested first, so no board is looked up outside the daily mode.
    gameObject().setActive(level.mode() == GameMode::Daily && !DailyPuzzle::boardOf(Idioma::getIdioma(), level.date()).empty());
}
