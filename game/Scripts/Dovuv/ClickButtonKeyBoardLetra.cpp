#include "game/Scripts/Dovuv/ClickButtonKeyBoardLetra.h"

#include "game/Scripts/Dovuv/CanvasGameLetra.h"
#include "library/Scripts/Logs.h"

void ClickButtonKeyBoardLetra::onStart() {
    // Only a check that the key is wired to a board; nothing is kept.
    const engine::Object* canvas = canvasGame.get();
    if (!canvas || !canvas->getComponent<CanvasGameLetra>())
        Logs::error("ClickButtonKeyBoardLetra: no game screen for " + gameObject().path());
}
