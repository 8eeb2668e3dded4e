#pragma once

// Opens every screen of the game in one interface language and puts it in
// each state a player meets: a verdict on the board's message line, every
// toast, the game service's views with their rows. A test looks at the
// world at each stop.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/services/Resources.h"
#include "engine/services/TempFolder.h"
#include "engine/ui/Text.h"
#include "game/Screens/GameScreens.h"
#include "game/Scripts/DateText.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/RankLadder.h"
#include "library/Scripts/GameServiceIds.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Plugins/GameService/LocalGameService.h"
#include "library/Scripts/Plugins/GameService/LocalGameServiceViews.h"
#include "library/Scripts/Templates/DialogQuitTemplate.h"
#include "library/Scripts/Templates/ViewAchievementsTemplate.h"
#include "library/Scripts/Templates/ViewLeaderboardTemplate.h"
#include "support/MemoryLog.h"

namespace septet_test {

inline const char* const interfaceLanguages[] = {"ca", "de", "en", "es", "fr", "it", "nl", "pt", "ru", "hu"};

class ScreenTour {
public:
    using Look = std::function<void(const std::string& where)>;

    static constexpr const char* screens[] = {"MainScene", "LetraSelectNivell", "LetraGameScene",
                                              "LetraGameFinishScene"};
    // Every text a toast or the board's message line shows.
    static constexpr const char* toastTags[] = {"no_coins",         "no_words_left",   "copied_to_clipboard",
                                                "link_not_opened",  "no_level",        "no_board",
                                                "dictionary_error", "dictionary_disk_full", "daily_coins"};
    static constexpr const char* verdictTags[] = {"word_short", "word_found", "missing_middle", "wrong_word"};

    // Starts the game's world for an output size; an empty error when it could.
    std::string start(int width, int height) {
        std::string error;
        sdl_ = engine::SdlSystem::startWithoutVideo(error);
        if (!sdl_) return error;
        if (!fonts_.available(false) || !fonts_.available(true)) return "the game's font is not installed";
        installMemoryLog(*context_);
        // The screens are built for the output's shape: side by side when it is wide.
        context_->screen().setSize(width, height);
        context_->setDataFolder(std::make_unique<engine::DataFolder>(data_.path()));
        context_->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
        GameScreens::registerAll(context_->world());
        registerViewLeaderboardTemplate(context_->world());
        registerViewAchievementsTemplate(context_->world());
        registerDialogQuitTemplate(context_->world());
        return "";
    }

    engine::FontCache& fonts() { return fonts_; }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::world().tick(1.0f / 60.0f);
    }

    static void open(const std::string& scene) {
        engine::world().loadScene(scene);
        engine::world().applyPendingChanges();
        // Screens are judged as the player reads them, once their entry
        // animations (the finish screen's letters pop in) are over.
        frames(180);
    }

    // Every stop of the tour in one language, `look` called at each.
    static void visit(const std::string& lang, const Look& look) {
        Idioma::saveIdioma(lang);
        GamePref::saveGameMode(GameMode::Predefinit);
        GamePref::saveNivell(0);
        for (const char* scene : screens) {
            open(scene);
            look(lang + " " + scene);
        }
        open("LetraGameScene");
        for (const char* tag : verdictTags) {
            engine::Object* message = engine::world().findPath("Canvas/TextMessage");
            ASSERT_NE(message, nullptr);
            message->getComponent<engine::Text>()->setText(Idioma::getTextUp(tag));
            look(lang + " LetraGameScene message");
        }
        for (const char* tag : toastTags) {
            engine::Object* toast = engine::world().instantiate("CanvasToast");
            ASSERT_NE(toast, nullptr);
            toast->find("Toast/TextToast")->getComponent<engine::Text>()->setText(Idioma::getText(tag));
            look(lang + " toast " + tag);
            engine::world().destroy(*toast);
            frames(1);
        }
        visitViews(lang, look);
        visitDaily(lang, look);
    }

private:
    static void setText(const std::string& path, const std::string& text) {
        engine::Object* object = engine::world().findPath(path);
        ASSERT_NE(object, nullptr) << path;
        object->getComponent<engine::Text>()->setText(text);
    }

    // Sets a text and stops there, for every text given.
    static void visitTexts(const std::string& where, const std::string& path, const std::vector<std::string>& texts,
                           const Look& look) {
        for (const std::string& text : texts) {
            setText(path, text);
            look(where);
        }
    }

    // The daily puzzle's texts, whichever board the language has: every
    // date's short and long forms (the 28th of each month), the headings
    // of today's and of a past puzzle, the rank bar's lines, the archive,
    // the statistics, the menu's card and the daily finish.
    static void visitDaily(const std::string& lang, const Look& look) {
        std::vector<std::string> shortDates, today, past, nextRanks, ranks;
        for (int month = 1; month <= 12; ++month) {
            const std::string date = "2027-" + std::string(month < 10 ? "0" : "") + std::to_string(month) + "-28";
            shortDates.push_back(DateText::shortForm(date));
            today.push_back(Idioma::getText("daily_puzzle") + " · " + DateText::shortForm(date));
            past.push_back(Idioma::getText("puzzle_of", {{"date", DateText::longForm(date)}}));
        }
        for (int rank = 0; rank <= RankLadder::top; ++rank) {
            ranks.push_back(RankLadder::nameOf(rank));
            if (rank > 0) nextRanks.push_back(Idioma::getText("to_next_rank", {{"n", "99"}, {"rank", RankLadder::nameOf(rank)}}));
        }
        open("MainScene");
        visitTexts(lang + " MainScene daily", "Canvas/Daily/TextDate", shortDates, look);
        visitTexts(lang + " MainScene daily", "Canvas/Daily/TextRank", ranks, look);
        visitTexts(lang + " MainScene daily", "Canvas/Daily/TextStreak", {Idioma::getText("streak", {{"n", "365"}})}, look);
        visitTexts(lang + " statistics", "Canvas/Dialogs/DialogStats/Body/Card/Week/Day0/TextDate", shortDates, look);
        open("LetraSelectNivell");
        visitTexts(lang + " archive", "Canvas/Archive/Day0/TextDate", shortDates, look);
        visitTexts(lang + " archive", "Canvas/Archive/Day0/TextCount", {"88/88"}, look);
        GamePref::saveGameMode(GameMode::Daily);
        open("LetraGameScene");
        visitTexts(lang + " daily board", "Canvas/TextNivell", today, look);
        visitTexts(lang + " past daily board", "Canvas/TextNivell", past, look);
        visitTexts(lang + " daily board", "Canvas/RankBar/TextNext", nextRanks, look);
        visitTexts(lang + " daily board", "Canvas/RankBar/TextRank", ranks, look);
        visitTexts(lang + " daily board", "Canvas/RankBar/Thresholds/Points8", {"188"}, look);
        visitTexts(lang + " daily board", "Canvas/PanelWords/Content/TextWords",
                   {"\n" + Idioma::getText("bonus_words", {{"n", "88"}}) + ": ABADIA"}, look);
        open("LetraGameFinishScene");
        visitTexts(lang + " daily finish", "Canvas/TextFelicitats", past, look);
        for (const std::string& date : {std::string("2027-02-28"), std::string("2027-09-28")})
            visitTexts(lang + " daily finish", "Canvas/TextFelicitats",
                       {Idioma::getText("daily_puzzle") + "\n" + DateText::longForm(date)}, look);
        visitTexts(lang + " daily finish", "Canvas/DailyResult/Rank/Value", ranks, look);
        GamePref::saveGameMode(GameMode::Predefinit);
    }

    // The game service's views, with every row they list, and the quit question.
    static void visitViews(const std::string& lang, const Look& look) {
        open("LetraGameFinishScene");
        engine::Object* board = engine::world().instantiate(LocalGameService::leaderboardTemplate);
        ASSERT_NE(board, nullptr);
        LocalGameServiceViews::addRow(*board, Idioma::getText(GameServiceIds::leaderboard_total_points), "123456", true);
        engine::Object* achievements = engine::world().instantiate(LocalGameService::achievementsTemplate);
        ASSERT_NE(achievements, nullptr);
        for (const std::string* id : {&GameServiceIds::achievement_3_letters, &GameServiceIds::achievement_9_letters}) {
            LocalGameServiceViews::addRow(*achievements, Idioma::getText(*id), Idioma::getText("unlocked"), true);
            LocalGameServiceViews::addRow(*achievements, Idioma::getText(*id), Idioma::getText("locked"), false);
        }
        ASSERT_NE(engine::world().instantiate("DialogQuit"), nullptr);
        look(lang + " game service views and the quit question");
    }

    std::unique_ptr<engine::SdlSystem> sdl_;
    engine::FontCache fonts_;
    engine::ScopedContext context_;
    TempFolder data_;
};

}  // namespace septet_test
