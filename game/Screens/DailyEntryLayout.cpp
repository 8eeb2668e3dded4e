/*
 * Builds the daily puzzle's objects and wires them to the scripts that run them. The card for
 * today can stand alone under a parent, while build puts it above the archive row and ties both to
 * the top of the screen. The widgets are created with empty or zero values and handed to
 * DailyEntry and DailyArchive through their fields, so the scripts need not look them up by path.
 * Taps travel back through an engine::Ref, and a listener does nothing when its Ref yields null.
 */
#include "game/Screens/DailyEntryLayout.h"

#include "game/Screens/LayoutKit.h"
#include "game/Screens/Palette.h"
#include "game/Scripts/DailyArchive.h"
#include "game/Scripts/DailyEntry.h"
#include "library/Scripts/ColorUtil.h"

namespace DailyEntryLayout {

namespace {

constexpr float width = 1000.0f;
constexpr float entryHeight = 190.0f;
constexpr float dayWidth = 132.0f;
// Ten units more than dayWidth, which is the gap between neighbours. Seven days span 6 * 142 + 132
// = 984 units, inside the row's 1000.
constexpr float dayStep = 142.0f;
constexpr float dayHeight = 140.0f;

engine::Text& textOf(engine::Object& object) { return *object.getComponent<engine::Text>(); }

}  // namespace

// Leaves the card's anchor alone, so the caller decides how it moves on a taller screen; build
// wraps the result in LayoutKit::top.
engine::Object& addToday(engine::Object& parent, float x, float y) {
    engine::Object& card = LayoutKit::place(parent.addChild("Daily"), x, y, width, entryHeight);
    auto& image = card.addComponent<engine::Image>();
    image.setCornerRadius(36);
    image.setOutline(Palette::outline, Palette::outlineWidth);
    auto& button = card.addComponent<engine::Button>();
    LayoutKit::focusFirst(card);
    ColorUtil::setColorToButton(engine::Color::white(), button);
    auto& entry = card.addComponent<DailyEntry>();
    engine::Ref<DailyEntry> self(&entry);
    button.onClick().addListener([self] {
        if (DailyEntry* e = self.get()) e->onClickButton();
    });
    engine::Text& title = textOf(LayoutKit::label(card, "Title", -190, 45, 580, 64, 48, Palette::ink, "", "daily_puzzle"));
    title.setBold(true);
    title.setAlignment(engine::TextAlign::Left);
    entry.textDate = &textOf(LayoutKit::label(card, "TextDate", -330, -20, 300, 56, 40, Palette::softInk));
    entry.textDate->setAlignment(engine::TextAlign::Left);
    entry.textCount = &textOf(LayoutKit::label(card, "TextCount", 320, 45, 320, 64, 44, Palette::ink));
    entry.textCount->setAlignment(engine::TextAlign::Right);
    entry.textRank = &textOf(LayoutKit::label(card, "TextRank", 320, -20, 320, 56, 40, Palette::successDark));
    entry.textRank->setAlignment(engine::TextAlign::Right);
    entry.textRank->setBold(true);
    entry.textStreak = &textOf(LayoutKit::label(card, "TextStreak", 0, -20, 300, 56, 36, Palette::softInk));
    engine::Object& bar = LayoutKit::panel(card, "Bar", 0, -70, 920, 20, Palette::tile, 10);
    // The fill has the bar's full size, and progress shows through the fill amount instead of the
    // width. It starts at 0, so the bar is empty until a value is set.
    auto* fill = LayoutKit::panel(bar, "Fill", 0, 0, 920, 20, Palette::success, 10).getComponent<engine::Image>();
    fill->setKind(engine::Image::Kind::Filled);
    fill->setFillAmount(0.0f);
    entry.imageProgress = fill;
    return card;
}

namespace {

void addArchive(engine::Object& canvas) {
    // Ten units below the card: 800 - 190 - 10 = 600. With bottom at 410 the row is 190 high and
    // centred at 505.
    const float rowTop = top - entryHeight - 10;
    engine::Object& row =
        LayoutKit::top(LayoutKit::place(canvas.addChild("Archive"), 0, (rowTop + bottom) / 2, width, rowTop - bottom));
    auto& archive = row.addComponent<DailyArchive>();
    // Here 95: the title covers 49 to 95 and the days -95 to 45, which leaves 4 units between
    // them.
    const float half = (rowTop - bottom) / 2;
    textOf(LayoutKit::label(row, "Title", 0, half - 23, width, 46, 36, Palette::softInk, "", "daily_archive"));
    // Day i is offset by i - days / 2 steps, so seven days run from -426 to 426. The division is
    // on integers, so the row is centred just for an odd number of days.
    for (int i = 0; i < DailyArchive::days; ++i) {
        // Yesterday at the left, as the statistics list it first.
        const float x = dayStep * static_cast<float>(i - DailyArchive::days / 2);
        engine::Object& day = LayoutKit::button(row, "Day" + std::to_string(i), x, -half + dayHeight / 2, dayWidth,
                                                dayHeight, Palette::tile, "", 32, Palette::ink);
        // The three lists grow together, so index i means the same day in each of them and in
        // openDay(i).
        archive.buttons.emplace_back(day.getComponent<engine::Button>());
        // The date covers -26 to 70 and the count -70 to -26, so together they fill the 140 units
        // of the day without overlapping.
        archive.textDates.emplace_back(&textOf(LayoutKit::label(day, "TextDate", 0, 22, dayWidth - 8, 96, 36, Palette::ink)));
        archive.textCounts.emplace_back(&textOf(LayoutKit::label(day, "TextCount", 0, -48, dayWidth, 44, 36, Palette::softInk)));
        engine::Ref<DailyArchive> ref(&archive);
        day.getComponent<engine::Button>()->onClick().addListener([ref, i] {
            if (DailyArchive* a = ref.get()) a->openDay(i);
        });
    }
}

}  // namespace

void build(engine::Object& canvas) {
    LayoutKit::top(addToday(canvas, 0, top - entryHeight / 2));
    addArchive(canvas);
}

}  // namespace DailyEntryLayout
