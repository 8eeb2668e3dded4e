#include "game/Scripts/DailyEntry.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/BDD/DictionaryFetch.h"
#include "game/Languages/Languages.h"
#include "game/Scripts/DailyProgress.h"
#include "game/Scripts/DailyPuzzle.h"
#include "game/Scripts/DateText.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/RankLadder.h"
#include "game/Scripts/PlayedLevel.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/SceneManagerTarno.h"

DailyEntry::Summary DailyEntry::summaryOf(const std::string& date) {
    const DailyBoard board = DailyPuzzle::boardOf(Idioma::getIdioma(), date);
    Summary summary;
    summary.playable = !board.empty();
    const PlayedLevel level = PlayedLevel::daily(date);
    summary.found = level.found();
    summary.total = static_cast<int>(board.words.size());
    summary.rank = RankLadder::rankOf(level.rankPoints(), board.maxScore());
    return summary;
}

std::string DailyEntry::countText(const Summary& summary) {
    return std::to_string(summary.found) + " / " + std::to_string(summary.total);
}

void DailyEntry::open(const std::string& date) {
    GamePref::saveGameMode(GameMode::Daily);
    DailyProgress::saveDate(date);
    SceneManagerTarno::openSceneGameNivell();
}

bool DailyEntry::toFetch() {
    const std::string lang = Idioma::getIdioma();
    return Languages::isGame(lang) && !DictionaryFetch::isReady(lang);
}

void DailyEntry::showStreak() {
    if (engine::Text* text = textStreak.get())
        text->setText(Idioma::getText(streakTag, {{"n", std::to_string(DailyProgress::currentStreak())}}));
}

void DailyEntry::onClickButton() {
    // A dictionary still to fetch is fetched on the way to the board.
    if (toFetch() || summaryOf(DailyPuzzle::today()).playable) open(DailyPuzzle::today());
}

// From the moment the entry is shown, before its first frame: the date and
// the streak, and no count until the boards say it.
void DailyEntry::onEnable() {
    showStreak();
    if (engine::Text* text = textDate.get()) text->setText(DateText::shortForm(DailyPuzzle::today()));
    if (!language_.empty()) return;
    if (engine::Text* text = textCount.get()) text->setText("");
    if (engine::Text* text = textRank.get()) text->setText("");
}

// On the screen's first frame, after the start-up's own work (the grants
// of a first start): the boards start being built only then.
void DailyEntry::onStart() { refresh(); }

void DailyEntry::refresh() {
    const std::string lang = Idioma::getIdioma();
    const std::string today = DailyPuzzle::today();
    language_ = lang;
    waitingFor_.clear();
    showStreak();
    if (engine::Text* text = textDate.get()) text->setText(DateText::shortForm(today));
    if (toFetch()) {
        // The menu needs no dictionary: the board's counts wait for it.
        showWaiting();
        if (auto* button = gameObject().getComponent<engine::Button>()) button->setInteractable(true);
        return;
    }
    DailyPuzzle::prepare(lang);
    if (!DailyPuzzle::isPreparing(lang)) {
        show();
        return;
    }
    waitingFor_ = lang;
    showWaiting();
    if (auto* button = gameObject().getComponent<engine::Button>()) button->setInteractable(false);
}

void DailyEntry::showWaiting() {
    if (engine::Text* text = textCount.get()) text->setText("");
    if (engine::Text* text = textRank.get()) text->setText("");
    if (engine::Image* bar = imageProgress.get()) bar->setFillAmount(0.0f);
}

void DailyEntry::onUpdate() {
    // The language changed under the entry (the menu's language dialog).
    if (Idioma::getIdioma() != language_) {
        refresh();
        return;
    }
    if (waitingFor_.empty() || DailyPuzzle::isPreparing(waitingFor_)) return;
    waitingFor_.clear();
    show();
}

void DailyEntry::show() {
    const std::string today = DailyPuzzle::today();
    const Summary summary = summaryOf(today);
    if (engine::Text* text = textDate.get()) text->setText(DateText::shortForm(today));
    // A board that cannot be read has no count: never a "0 / 0".
    if (engine::Text* text = textCount.get()) text->setText(summary.playable ? countText(summary) : "");
    if (engine::Text* text = textRank.get()) text->setText(summary.playable ? RankLadder::nameOf(summary.rank) : "");
    showStreak();
    if (engine::Image* bar = imageProgress.get())
        bar->setFillAmount(summary.total > 0 ? static_cast<float>(summary.found) / static_cast<float>(summary.total) : 0.0f);
    if (auto* button = gameObject().getComponent<engine::Button>()) button->setInteractable(summary.playable);
}
