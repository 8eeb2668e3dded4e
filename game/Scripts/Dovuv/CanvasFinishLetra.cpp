/*
 * Fills the finish screen from the stored progress when it is enabled and handles the ways on from
 * it. onEnable first offers the screen to showDaily, which fills it and answers true for a daily
 * puzzle; otherwise completedLevel gathers the letters, count and score of the random or
 * predefined level. nextNivell decides both whether the next button shows and which level
 * openNextLevel opens, so the two agree as long as the stored progress does not change between
 * them. The fanfare is a routine of its own that uses the sound source taken in onEnable.
 */
#include "game/Scripts/Dovuv/CanvasFinishLetra.h"

#include "engine/core/Context.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/DailyProgress.h"
#include "game/Scripts/DailyPuzzle.h"
#include "game/Scripts/DailyShare.h"
#include "game/Scripts/DateText.h"
#include "game/Scripts/Dovuv/CanvasGameLetra.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/RankLadder.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "game/Scripts/PulseAnimation.h"
#include "game/Scripts/PlayedLevel.h"
#include "library/Scripts/Components/ComponentSo.h"
#include "library/Scripts/GameServices.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/SceneManagerTarno.h"
#include "library/Scripts/Util.h"
#include "engine/text/TextEdits.h"

namespace {

}  // namespace

void CanvasFinishLetra::onEnable() {
    FSXSource = gameObject().getComponent<engine::AudioSource>();
    const bool daily = showDaily();
    // Set on both paths, so the daily result is hidden again when the screen serves another kind
    // of level.
    if (engine::Object* result = dailyResult.get()) result->setActive(daily);
    if (daily) return;
    const Level level = completedLevel();
    Logs::info("Finished level of " + std::to_string(level.count) + " words");
    showLetters(level.letters);
    std::string text = Idioma::getText(congratulationsTag);
    // The translated sentence carries "***" where the word count belongs.
    engine::replaceAll(text, "***", std::to_string(level.count));
    if (engine::Text* widget = textFelicitats.get()) widget->setText(text);
    if (engine::Text* widget = textScore.get()) widget->setText(std::to_string(level.score));
    if (engine::Button* next = buttonNextLevel.get()) next->gameObject().setActive(nextNivell() >= 0);
}

bool CanvasFinishLetra::showDaily() {
    // The mode is checked before any widget is touched, so a false answer leaves the screen
    // untouched for onEnable to fill.
    const PlayedLevel level = PlayedLevel::stored();
    if (level.mode() != GameMode::Daily) return false;
    // The board is looked up by language and by the level's own date, so the finish of a past
    // puzzle shows that day's letters and totals.
    const DailyBoard board = DailyPuzzle::boardOf(Idioma::getIdioma(), level.date());
    showLetters(board.letters);
    const std::string heading =
        level.isPast() ? Idioma::getText(CanvasGameLetra::puzzleOfTag, {{"date", DateText::longForm(level.date())}})
                       : Idioma::getText(CanvasGameLetra::dailyPuzzleTag) + "\n" + DateText::longForm(level.date());
    if (engine::Text* widget = textFelicitats.get()) widget->setText(heading);
    if (engine::Text* widget = textScore.get()) widget->setText(std::to_string(level.score()));
    if (engine::Button* next = buttonNextLevel.get()) next->gameObject().setActive(false);
    const FoundWords split = level.split();
    // The rank is worked out from the points that count for ranks against the board's maximum,
    // while the score label shows score().
    const int rank = RankLadder::rankOf(level.rankPoints(), board.maxScore());
    if (engine::Text* widget = textRank.get()) widget->setText(RankLadder::nameOf(rank));
    if (engine::Text* widget = textWords.get())
        widget->setText(std::to_string(split.listed.size()) + " / " + std::to_string(board.words.size()));
    if (engine::Text* widget = textBonus.get()) widget->setText(std::to_string(split.bonus.size()));
    if (engine::Text* widget = textStreak.get()) widget->setText(std::to_string(DailyProgress::currentStreak()));
    Logs::info("Finished the daily puzzle of " + level.date());
    return true;
}

int CanvasFinishLetra::nextNivell() {
    const int count = NivellsPredefinits::getNNivells();
    // The search starts after the stored level in predefined mode and at 0 in the other modes.
    const int first = GamePref::getGameMode() == GameMode::Predefinit ? GamePref::getNivell() + 1 : 0;
    for (int i = 0; i < count; ++i) {
        // Wraps round the list: with 10 levels and level 9 just played, `first` is 10 and the
        // first candidate is 0. Adding `count` before the second remainder keeps the index from
        // going negative: -3 becomes 7. With no levels the loop does not run, so there is no
        // division by zero.
        const int n = ((first + i) % count + count) % count;
        if (NivellsPredefinits::hasNivell(n) && !PlayedLevel::predefined(n).complete())
            return n;
    }
    return -1;
}

void CanvasFinishLetra::openNextLevel() {
    const int next = nextNivell();
    if (next < 0) return;
    // Mode and number are both stored before the scene is opened, so the choice is in place when
    // the next screen reads it.
    GamePref::saveGameMode(GameMode::Predefinit);
    GamePref::saveNivell(next);
    SceneManagerTarno::openSceneGameNivell();
}

CanvasFinishLetra::Level CanvasFinishLetra::completedLevel() {
    // The seven empty letters stand when the mode is neither random nor predefined, so showLetters
    // then blanks the labels.
    Level level{0, std::vector<std::string>(boardSize)};
    switch (GamePref::getGameMode()) {
        case GameMode::Random: {
            const std::string id = GamePref::getRandomNivell();
            // The random level's identifier is its letters as one string: it is the key for the
            // count and the score, and its characters are the board.
            level.count = GamePref::getNWordsRandom(id);
            level.letters = WordText::characters(id);
            level.score = GamePref::getScore(id);
            break;
        }
        case GameMode::Predefinit: {
            const int nivell = GamePref::getNivell();
            level.count = NivellsPredefinits::getMaxCombinacions(nivell);
            level.letters = NivellsPredefinits::getLletresNivell(nivell);
            level.score = GamePref::getScore(nivell);
            break;
        }
        default:
            break;
    }
    return level;
}

void CanvasFinishLetra::showLetters(const std::vector<std::string>& letters) {
    // Stops at the shorter of the two lists; labels beyond the given letters keep the text they
    // had.
    for (std::size_t i = 0; i < letters.size() && i < textsLletra.size(); ++i)
        if (engine::Text* widget = textsLletra[i].get()) widget->setText(letters[i]);
}

void CanvasFinishLetra::sharePoints() {
    const PlayedLevel level = PlayedLevel::stored();
    if (level.mode() == GameMode::Daily) {
        // Result and word list are both taken for the level's date, so they belong to the same
        // puzzle.
        Util::share(DailyShare::text(DailyShare::resultOf(level.date()),
                                     DailyPuzzle::boardOf(Idioma::getIdioma(), level.date()).words));
        return;
    }
    std::string text = Idioma::getText(Util::shareTag);
    engine::replaceAll(text, "#appname", engine::ctx().device().productName);
    Util::share(text);
}

void CanvasFinishLetra::openLeaderBoard() { GameServices::showLeaderBoardStatic(); }

void CanvasFinishLetra::openAchivements() { GameServices::showArchivementsStatic(); }

engine::Routine CanvasFinishLetra::hiHaHagutRecord() {
    co_await engine::waitSeconds(1.0f);
    // A missing source skips only the sound; the trumpets still appear and settle.
    if (engine::AudioSource* source = FSXSource.get()) ComponentSo::Play(*source, trumpet);
    for (engine::Object* t : {trumpet1.get(), trumpet2.get()})
        if (t) t->setActive(true);
    co_await engine::waitSeconds(1.0f);
    settle(trumpet1.get());
    settle(trumpet2.get());
}

void CanvasFinishLetra::settle(engine::Object* trumpetObject) {
    if (!trumpetObject) return;
    // The pulse is stopped before the size is reset, so it cannot change the scale again
    // afterwards. The scale is written straight to the transform, so the world is told of the
    // change at the end.
    if (auto* animation = trumpetObject->getComponent<PulseAnimation>()) animation->setEnabled(false);
    trumpetObject->transform().localScale = {1.0f, 1.0f, 1.0f};
    engine::world().markChanged();
}
