/*
 * Adds up the points AnswerJudge gives a board's words; an empty board gives 0.
 */
#include "game/Scripts/DailyBoard.h"

#include "game/Scripts/Dovuv/AnswerJudge.h"

int DailyBoard::maxScore() const {
    int total = 0;
    for (const std::string& word : words) total += AnswerJudge::getScore(word, letters);
    return total;
}
