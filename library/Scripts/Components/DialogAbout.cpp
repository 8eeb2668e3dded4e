/*
 * Fills an about dialog with the app's details. Creation looks the widgets up once by path, and
 * each showing writes the logo and the device information into those that were found. A missing
 * widget is logged and skipped, so the others still appear.
 */
#include "library/Scripts/Components/DialogAbout.h"

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "library/Scripts/Idiomes/TextScript.h"
#include "library/Scripts/Logs.h"

namespace {

// Gives null, after logging, both when the path leads nowhere and when the object there has no T,
// so callers need a single check.
template <class T>
T* widgetAt(const engine::Object& dialog, const std::string& path) {
    engine::Object* object = dialog.find(path);
    T* widget = object ? object->getComponent<T>() : nullptr;
    if (!widget) Logs::error("DialogAbout: nothing to show at " + dialog.path() + "/" + path);
    return widget;
}

}  // namespace

void DialogAbout::onCreate() {
    const engine::Object& self = gameObject();
    imageAppLogo = widgetAt<engine::Image>(self, "ImageBackground/ImageAppLogo");
    textAppName = widgetAt<engine::Text>(self, "ImageBackground/TextAppName");
    textVersion = widgetAt<engine::Text>(self, "ImageBackground/TextVersion");
    textDeveloped = widgetAt<engine::Text>(self, "ImageBackground/TextDeveloped");
    buttonOK = widgetAt<engine::Button>(self, "ImageBackground/ButtonOK");
    engine::Button* ok = buttonOK.get();
    if (!ok) return;
    engine::Object& okObject = ok->gameObject();
    // A TextScript already on the button is reused, so the button does not end up with two.
    auto* label = okObject.getComponent<TextScript>();
    if (!label) label = &okObject.addComponent<TextScript>();
    label->setTagName("OK");
    engine::Ref<engine::Object> body(&gameObject());
    ok->onClick().addListener([body] {
        if (engine::Object* dialog = body.get()) dialog->setActive(false);
    });
}

void DialogAbout::onEnable() {
    const engine::DeviceInfo& app = engine::ctx().device();
    if (engine::Image* logo = imageAppLogo.get()) logo->setSprite(logoPicture);
    if (engine::Text* name = textAppName.get()) name->setText(app.productName);
    if (engine::Text* version = textVersion.get()) version->setText(app.version);
    if (engine::Text* developer = textDeveloped.get()) developer->setText(app.companyName);
}
