#pragma once

#include "engine/core/Object.h"

// The menu's side menu: its button in "Canvas/SideMenu", the sliding panel
// with share, rate, bug report, my apps, About, language and speech, and
// the dialog "DialogAbout" in "Canvas/Dialogs".
namespace SideMenuLayout {
void build(engine::Object& sideMenu, engine::Object& dialogs);
}
