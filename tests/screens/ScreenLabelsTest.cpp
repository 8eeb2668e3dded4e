// Every label of every screen, dialog and toast, in every interface
// language, laid out with the game's font at the window sizes players use.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/services/Resources.h"
#include "engine/ui/Text.h"
#include "engine/services/TempFolder.h"
#include "game/Screens/GameScreens.h"
#include "game/Scripts/DateText.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/RankLadder.h"
#include "library/Scripts/GameServiceIds.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Plugins/LocalGameService.h"
#include "library/Scripts/Plugins/LocalGameServiceViews.h"
#include "library/Scripts/Templates/DialogQuitTemplate.h"
#include "library/Scripts/Templates/ViewAchievementsTemplate.h"
#include "library/Scripts/Templates/ViewLeaderboardTemplate.h"
#include "screens/LabelCheck.h"
#include "support/MemoryLog.h"

namespace {

using ::testing::IsEmpty;

struct OutputSize {
    int width;
    int height;
};

const char* const interfaceLanguages[] = {"ca", "de", "en", "es", "fr", "it", "nl", "pt", "ru", "hu"};
const char* const screens[] = {"MainScene", "LetraSelectNivell", "LetraGameScene", "LetraGameFinishScene"};
// Every text a toast or the board's message line shows.
const char* const toastTags[] = {"no_coins", "no_words_left", "copied_to_clipboard", "no_level", "no_board",
                                 "dictionary_error", "daily_coins"};
const char* const verdictTags[] = {"word_short", "word_found", "missing_middle", "wrong_word"};

// The entries of a list share their layout: "Level12/TextNivell" and
// "Level13/TextNivell" fail as one "Level#/TextNivell".
std::string listEntriesAsOne(const std::string& fault) {
    const auto quote = fault.find(" \"");
    static const std::regex entry("(Level|Row)[0-9]+");
    return std::regex_replace(fault.substr(0, quote), entry, "$1#") + fault.substr(quote);
}

class ScreenLabelsTest : public ::testing::TestWithParam<OutputSize> {
protected:
    void SetUp() override {
        std::string error;
        sdl_ = engine::SdlSystem::startWithoutVideo(error);
        ASSERT_TRUE(sdl_) << error;
        ASSERT_TRUE(fonts_.available(false) && fonts_.available(true)) << "the game's font is not installed";
        septet_test::installMemoryLog(*context_);
        // The screens are built for the output's shape: side by side when it is wide.
        context_->screen().setSize(GetParam().width, GetParam().height);
        context_->setDataFolder(std::make_unique<engine::DataFolder>(data_.path()));
        context_->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
        GameScreens::registerAll(context_->world());
        registerViewLeaderboardTemplate(context_->world());
        registerViewAchievementsTemplate(context_->world());
        registerDialogQuitTemplate(context_->world());
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine::world().tick(1.0f / 60.0f);
    }

    // What a screen may show at some point: every object of it shown.
    static void showEverything(engine::Object& object) {
        object.setActive(true);
        for (const auto& child : object.children()) showEverything(*child);
    }

    void checkLoaded(const std::string& where) {
        for (engine::Object* root : engine::world().roots()) showEverything(*root);
        frames(1);
        const septet_test::LabelCheck check(GetParam().width, GetParam().height, fonts_);
        for (engine::Object* root : engine::world().roots())
            for (const std::string& fault : check.check(*root)) faults_.insert(where + ": " + listEntriesAsOne(fault));
    }

    void open(const std::string& scene) {
        engine::world().loadScene(scene);
        engine::world().applyPendingChanges();
        // Labels are judged as the player reads them, once the screen's
        // entry animations (the finish screen's letters pop in) are over.
        frames(180);
    }

    void setText(const std::string& path, const std::string& text) {
        engine::Object* object = engine::world().findPath(path);
        ASSERT_NE(object, nullptr) << path;
        object->getComponent<engine::Text>()->setText(text);
    }

    void checkLanguage(const std::string& lang) {
        Idioma::saveIdioma(lang);
        GamePref::saveGameMode(GameMode::Predefinit);
        GamePref::saveNivell(0);
        for (const char* scene : screens) {
            open(scene);
            checkLoaded(lang + " " + scene);
        }
        open("LetraGameScene");
        for (const char* tag : verdictTags) {
            setText("Canvas/TextMessage", Idioma::getTextUp(tag));
            checkLoaded(lang + " LetraGameScene message");
        }
        for (const char* tag : toastTags) {
            engine::Object* toast = engine::world().instantiate("CanvasToast");
            ASSERT_NE(toast, nullptr);
            toast->find("Toast/TextToast")->getComponent<engine::Text>()->setText(Idioma::getText(tag));
            checkLoaded(lang + " toast " + tag);
            engine::world().destroy(*toast);
            frames(1);
        }
        checkViews(lang);
        checkDaily(lang);
    }

    // Sets a text, checks the screen, and does so for every text given.
    void checkTexts(const std::string& where, const std::string& path, const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            setText(path, text);
            checkLoaded(where);
        }
    }

    // The daily puzzle's texts, whichever board the language has: every
    // date's short and long forms (the 28th of each month), the headings
    // of today's and of a past puzzle, the rank bar's lines, the archive,
    // the statistics, the menu's card and the daily finish.
    void checkDaily(const std::string& lang) {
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
        checkTexts(lang + " MainScene daily", "Canvas/Daily/TextDate", shortDates);
        checkTexts(lang + " MainScene daily", "Canvas/Daily/TextRank", ranks);
        checkTexts(lang + " MainScene daily", "Canvas/Daily/TextStreak", {Idioma::getText("streak", {{"n", "365"}})});
        checkTexts(lang + " statistics", "Canvas/Dialogs/DialogStats/Body/Card/Week/Day0/TextDate", shortDates);
        open("LetraSelectNivell");
        checkTexts(lang + " archive", "Canvas/Archive/Day0/TextDate", shortDates);
        checkTexts(lang + " archive", "Canvas/Archive/Day0/TextCount", {"88/88"});
        GamePref::saveGameMode(GameMode::Daily);
        open("LetraGameScene");
        checkTexts(lang + " daily board", "Canvas/TextNivell", today);
        checkTexts(lang + " past daily board", "Canvas/TextNivell", past);
        checkTexts(lang + " daily board", "Canvas/RankBar/TextNext", nextRanks);
        checkTexts(lang + " daily board", "Canvas/RankBar/TextRank", ranks);
        checkTexts(lang + " daily board", "Canvas/RankBar/Thresholds/Points8", {"188"});
        checkTexts(lang + " daily board", "Canvas/PanelWords/Content/TextWords",
                   {"\n" + Idioma::getText("bonus_words", {{"n", "88"}}) + ": ABADIA"});
        open("LetraGameFinishScene");
        checkTexts(lang + " daily finish", "Canvas/TextFelicitats", past);
        for (const std::string& date : {std::string("2027-02-28"), std::string("2027-09-28")})
            checkTexts(lang + " daily finish", "Canvas/TextFelicitats",
                       {Idioma::getText("daily_puzzle") + "\n" + DateText::longForm(date)});
        checkTexts(lang + " daily finish", "Canvas/DailyResult/Rank/Value", ranks);
        GamePref::saveGameMode(GameMode::Predefinit);
    }

    // The game service's views, with every row they list.
    void checkViews(const std::string& lang) {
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
        checkLoaded(lang + " game service views and the quit question");
    }

    std::unique_ptr<engine::SdlSystem> sdl_;
    engine::FontCache fonts_;
    engine::ScopedContext context_;
    septet_test::TempFolder data_;
    std::set<std::string> faults_;
};

TEST_P(ScreenLabelsTest, EveryLabelFitsItsBoxInEveryLanguage) {
    for (const char* lang : interfaceLanguages) checkLanguage(lang);
    std::string listed;
    for (const std::string& fault : faults_) listed += "\n  " + fault;
    EXPECT_THAT(faults_, IsEmpty()) << "labels that do not fit at " << GetParam().width << "x" << GetParam().height
                                    << ":" << listed;
}

// A tall phone's 390 x 844 points too: its canvas is taller than laid out;
// and wide windows, where the screens are laid out side by side.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLabelsTest,
                         ::testing::Values(OutputSize{360, 640}, OutputSize{540, 960}, OutputSize{1280, 720},
                                           OutputSize{1920, 1080}, OutputSize{390, 844}),
                         [](const ::testing::TestParamInfo<OutputSize>& size) {
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}  // namespace
