/*
 * Builds the round statistics button and the hidden dialog it opens. The two are made in separate
 * calls: the button returned by addButton is passed to build, which binds its click to show Body.
 * The card's changing texts are handed to the StatsView on Body; here they hold just placeholders.
 * Places on the card are counted down from its top edge.
 */
#include "game/Screens/StatsLayout.h"

#include "game/Screens/LayoutKit.h"
#include "game/Screens/Palette.h"
#include "game/Scripts/StatsView.h"

namespace StatsLayout {

namespace {

constexpr float cardWidth = 960.0f;
constexpr float cardHeight = 1460.0f;
constexpr float rowHeight = 78.0f;

// The object must carry a Text, as the pointer is followed without a check.
engine::Text& textOf(engine::Object& object) { return *object.getComponent<engine::Text>(); }

// A line of the card: the label at the left, the value at the right.
engine::Text& addNumber(engine::Object& card, const std::string& name, float y, const std::string& tag) {
    // The label ends at x 210 and the value starts at 230, so a long translation has 640 units
    // before it reaches the number.
    engine::Object& row = LayoutKit::place(card.addChild(name), 0, y, 860, rowHeight);
    textOf(LayoutKit::label(row, "Label", -110, 0, 640, rowHeight, 44, Palette::ink, "", tag)).setAlignment(engine::TextAlign::Left);
    engine::Text& value = textOf(LayoutKit::label(row, "Value", 330, 0, 200, rowHeight, 56, Palette::ink, "0"));
    value.setAlignment(engine::TextAlign::Right);
    value.setBold(true);
    return value;
}

void addWeek(engine::Object& card, StatsView& view, float top) {
    LayoutKit::label(card, "WeekTitle", 0, top, 860, 60, 40, Palette::softInk, "", "daily_archive");
    // `top` is the title's centre; the rows begin 40 below it. The product is a float before it is
    // halved, so an odd number of days keeps its half row.
    engine::Object& week = LayoutKit::place(card.addChild("Week"), 0, top - 40 - rowHeight * StatsView::days / 2, 860,
                                            rowHeight * StatsView::days);
    for (int i = 0; i < StatsView::days; ++i) {
        // Centres the rows about the middle of Week. With 7 days the first lies at 78 * 3 = 234
        // and the last at -234.
        const float y = rowHeight * (StatsView::days / 2.0f - 0.5f - static_cast<float>(i));
        engine::Object& day = LayoutKit::panel(week, "Day" + std::to_string(i), 0, y, 860, rowHeight - 8,
                                               i % 2 == 0 ? Palette::tile : Palette::background, 16);
        engine::Text& date = textOf(LayoutKit::label(day, "TextDate", -300, 0, 220, rowHeight - 8, 40, Palette::softInk));
        engine::Text& rank = textOf(LayoutKit::label(day, "TextRank", 110, 0, 580, rowHeight - 8, 40, Palette::successDark));
        rank.setAlignment(engine::TextAlign::Right);
        rank.setBold(true);
        // Both lists grow in the same step, so one index means the same row in each.
        view.textDays.emplace_back(&date);
        view.textRanks.emplace_back(&rank);
    }
}

}  // namespace

engine::Object& addButton(engine::Object& canvas) {
    // A round button in the top row with a small bar chart, as the sound
    // switch has its loudspeaker: no label to fit in ten languages.
    engine::Object& button = LayoutKit::top(LayoutKit::button(canvas, "ButtonStats", -120, 860, 110, 110, Palette::tile, ""));
    LayoutKit::spoken(button, "statistics");
    // Half of the button's 110, which makes it a circle.
    button.getComponent<engine::Image>()->setCornerRadius(55);
    engine::Object& chart = LayoutKit::place(button.addChild("Chart"), 0, 0, 60, 56);
    // Subtracting 28, half the chart's height, stands the bars on one base line: the 26 high bar
    // is centred at -15 and the 52 high one at -2, and both start at -28.
    const float heights[] = {26, 52, 38};
    for (int i = 0; i < 3; ++i)
        LayoutKit::panel(chart, "Bar" + std::to_string(i), static_cast<float>(i - 1) * 22, heights[i] / 2 - 28, 16,
                         heights[i], Palette::ink, 3);
    return button;
}

void build(engine::Object& button, engine::Object& dialogs) {
    engine::Object& root = LayoutKit::stretch(
        LayoutKit::place(dialogs.addChild("DialogStats"), 0, 0, LayoutKit::canvasWidth, LayoutKit::canvasHeight));
    engine::Object& body = LayoutKit::layer(root, "Body", Palette::panelShade).gameObject();
    // Added before its texts exist; its pointers are all set by the time build returns.
    auto& view = body.addComponent<StatsView>();
    engine::Object& card = LayoutKit::panel(body, "Card", 0, 0, cardWidth, cardHeight, Palette::background, 40);
    const float top = cardHeight / 2;
    textOf(LayoutKit::label(card, "Title", 0, top - 80, 860, 90, 60, Palette::ink, "", "statistics")).setBold(true);
    view.textLanguage = &textOf(LayoutKit::label(card, "TextLanguage", 0, top - 160, 860, 60, 44, Palette::softInk));
    view.textPlayed = &addNumber(card, "Played", top - 260, "stats_played");
    view.textStreak = &addNumber(card, "Streak", top - 260 - rowHeight, "stats_streak");
    view.textBest = &addNumber(card, "Best", top - 260 - 2 * rowHeight, "stats_best");
    // With the top edge at 730 the week's title lies at 196, and seven rows reach from 156 down to
    // -390, clear of the close button, whose top is at -585.
    addWeek(card, view, top - 260 - 3 * rowHeight - 40);
    engine::Object& close = LayoutKit::button(card, "ButtonClose", 0, -top + 90, 420, 110, Palette::primary, "close", 48);
    engine::Ref<engine::Object> shown(&body);
    close.getComponent<engine::Button>()->onClick().addListener([shown] {
        if (engine::Object* b = shown.get()) b->setActive(false);
    });
    body.setActive(false);

    // The button is outside the dialog and may outlast it, so this listener too checks the Ref
    // before use.
    button.getComponent<engine::Button>()->onClick().addListener([shown] {
        if (engine::Object* b = shown.get()) b->setActive(true);
    });
}

}  // namespace StatsLayout
