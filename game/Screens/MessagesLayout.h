#pragma once

#include "engine/core/Object.h"

// The menu's messages from the maker in "Canvas/Dialogs": the server
// message "DialogNotification", the rate prompt "DialogRateUs" and the
// list of the maker's other games "DialogMoreGames" (opened by showing
// its child "Body").
namespace MessagesLayout {
void build(engine::Object& dialogs);
}
