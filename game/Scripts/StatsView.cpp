/*
 * Gathers the daily puzzle's figures into one Numbers value and writes them into whichever text
 * fields are linked. refresh() runs on each enabling and builds the numbers anew, so nothing is
 * kept from one showing to the next.
 */
#include "game/Scripts/StatsView.h"

#include "game/Languages/Languages.h"
#include "game/Scripts/DailyArchive.h"
#include "game/Scripts/DailyProgress.h"
#include "game/Scripts/DailyPuzzle.h"
#include "game/Scripts/DateText.h"
#include "game/Scripts/RankLadder.h"
#include "library/Scripts/Idiomes/Idioma.h"

StatsView::Numbers StatsView::numbers() {
    Numbers numbers;
    const DailyStreak::Stats stats = DailyProgress::getStats();
    numbers.played = stats.played;
    numbers.streak = DailyProgress::currentStreak();
    numbers.best = stats.best;
    const std::string today = DailyPuzzle::today();
    for (int i = 0; i < days; ++i) {
        // Offsets 0 down to -6 put today first and the day six days back last.
        const std::string date = DailyPuzzle::addDays(today, -i);
        numbers.week.emplace_back(date, DailyProgress::getDayRank(date));
    }
    return numbers;
}

void StatsView::refresh() {
    const Numbers n = numbers();
    if (engine::Text* text = textLanguage.get())
        text->setText(Idioma::getText(std::string(Languages::of(Idioma::getIdioma()).name)));
    if (engine::Text* text = textPlayed.get()) text->setText(std::to_string(n.played));
    if (engine::Text* text = textStreak.get()) text->setText(std::to_string(n.streak));
    if (engine::Text* text = textBest.get()) text->setText(std::to_string(n.best));
    // The linked lists may be shorter than the week or hold empty links; those places are passed
    // over.
    for (std::size_t i = 0; i < n.week.size(); ++i) {
        if (i < textDays.size() && textDays[i]) textDays[i]->setText(DateText::shortForm(n.week[i].first));
        if (i < textRanks.size() && textRanks[i])
            textRanks[i]->setText(n.week[i].second < 0 ? notPlayed : RankLadder::nameOf(n.week[i].second));
    }
}
