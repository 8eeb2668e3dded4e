#include "game/Screens/LanguageDialogLayout.h"

namespace LanguageDialogLayout {

void build(engine::Object& /*buttonLanguage*/, engine::Object& /*dialogs*/) {}

}  // namespace LanguageDialogLayout
