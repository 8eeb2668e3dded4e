#include "game/Screens/MainSceneWideLayout.h"

#include "game/Screens/WideLayout.h"
#include "library/Scripts/Util.h"

namespace MainSceneWideLayout {

namespace {
using WideLayout::leftX;
using WideLayout::rightX;
constexpr float topRow = 860.0f;
}  // namespace

void arrange(engine::Object& canvas) {
    // The top row, spread to the corners: menu, sound and statistics at
    // the left, the rewarded video and the coins at the right.
    WideLayout::move(canvas, "SideMenu", WideLayout::leftEdge(120), topRow);
    WideLayout::move(canvas, "ButtonSound", WideLayout::leftEdge(270), topRow);
    WideLayout::move(canvas, "ButtonStats", WideLayout::leftEdge(420), topRow);
    const float coinsShift = WideLayout::rightEdge(230) - WideLayout::part(canvas, "Coins").transform().localPosition.x;
    for (const char* part : {"Coins", "DailyCoins", "ButtonRewardedVideo"}) WideLayout::shift(canvas, part, coinsShift, 0);

    WideLayout::move(canvas, "Title", leftX, 120);
    WideLayout::scale(canvas, "Title", 1.5f);
    WideLayout::move(canvas, "Subtitle", leftX, -100);
    WideLayout::scale(canvas, "Subtitle", 1.25f);

    // The buttons a little larger, beside the title.
    WideLayout::move(canvas, "ButtonPlay", rightX, 220);
    WideLayout::move(canvas, "ButtonLanguage", rightX, 20);
    WideLayout::move(canvas, "PlayServices", rightX, -200);
    WideLayout::move(canvas, "Daily", rightX, -540);
    for (const char* part : {"ButtonPlay", "ButtonLanguage", "PlayServices", "Daily"}) WideLayout::scale(canvas, part, 1.25f);
    // Toasts under the subtitle, clear of the buttons and of the banner.
    WideLayout::move(canvas, Util::toastPlace, leftX, -500);
}

}  // namespace MainSceneWideLayout
