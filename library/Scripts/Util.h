#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Actions that touch the device or leave the app.
class Util {
public:
    // A short message over the screen for the given seconds, timed by mb.
    // A request while a toast is showing is dropped. If mb is not active
    // the toast stays until its screen is replaced.
    static void showToast(engine::Component& mb, const std::string& text, float seconds);

    inline static const std::string toastTemplate = "CanvasToast";
    inline static const std::string toastTag = "Toast";

private:
    static engine::Routine hideToastAfter(float seconds);
};
