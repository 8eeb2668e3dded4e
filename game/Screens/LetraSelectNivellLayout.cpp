// "LetraSelectNivell", level selection. Paths:
//   Canvas                                   NivellsScene, BackButton (back opens "MainScene")
//   Canvas/ButtonBack                        back to the menu
//   Canvas/Title                             "levels"
//   Canvas/Daily, Canvas/Archive             today's puzzle and the last seven days (DailyEntryLayout.h)
//   Canvas/RandomLevel                       the random-level entry (NivellPrefab); a tap plays it
//   Canvas/RandomLevel/Letters/Letter0..6    its letters, Letter0 the required one
//   Canvas/RandomLevel/TextPercentatge       "found / total"
//   Canvas/RandomLevel/Bar/Fill              its progress bar (fill amount)
//   Canvas/RandomLevel/TextUnavailable       "not ready yet", shown in place of the letters when no random
//                                            level could be made
//   Canvas/RandomLevel/ButtonNew             "New game": draws a new random level and plays it
//   Canvas/RandomLevel/ButtonReplace         "Change letters": draws a new random level and shows it here
//   Canvas/ConfirmDraw                       asks before a draw puts found words out of reach (hidden)
//   Canvas/ConfirmDraw/Dialog/Text           the question
//   Canvas/ConfirmDraw/Dialog/ButtonYes      draws
//   Canvas/ConfirmDraw/Dialog/ButtonNo       keeps the current random level
//   Canvas/Levels                            the scrolling list (ScrollRect)
//   Canvas/Levels/Content                    its content, as tall as the entries
//   Canvas/Levels/Content/LevelN             predefined level N (0-based, shown as N + 1); a tap plays it
//   Canvas/Levels/Content/LevelN/TextNivell       its number
//   Canvas/Levels/Content/LevelN/Letters/Letter0..6
//   Canvas/Levels/Content/LevelN/TextPercentatge  "found / total"
//   Canvas/Levels/Content/LevelN/Bar/Fill         its progress bar (fill amount)
//   Canvas/Levels/TextNoLevels               says the language has no levels of its own (shown only then)

#include "game/Screens/LetraSelectNivellLayout.h"

#include "engine/ui/ScrollRect.h"
#include "game/Screens/DailyEntryLayout.h"
#include "game/Screens/LayoutKit.h"
#include "game/Screens/LetraSelectNivellWideLayout.h"
#include "game/Screens/Palette.h"
#include "game/Screens/WideLayout.h"
#include "game/Scripts/NivellPrefab.h"
#include "game/Scripts/NivellsScene.h"
#include "library/Scripts/BackButton.h"
#include "library/Scripts/ColorUtil.h"

namespace LetraSelectNivellLayout {

namespace {

constexpr float entryWidth = 1000.0f;
constexpr float entryHeight = 200.0f;
constexpr float entryGap = 24.0f;
constexpr int boardLetters = 7;

struct LetterRow {
    float x, y, tile, step;
    int fontSize;
};

// Seven letter tiles; the required letter's tile stands out in the accent colour.
std::vector<engine::Ref<engine::Text>> addLetters(engine::Object& parent, const LetterRow& row) {
    engine::Object& letters =
        LayoutKit::place(parent.addChild("Letters"), row.x, row.y, row.step * boardLetters, row.tile);
    std::vector<engine::Ref<engine::Text>> texts;
    for (int j = 0; j < boardLetters; ++j) {
        const bool required = j == 0;
        engine::Object& tile = LayoutKit::panel(letters, "Letter" + std::to_string(j), (j - 3) * row.step, 0, row.tile,
                                                row.tile, required ? Palette::accent : Palette::tile, row.tile / 4);
        if (required) LayoutKit::markRequired(tile);
        engine::Object& label = LayoutKit::label(tile, "Text", 0, 0, row.tile, row.tile, row.fontSize, Palette::ink);
        label.getComponent<engine::Text>()->setBold(required);
        texts.emplace_back(label.getComponent<engine::Text>());
    }
    return texts;
}

engine::Image* addBar(engine::Object& parent, float x, float y, float width, float height) {
    engine::Object& bar = LayoutKit::panel(parent, "Bar", x, y, width, height, Palette::tile, height / 2);
    auto* fill =
        LayoutKit::panel(bar, "Fill", 0, 0, width, height, Palette::success, height / 2).getComponent<engine::Image>();
    fill->setKind(engine::Image::Kind::Filled);
    fill->setFillAmount(0.0f);
    return fill;
}

// A pressable card carrying a NivellPrefab whose tap opens its level.
NivellPrefab& makeCard(engine::Object& card) {
    auto& image = card.addComponent<engine::Image>();
    image.setCornerRadius(36);
    image.setOutline(Palette::outline, Palette::outlineWidth);
    auto& button = card.addComponent<engine::Button>();
    ColorUtil::setColorToButton(engine::Color::white(), button);
    auto& prefab = card.addComponent<NivellPrefab>();
    engine::Ref<NivellPrefab> self(&prefab);
    button.onClick().addListener([self] {
        if (NivellPrefab* entry = self.get()) entry->onClickButton();
    });
    return prefab;
}

void bindButton(engine::Object& object, engine::Ref<NivellPrefab> entry, void (NivellPrefab::*action)()) {
    object.getComponent<engine::Button>()->onClick().addListener([entry, action] {
        if (NivellPrefab* prefab = entry.get()) (prefab->*action)();
    });
}

NivellPrefab& addRandomLevel(engine::Object& canvas) {
    engine::Object& card = LayoutKit::top(LayoutKit::place(canvas.addChild("RandomLevel"), 0, 245, entryWidth, 330));
    NivellPrefab& prefab = makeCard(card);
    prefab.gameMode = GameMode::Random;
    LayoutKit::label(card, "Title", 0, 120, 900, 70, 48, Palette::ink, "", "random_level")
        .getComponent<engine::Text>()
        ->setBold(true);
    prefab.textLletres = addLetters(card, {-90, 30, 96, 108, 56});
    prefab.letters = card.find("Letters");
    prefab.textPercentatge = LayoutKit::label(card, "TextPercentatge", 390, 30, 180, 80, 44, Palette::ink, "0 / 0")
                                 .getComponent<engine::Text>();
    prefab.imagePercentatge = addBar(card, 0, -45, 900, 24);
    engine::Object& unavailable = LayoutKit::label(card, "TextUnavailable", 0, 30, 900, 90, 44, Palette::softInk);
    unavailable.setActive(false);
    prefab.textUnavailable = unavailable.getComponent<engine::Text>();
    engine::Object& drawNew =
        LayoutKit::button(card, "ButtonNew", -245, -115, 470, 90, Palette::primary, "new_game", 42);
    engine::Object& replace =
        LayoutKit::button(card, "ButtonReplace", 245, -115, 470, 90, Palette::primary, "change_letters", 42);
    bindButton(drawNew, &prefab, &NivellPrefab::jugarNouNivellRandom);
    bindButton(replace, &prefab, &NivellPrefab::newNivellRandom);
    return prefab;
}

// The question before a draw: a shade over the screen that takes every
// tap, and a card with the question and its two answers.
void addConfirmDraw(engine::Object& canvas, NivellPrefab& random) {
    engine::Layer& layer = LayoutKit::layer(canvas, "ConfirmDraw", Palette::panelShade);
    engine::Object& shade = layer.gameObject();
    engine::Object& dialog = LayoutKit::panel(shade, "Dialog", 0, 100, 920, 560, Palette::background, 40);
    LayoutKit::label(dialog, "Text", 0, 90, 820, 300, 50, Palette::ink, "", "replace_confirm");
    engine::Object& yes = LayoutKit::button(dialog, "ButtonYes", -210, -170, 380, 120, Palette::primary, "change_letters", 42);
    engine::Object& no = LayoutKit::button(dialog, "ButtonNo", 210, -170, 380, 120, Palette::tile, "keep_level", 42, Palette::ink);
    bindButton(yes, &random, &NivellPrefab::confirmDraw);
    bindButton(no, &random, &NivellPrefab::cancelDraw);
    // Back answers "keep the level".
    layer.onBack = [target = engine::Ref<NivellPrefab>(&random)] {
        if (NivellPrefab* r = target.get()) r->cancelDraw();
    };
    shade.setActive(false);
    random.dialogConfirm = &shade;
}

engine::ScrollRect& addLevelList(engine::Object& canvas) {
    // Its top under the random level's card, its bottom at the screen's: a
    // taller screen shows more levels.
    engine::Object& area = LayoutKit::stretch(LayoutKit::place(canvas.addChild("Levels"), 0, -430, entryWidth, 1020));
    engine::Object& content = LayoutKit::place(area.addChild("Content"), 0, 0, entryWidth, 0);
    auto& scroll = area.addComponent<engine::ScrollRect>();
    scroll.setContent(&content);
    return scroll;
}

}  // namespace

std::unique_ptr<engine::Object> buildEntry() {
    auto card = std::make_unique<engine::Object>(entryTemplate);
    LayoutKit::place(*card, 0, 0, entryWidth, entryHeight);
    NivellPrefab& prefab = makeCard(*card);
    LayoutKit::label(*card, "LabelNivell", -415, 50, 160, 50, 36, Palette::softInk, "", "level");
    engine::Object& number = LayoutKit::label(*card, "TextNivell", -415, -20, 160, 90, 64, Palette::ink);
    number.getComponent<engine::Text>()->setBold(true);
    prefab.textNivell = number.getComponent<engine::Text>();
    prefab.textLletres = addLetters(*card, {0, 30, 84, 96, 48});
    prefab.textPercentatge =
        LayoutKit::label(*card, "TextPercentatge", 410, 30, 160, 70, 40, Palette::ink).getComponent<engine::Text>();
    prefab.imagePercentatge = addBar(*card, 70, -60, 820, 26);
    return card;
}

std::vector<std::unique_ptr<engine::Object>> build() {
    auto canvas = LayoutKit::canvas("Canvas");
    auto& scene = canvas->addComponent<NivellsScene>();
    auto& back = canvas->addComponent<BackButton>();

    LayoutKit::stretch(LayoutKit::panel(*canvas, "Background", 0, 0, LayoutKit::canvasWidth, LayoutKit::canvasHeight,
                                         Palette::background));
    engine::Object& backButton =
        LayoutKit::top(LayoutKit::button(*canvas, "ButtonBack", -400, 860, 220, 100, Palette::tile, "back", 44, Palette::ink));
    back.ButtonBack = backButton.getComponent<engine::Button>();
    LayoutKit::top(LayoutKit::label(*canvas, "Title", 90, 860, 560, 110, 72, Palette::ink, "", "levels"))
        .getComponent<engine::Text>()
        ->setBold(true);

    DailyEntryLayout::build(*canvas);
    NivellPrefab& random = addRandomLevel(*canvas);
    scene.nivellRandom = &random;
    engine::ScrollRect& list = addLevelList(*canvas);
    scene.scrollNivells = &list;
    scene.canvasNivells = list.content();
    scene.prefabNivell = entryTemplate;
    scene.alturaNivell = entryHeight + entryGap;
    engine::Object& noLevels = LayoutKit::label(list.gameObject(), "TextNoLevels", 0, 400, entryWidth, 300, 48,
                                                Palette::softInk, "", "no_levels_language");
    noLevels.setActive(false);
    scene.textNoNivells = &noLevels;
    // Last, so that it lies over everything.
    addConfirmDraw(*canvas, random);
    if (WideLayout::active()) LetraSelectNivellWideLayout::arrange(*canvas);

    std::vector<std::unique_ptr<engine::Object>> roots;
    roots.push_back(std::move(canvas));
    return roots;
}

}  // namespace LetraSelectNivellLayout
