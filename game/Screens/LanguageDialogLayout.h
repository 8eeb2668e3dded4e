#pragma once

#include "engine/core/Object.h"

// The menu's language choice: the flag button in "Canvas/ButtonLanguage"
// and the dialog "DialogChangeLanguage" in "Canvas/Dialogs".
namespace LanguageDialogLayout {
void build(engine::Object& buttonLanguage, engine::Object& dialogs);
}
