#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The About dialog: the app's icon, name, version and developer, with an
// "OK" button that hides the dialog. Sits on the hidden child "Body" of an
// active "DialogAbout" object, which the side menu shows.
class DialogAbout : public engine::Component {
public:
    engine::Ref<engine::Image> imageAppLogo;
    engine::Ref<engine::Text> textAppName;
    engine::Ref<engine::Text> textVersion;
    engine::Ref<engine::Text> textDeveloped;
    engine::Ref<engine::Button> buttonOK;

    inline static const std::string logoPicture = "ic_launcher";

protected:
    void onCreate() override;
    void onEnable() override;
};
