#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// Sits on each letter key of the board and holds its references: the
// object that carries the game screen, and the key's button. The key's
// click itself is bound by the screen layout.
class ClickButtonKeyBoardLetra : public engine::Component {
public:
    engine::Ref<engine::Object> canvasGame;
    engine::Ref<engine::Button> b;

protected:
    void onStart() override;
};
