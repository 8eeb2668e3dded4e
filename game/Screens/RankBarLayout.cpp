/*
 * Builds the rank row and the new-rank banner, and hands their images and texts to one RankBar
 * component, which is added first and given each part as it is made. Marks and point labels take
 * their places from the same RankBar::markAt fractions, so they stay in line with each other and
 * with the fill. Everything starts at rest: the bar empty, the pulse off, the banner hidden.
 */
#include "game/Screens/RankBarLayout.h"

#include "game/Screens/LayoutKit.h"
#include "game/Screens/Palette.h"
#include "game/Scripts/Dovuv/CanvasGameLetra.h"
#include "game/Scripts/PopAnimation.h"
#include "game/Scripts/PulseAnimation.h"
#include "game/Scripts/RankBar.h"
#include "game/Scripts/RankLadder.h"

namespace RankBarLayout {

namespace {

// At the left the track, each mark's points under it and over it by
// turns, so that neighbours keep apart; at the right the rank's name over
// what the next rank needs.
constexpr float rowY = 655.0f;
constexpr float rowHeight = 110.0f;
// The name spans y -2 to 54 and the line under it -48 to -4, so they do not touch.
constexpr float lineY = 26.0f;
// A label 44 high then spans 12 to 56, just clear of the track, whose half height is 11.
constexpr float pointsY = 34.0f;
constexpr float trackWidth = 540.0f;
// The track runs from x -490 to 50 and the texts from 60 to 490, both inside the 1000 wide row.
// Widening one means moving the other.
constexpr float trackX = -220.0f;
constexpr float nameX = 275.0f;
constexpr float nameWidth = 430.0f;
constexpr float thresholdWidth = 100.0f;
constexpr int smallText = 36;
constexpr float trackHeight = 22.0f;
constexpr float markSize = 30.0f;

}  // namespace

void build(engine::Object& canvas, CanvasGameLetra& game) {
    engine::Object& row = LayoutKit::top(LayoutKit::place(canvas.addChild("RankBar"), 0, rowY, 1000, rowHeight));
    auto& bar = row.addComponent<RankBar>();
    bar.game = &game;
    // Looked up by name at once, so the canvas's completion bar has to be built before this is
    // called.
    bar.completionBar = canvas.find("Bar");
    engine::Object& track = LayoutKit::panel(row, "Track", trackX, 0, trackWidth, trackHeight, Palette::tile, trackHeight / 2);
    auto* fill = LayoutKit::panel(track, "Fill", 0, 0, trackWidth, trackHeight, Palette::success, trackHeight / 2)
                     .getComponent<engine::Image>();
    // The image keeps the track's full width and the amount decides how much of it is drawn, so an
    // amount and a mark's fraction mean the same place.
    fill->setKind(engine::Image::Kind::Filled);
    fill->setFillAmount(0.0f);
    bar.fill = fill;
    for (int r = 0; r < RankLadder::count; ++r) {
        // Turns a fraction of the track into an offset from its centre: 0 gives -270, 0.5 gives 0
        // and 1 gives 270.
        const float x = (RankBar::markAt(r) - 0.5f) * trackWidth;
        bar.marks.emplace_back(LayoutKit::panel(track, "Mark" + std::to_string(r), x, 0, markSize, markSize,
                                                Palette::softInk, markSize / 2)
                                   .getComponent<engine::Image>());
    }
    // Has the track's centre and width, so the same sum puts each label in line with its mark.
    // Both loops append in rank order, which makes index r the same rank in marks and thresholds.
    engine::Object& legend = LayoutKit::place(row.addChild("Thresholds"), trackX, 0, trackWidth, rowHeight);
    for (int r = 0; r < RankLadder::count; ++r) {
        const float x = (RankBar::markAt(r) - 0.5f) * trackWidth;
        const float y = r % 2 == 0 ? -pointsY : pointsY;
        bar.thresholds.emplace_back(LayoutKit::label(legend, "Points" + std::to_string(r), x, y, thresholdWidth, 44,
                                                     smallText, Palette::softInk)
                                        .getComponent<engine::Text>());
    }
    engine::Object& next = LayoutKit::label(row, "TextNext", nameX, -lineY, nameWidth, 44, smallText, Palette::softInk);
    next.getComponent<engine::Text>()->setAlignment(engine::TextAlign::Right);
    bar.textNext = next.getComponent<engine::Text>();
    engine::Object& name = LayoutKit::label(row, "TextRank", nameX, lineY, nameWidth, 56, 40, Palette::successDark);
    name.getComponent<engine::Text>()->setBold(true);
    name.getComponent<engine::Text>()->setAlignment(engine::TextAlign::Right);
    name.addComponent<PulseAnimation>().setEnabled(false);
    bar.textRank = name.getComponent<engine::Text>();

    // In the gap between the word field and the found-words panel, which
    // it must not cover.
    engine::Object& banner = LayoutKit::panel(canvas, "RankBanner", 0, 250, 820, 90, Palette::success, 45);
    engine::Object& text = LayoutKit::label(banner, "Text", 0, 0, 780, 80, 48, engine::Color::white());
    text.getComponent<engine::Text>()->setBold(true);
    auto& pop = banner.addComponent<PopAnimation>();
    pop.duration = 0.6f;
    pop.peak = 1.2f;
    // Hidden last, once its text and animation are in place.
    banner.setActive(false);
    bar.banner = &banner;
    bar.textBanner = text.getComponent<engine::Text>();
}

}  // namespace RankBarLayout
