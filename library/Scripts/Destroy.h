#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Removes itself from its object `seconds` after its screen starts; the
// object and its other components stay.
class Destroy : public engine::Component {
public:
    float seconds = 0.0f;

protected:
    void onStart() override;

private:
    engine::Routine removeLater();
};
