#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The device's back key, and optionally an on-screen back button: both
// close the open dialog shown last (its DialogBody), else open `scene`, or
// quit the app when `isQuitOnBack` is set.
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
};
