#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "library/Scripts/Components/DialogDefaultColors.h"

// Gives a dialog the shared look: colours from the DialogDefaultColors two
// levels up, and a panel ("ImageBackground") sized for the orientation.
class DialogDefault : public engine::Component {
public:
    bool isDefaultColours = true;
    // Follows orientation changes while the dialog lives.
    bool isAutoScale = false;
    engine::Ref<engine::Object> imageBackground;
    engine::Ref<DialogDefaultColors> dialogsColors;

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    DialogDefaultColors* findColors() const;
    void scalePanel(float scale);
    void applyColors(const DialogDefaultColors& colors);
    void colorTextsAndButtons(const DialogDefaultColors& colors);
};
