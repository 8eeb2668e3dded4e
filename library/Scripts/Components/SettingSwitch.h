#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// A menu button that steps through the choices of one setting (reduce
// motion off and on; text at 100, 125 and 150 %): its label names the
// current choice, and a click moves to the next one, stores it, says it in
// the spoken mode and leaves the menu open. `choice` reads the stored choice, `choose` stores one.
class SettingSwitch : public engine::Component {
public:
    // The label's text tag for each choice, in the order a click steps.
    std::vector<std::string> tags;
    std::function<int()> choice;
    std::function<void(int)> choose;

    void next();

protected:
    // The label follows the stored choice from the first frame it is shown.
    void onEnable() override;
    void onStart() override;

private:
    void showChoice(int index);

    engine::Ref<engine::Button> button_;
};
