#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// The steps of a screen's set-up that need the screen live (starting a
// component's routine, for one): a layout binds them to onStartScreen,
// which is raised once, when the screen starts.
class ScreenSetUp : public engine::Component {
public:
    engine::Event<>& onStartScreen() { return onStartScreen_; }

protected:
    void onStart() override;

private:
    engine::Event<> onStartScreen_;
};
