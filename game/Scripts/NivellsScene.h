#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "game/Scripts/NivellPrefab.h"

// The level selection screen: when it opens, shows the current random level
// in its entry (drawing the language's first one when there is none) and
// lists every predefined level of the current language, each an entry made
// from a template, with the player's stored progress. The list opens where
// the player left it: the predefined level played last is in view.
class NivellsScene : public engine::Component {
public:
    // Name of the entry template; an instance carries a NivellPrefab.
    std::string prefabNivell;
    // The list's content: entries are created as its last children, in order.
    engine::Ref<engine::Object> canvasNivells;
    engine::Ref<NivellPrefab> nivellRandom;
    // The scrolling area that shows canvasNivells, and the room one entry
    // takes in it: entries are stacked from the top and the content is made
    // as tall as they are.
    engine::Ref<engine::ScrollRect> scrollNivells;
    float alturaNivell = 220.0f;
    // Shown in place of the list when the current language has no
    // predefined level (an interface language without levels of its own).
    engine::Ref<engine::Object> textNoNivells;

protected:
    void onCreate() override;

private:
    void showRandomLevel();
    void fillLevels();
    void stackEntries();
    void keepPlace();
};
