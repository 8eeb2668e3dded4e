#include "game/Screens/SideMenuLayout.h"

namespace SideMenuLayout {

void build(engine::Object& /*sideMenu*/, engine::Object& /*dialogs*/) {}

}  // namespace SideMenuLayout
