// "LetraGameFinishScene", the finish screen. Paths:
//   Canvas                              CanvasFinishLetra, its AudioSource, BackButton (back opens "LetraSelectNivell")
//   Canvas/Coins/TextCoins              the coin balance
//   Canvas/TrumpetLeft                  the first trumpet, shown by the fanfare
//   Canvas/TrumpetMirror/TrumpetRight   the second, mirrored by its holder
//   Canvas/TextFelicitats               the congratulation with the word count
//   Canvas/Letters/Letter0..6           the level's letters, Letter0 the required one; they pop in one
//                                       after another (PopAnimation), the congratulation first
//   Canvas/Score/Label, Canvas/Score/TextScore
//                                       the level's score
//   Canvas/ButtonNextLevel              the next predefined level not completed (hidden when none,
//                                       and after a daily puzzle)
//   Canvas/DailyResult                  after a daily puzzle: Rank, Words, Bonus and Streak, each a
//                                       Label over its Value
//   Canvas/ButtonShare                  shares the game
//   Canvas/ButtonLeaderBoard            the leaderboard (signs in first when signed out)
//   Canvas/ButtonAchievements           the achievements (likewise)
//   Canvas/ButtonLevels                 back to level selection
// The fanfare starts when the screen does (ScreenSetUp on Canvas).

#include "game/Screens/LetraGameFinishSceneLayout.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "game/Screens/LayoutKit.h"
#include "game/Screens/LetraGameFinishSceneWideLayout.h"
#include "game/Screens/Palette.h"
#include "game/Screens/ScreenSetUp.h"
#include "game/Screens/WideLayout.h"
#include "game/Scripts/Dovuv/CanvasFinishLetra.h"
#include "game/Scripts/PopAnimation.h"
#include "game/Scripts/PulseAnimation.h"
#include "library/Scripts/BackButton.h"
#include "library/Scripts/Coins/CoinsHelper.h"

namespace LetraGameFinishSceneLayout {

namespace {

constexpr int boardLetters = 7;

constexpr float letterPopDelay = 0.3f;
constexpr float letterPopStep = 0.09f;

void addLetters(engine::Object& canvas, CanvasFinishLetra& finish) {
    engine::Object& letters = LayoutKit::place(canvas.addChild("Letters"), 0, 60, 980, 140);
    for (int i = 0; i < boardLetters; ++i) {
        const bool required = i == 0;
        engine::Object& tile = LayoutKit::panel(letters, "Letter" + std::to_string(i), (i - 3) * 140.0f, 0, 124, 124,
                                                required ? Palette::accent : Palette::tile, 30);
        if (required) LayoutKit::markRequired(tile);
        engine::Object& label = LayoutKit::label(tile, "Text", 0, 0, 124, 124, 72, Palette::ink);
        label.getComponent<engine::Text>()->setBold(required);
        finish.textsLletra.emplace_back(label.getComponent<engine::Text>());
        // A wave of letters under the trumpets.
        auto& pop = tile.addComponent<PopAnimation>();
        pop.delay = letterPopDelay + letterPopStep * static_cast<float>(i);
        pop.from = 0.0f;
        pop.peak = 1.35f;
    }
}

// A trumpet picture, hidden until the fanfare, with its swelling animation.
engine::Object& addTrumpet(engine::Object& parent, const std::string& name, float x, float y) {
    engine::Object& trumpet = LayoutKit::panel(parent, name, x, y, 340, 170, engine::Color::white());
    trumpet.getComponent<engine::Image>()->setSprite("trumpet");
    trumpet.addComponent<PulseAnimation>();
    trumpet.setActive(false);
    return trumpet;
}

void addTrumpets(engine::Object& canvas, CanvasFinishLetra& finish) {
    finish.trumpet1 = &addTrumpet(canvas, "TrumpetLeft", -300, 560);
    // The holder turns the picture around, so the fanfare can put the
    // trumpet's own scale back to 1 without undoing the mirror.
    engine::Object& mirror = LayoutKit::place(canvas.addChild("TrumpetMirror"), 300, 560, 340, 170);
    mirror.transform().localScale.x = -1.0f;
    finish.trumpet2 = &addTrumpet(mirror, "TrumpetRight", 0, 0);
    finish.trumpet = engine::ctx().audio().clip("trumpet");
}

void addCoinMeter(engine::Object& canvas, CanvasFinishLetra& finish) {
    engine::Object& meter = LayoutKit::top(LayoutKit::panel(canvas, "Coins", 330, 860, 340, 110, Palette::tile, 55));
    LayoutKit::panel(meter, "ImageCoin", -110, 0, 80, 80, engine::Color::white(), 40)
        .getComponent<engine::Image>()
        ->setSprite("coin");
    engine::Object& text = LayoutKit::label(meter, "TextCoins", 40, 0, 200, 100, 52, Palette::ink, "0");
    finish.textCoins = text.getComponent<engine::Text>();
    meter.addComponent<CoinsHelper>().TextCoins = finish.textCoins;
}

void addScore(engine::Object& canvas, CanvasFinishLetra& finish) {
    engine::Object& score = LayoutKit::place(canvas.addChild("Score"), 0, -90, 600, 130);
    LayoutKit::label(score, "Label", 0, 35, 600, 50, 36, Palette::softInk, "", "score");
    engine::Object& number = LayoutKit::label(score, "TextScore", 0, -25, 600, 80, 68, Palette::ink, "0");
    number.getComponent<engine::Text>()->setBold(true);
    finish.textScore = number.getComponent<engine::Text>();
}

// The daily puzzle's result where the next level's button stands: two
// rows of two, each a label over its value.
void addDailyResult(engine::Object& canvas, CanvasFinishLetra& finish) {
    engine::Object& result = LayoutKit::place(canvas.addChild("DailyResult"), 0, -280, 1000, 220);
    struct Cell {
        const char* name;
        const char* tag;
        float x, y;
        engine::Ref<engine::Text> CanvasFinishLetra::*field;
    };
    const Cell cells[] = {
        {"Rank", "rank", -250, 55, &CanvasFinishLetra::textRank},
        {"Words", "found_words", 250, 55, &CanvasFinishLetra::textWords},
        {"Bonus", "bonus", -250, -55, &CanvasFinishLetra::textBonus},
        {"Streak", "stats_streak", 250, -55, &CanvasFinishLetra::textStreak},
    };
    for (const Cell& c : cells) {
        engine::Object& cell = LayoutKit::place(result.addChild(c.name), c.x, c.y, 480, 110);
        LayoutKit::label(cell, "Label", 0, 30, 480, 46, 36, Palette::softInk, "", c.tag);
        engine::Object& value = LayoutKit::label(cell, "Value", 0, -22, 480, 60, 48, Palette::ink, "0");
        value.getComponent<engine::Text>()->setBold(true);
        finish.*c.field = value.getComponent<engine::Text>();
    }
    result.setActive(false);
    finish.dailyResult = &result;
}

void bind(engine::Object& button, engine::Ref<CanvasFinishLetra> finish, void (CanvasFinishLetra::*action)()) {
    button.getComponent<engine::Button>()->onClick().addListener([finish, action] {
        if (CanvasFinishLetra* screen = finish.get()) (screen->*action)();
    });
}

void addButtons(engine::Object& canvas, CanvasFinishLetra& finish, BackButton& back) {
    engine::Object& next =
        LayoutKit::focusFirst(LayoutKit::button(canvas, "ButtonNextLevel", 0, -290, 640, 150, Palette::accent,
                                                "next_level", 60, Palette::ink));
    bind(next, &finish, &CanvasFinishLetra::openNextLevel);
    finish.buttonNextLevel = next.getComponent<engine::Button>();
    bind(LayoutKit::button(canvas, "ButtonShare", 0, -460, 640, 120, Palette::primary, "share", 52), &finish,
         &CanvasFinishLetra::sharePoints);
    bind(LayoutKit::button(canvas, "ButtonLeaderBoard", -240, -610, 460, 120, Palette::primary, "leaderboard", 44),
         &finish, &CanvasFinishLetra::openLeaderBoard);
    bind(LayoutKit::button(canvas, "ButtonAchievements", 240, -610, 460, 120, Palette::primary, "achievements", 44),
         &finish, &CanvasFinishLetra::openAchivements);
    engine::Object& levels =
        LayoutKit::bottom(LayoutKit::button(canvas, "ButtonLevels", 0, -790, 640, 130, Palette::tile, "levels", 56, Palette::ink));
    back.ButtonBack = levels.getComponent<engine::Button>();
}

}  // namespace

std::vector<std::unique_ptr<engine::Object>> build() {
    auto canvas = LayoutKit::canvas("Canvas");
    auto& finish = canvas->addComponent<CanvasFinishLetra>();
    canvas->addComponent<engine::AudioSource>();
    auto& back = canvas->addComponent<BackButton>();
    back.scene = "LetraSelectNivell";
    engine::Ref<CanvasFinishLetra> self(&finish);
    canvas->addComponent<ScreenSetUp>().onStartScreen().addListener([self] {
        if (CanvasFinishLetra* screen = self.get()) screen->startRoutine(screen->hiHaHagutRecord());
    });

    LayoutKit::stretch(LayoutKit::panel(*canvas, "Background", 0, 0, LayoutKit::canvasWidth, LayoutKit::canvasHeight,
                                         Palette::background));
    addCoinMeter(*canvas, finish);
    addTrumpets(*canvas, finish);
    engine::Object& congratulation = LayoutKit::label(*canvas, "TextFelicitats", 0, 300, 1000, 280, 64, Palette::ink);
    finish.textFelicitats = congratulation.getComponent<engine::Text>();
    auto& titlePop = congratulation.addComponent<PopAnimation>();
    titlePop.duration = 0.5f;
    titlePop.from = 0.6f;
    titlePop.peak = 1.1f;
    addLetters(*canvas, finish);
    addScore(*canvas, finish);
    addDailyResult(*canvas, finish);
    addButtons(*canvas, finish, back);
    if (WideLayout::active()) LetraGameFinishSceneWideLayout::arrange(*canvas);

    std::vector<std::unique_ptr<engine::Object>> roots;
    roots.push_back(std::move(canvas));
    return roots;
}

}  // namespace LetraGameFinishSceneLayout
