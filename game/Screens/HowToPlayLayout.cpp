/*
 * Builds the "How to play" card: a title, a small picture of the board, three translated rules and
 * an OK button. The dialog's root carries HowToPlay and stays active, while its body starts hidden
 * and is handed to that script together with the place the card is used. OK goes through the
 * layer's back(), the same way out as the back key.
 */
#include "game/Screens/HowToPlayLayout.h"

#include <cmath>
#include <string>

#include "game/Screens/LayoutKit.h"
#include "game/Screens/Palette.h"
#include "game/Scripts/HowToPlay.h"
#include "library/Scripts/Components/DropDownMenu/ButtonDropdown.h"

namespace HowToPlayLayout {

namespace {

constexpr float cardWidth = 920.0f;
constexpr float cardHeight = 1240.0f;
constexpr float tile = 110.0f;
// The distance from the middle tile to the others. Six tiles on a circle are also this far from
// their neighbours, so the gap is 130 - 110 = 20 all round.
constexpr float ring = 130.0f;
// The picture's letters: any seven, the required one in the middle.
constexpr const char* pictureLetters[] = {"A", "R", "T", "S", "E", "L", "I"};

void addBoardPicture(engine::Object& card, float y) {
    engine::Object& board = LayoutKit::place(card.addChild("Board"), 0, y, 3 * ring, 3 * ring);
    for (int i = 0; i < 7; ++i) {
        // Tiles 1 to 6 go clockwise from the top in steps of 60 degrees: tile 1 is at 90 degrees,
        // or (0, 130), and tile 2 at 30, or about (113, 65). Tile 0 ignores the angle and takes
        // the middle.
        const float angle = 3.14159265f / 2.0f - static_cast<float>(i - 1) * 3.14159265f / 3.0f;
        const float x = i == 0 ? 0.0f : ring * std::cos(angle);
        const float ty = i == 0 ? 0.0f : ring * std::sin(angle);
        engine::Object& letter = LayoutKit::panel(board, "Letter" + std::to_string(i), x, ty, tile, tile,
                                                  i == 0 ? Palette::accent : Palette::tile, tile / 2);
        if (i == 0) LayoutKit::markRequired(letter);
        LayoutKit::label(letter, "Text", 0, 0, tile - 10, tile - 10, 56, Palette::ink, pictureLetters[i])
            .getComponent<engine::Text>()
            ->setBold(true);
    }
}

}  // namespace

void build(engine::Object& parent, HowToPlay::Where where) {
    engine::Object& dialog = LayoutKit::stretch(LayoutKit::place(parent.addChild(ButtonDropdown::howToPlayDialog), 0, 0,
                                                                 LayoutKit::canvasWidth, LayoutKit::canvasHeight));
    engine::Layer& layer = LayoutKit::layer(dialog, ButtonDropdown::dialogBody, Palette::panelShade);
    engine::Object& body = layer.gameObject();
    engine::Object& card = LayoutKit::panel(body, "Card", 0, 0, cardWidth, cardHeight, Palette::background, 40);
    const float top = cardHeight / 2;
    LayoutKit::label(card, "Title", 0, top - 90, 860, 100, 64, Palette::ink, "", "how_to_play")
        .getComponent<engine::Text>()
        ->setBold(true);
    // Centred at 240, the picture reaches down to 240 - 130 - 55 = 55, above the first rule's top
    // edge at 30.
    addBoardPicture(card, top - 380);
    // The rules are centred at -30, -160 and -290. Counting starts at 1 because the number is also
    // part of the translation tag.
    for (int i = 1; i <= 3; ++i)
        LayoutKit::label(card, "Rule" + std::to_string(i), 0, top - 520 - static_cast<float>(i) * 130, 840, 120, 44,
                         Palette::ink, "", "how_to_play_" + std::to_string(i));
    engine::Object& ok = LayoutKit::button(card, "ButtonOK", 0, -top + 100, 400, 120, Palette::primary, "OK");
    ok.getComponent<engine::Button>()->onClick().addListener([target = engine::Ref<engine::Layer>(&layer)] {
        if (engine::Layer* l = target.get()) l->back();
    });
    body.setActive(false);
    auto& howTo = dialog.addComponent<HowToPlay>();
    howTo.body = &body;
    howTo.where = where;
}

}  // namespace HowToPlayLayout
