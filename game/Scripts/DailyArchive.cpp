/*
 * Fills the archive's entries with the days before today and their counts. The dates are taken
 * once, at creation, and the boards' build is requested there. If that build is still under way,
 * the entries are filled twice: first disabled with dates alone, then by onUpdate with their
 * counts once it has ended.
 */
#include "game/Scripts/DailyArchive.h"

#include "engine/core/Object.h"
#include "game/Scripts/DailyEntry.h"
#include "game/Scripts/DailyPuzzle.h"
#include "game/Scripts/DateText.h"
#include "library/Scripts/Idiomes/Idioma.h"

std::vector<std::string> DailyArchive::datesBefore(const std::string& today) {
    std::vector<std::string> dates;
    for (int i = 1; i <= days; ++i) {
        const std::string date = DailyPuzzle::addDays(today, -i);
        const auto parsed = DailyPuzzle::parseDate(date);
        // Near the start of the puzzles' range the list is shorter than `days`, and fill hides the
        // buttons left over.
        if (parsed && DailyPuzzle::inRange(*parsed)) dates.push_back(date);
    }
    return dates;
}


std::string DailyArchive::twoLines(std::string date) {
    if (const auto blank = date.find(' '); blank != std::string::npos) date[blank] = '\n';
    return date;
}

void DailyArchive::openDay(int i) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (i < 0 || static_cast<std::size_t>(i) >= dates_.size()) return;
    if (DailyEntry::summaryOf(dates_[static_cast<std::size_t>(i)]).playable) DailyEntry::open(dates_[static_cast<std::size_t>(i)]);
}

void DailyArchive::onCreate() {
    dates_ = datesBefore(DailyPuzzle::today());
    const std::string lang = Idioma::getIdioma();
    DailyPuzzle::prepare(lang);
    // While the boards are being built the entries show their dates only.
    if (DailyPuzzle::isPreparing(lang)) waitingFor_ = lang;
    fill();
}

void DailyArchive::onUpdate() {
    if (waitingFor_.empty() || DailyPuzzle::isPreparing(waitingFor_)) return;
    // Cleared before fill, which would otherwise take the entries as still waiting and blank them
    // again.
    waitingFor_.clear();
    fill();
}

void DailyArchive::fill() {
    const bool waiting = !waitingFor_.empty();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const bool shown = i < dates_.size();
        engine::Button* button = buttons[i].get();
        if (button) button->gameObject().setActive(shown);
        if (!shown) continue;
        if (i < textDates.size() && textDates[i]) textDates[i]->setText(twoLines(DateText::shortForm(dates_[i])));
        // summaryOf needs the boards and would block until a build under way is finished, so it
        // isn't called while waiting.
        if (waiting) {
            if (button) button->setInteractable(false);
            if (i < textCounts.size() && textCounts[i]) textCounts[i]->setText("");
            continue;
        }
        const DailyEntry::Summary summary = DailyEntry::summaryOf(dates_[i]);
        if (button) button->setInteractable(summary.playable);
        if (i < textCounts.size() && textCounts[i]) textCounts[i]->setText(std::to_string(summary.found) + "/" + std::to_string(summary.total));
    }
}
