#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Object;
}

// The device's back key, and optionally an on-screen back button: both
// act on the top of the open layers (engine/core/Layer.h) when one is open,
// else open `scene`, or quit the app when `isQuitOnBack` is set. On a
// desktop, where the key is Escape and easily pressed, quitting first asks
// "Quit?" (the template "DialogQuit").
class BackButton : public engine::Component {
public:
    bool isQuitOnBack = false;
    std::string scene = "MainScene";
    engine::Ref<engine::Button> ButtonBack;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void back();
    void quit();
    void askToQuit();
};
