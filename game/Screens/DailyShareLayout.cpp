#include "game/Screens/DailyShareLayout.h"

#include "game/Screens/LayoutKit.h"
#include "game/Screens/Palette.h"
#include "game/Scripts/DailyShare.h"

namespace DailyShareLayout {

void build(engine::Object& canvas) {
    engine::Object& button = LayoutKit::button(canvas, "ButtonShare", 430, -60, 200, 110, Palette::tile, "share", 34, Palette::ink);
    auto& share = button.addComponent<DailyShare>();
    engine::Ref<DailyShare> ref(&share);
    button.getComponent<engine::Button>()->onClick().addListener([ref] {
        if (DailyShare* s = ref.get()) s->share();
    });
}

}  // namespace DailyShareLayout
