#pragma once

#include "engine/core/Object.h"

// The menu's side menu: its button in "Canvas/SideMenu", the sliding panel
// with share, rate, bug report, my apps, About, language, speech and the
// settings (spoken mode, motion, text size) (rate,
// bug report and the store's apps only where the host opens stores and
// mail), and the dialog "DialogAbout" in "Canvas/Dialogs".
namespace SideMenuLayout {
void build(engine::Object& sideMenu, engine::Object& dialogs);
}
