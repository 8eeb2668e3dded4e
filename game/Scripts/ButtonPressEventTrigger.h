#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Input.h"

// Opens the screen `SceneName` when the pointer is released over its object.
class ButtonPressEventTrigger : public engine::Component, public engine::PointerUpHandler {
public:
    std::string SceneName;

    void onPointerUp() override;
};
