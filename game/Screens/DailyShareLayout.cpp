#include "game/Screens/DailyShareLayout.h"

#include "game/Screens/LayoutKit.h"
#include "game/Screens/Palette.h"
#include "game/Scripts/DailyShare.h"

namespace DailyShareLayout {

void build(engine::Object& canvas) {
    // Round, with an arrow out for a picture, like the hint grid's button
    // on the other side of the board.
    engine::Object& button = LayoutKit::button(canvas, "ButtonShare", 420, -60, 130, 130, Palette::tile, "");
    LayoutKit::spoken(button, "share");
    button.getComponent<engine::Image>()->setCornerRadius(65);
    LayoutKit::label(button, "Icon", 0, 4, 110, 110, 80, Palette::ink, "↗").getComponent<engine::Text>()->setBold(true);
    auto& share = button.addComponent<DailyShare>();
    engine::Ref<DailyShare> ref(&share);
    button.getComponent<engine::Button>()->onClick().addListener([ref] {
        if (DailyShare* s = ref.get()) s->share();
    });
}

}  // namespace DailyShareLayout
