/*
 * Makes the objects that the screens are put together from, and gives them the looks they share.
 * The larger helpers rest on the smaller ones: a button or layer starts as a panel, and a panel or
 * label as a placed child. Apart from the root made by canvas, what is created belongs to the
 * parent it is added to, and the returned reference lets the caller go on changing it.
 */
#include "game/Screens/LayoutKit.h"

#include "engine/ui/KeyboardFocus.h"
#include "game/Screens/Palette.h"
#include "game/Scripts/FadeWhenDisabled.h"
#include "library/Scripts/ColorUtil.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Idiomes/TextScript.h"

namespace LayoutKit {

std::unique_ptr<engine::Object> canvas(const std::string& name) {
    auto root = std::make_unique<engine::Object>(name);
    root->transform().size = {canvasWidth, canvasHeight};
    root->transform().anchor = engine::Anchor::Stretch;
    return root;
}

engine::Object& anchor(engine::Object& object, engine::Anchor anchor) {
    object.transform().anchor = anchor;
    return object;
}

// Sets position and size but not the anchor, so it can be combined with top, bottom or stretch in
// either order.
engine::Object& place(engine::Object& object, float x, float y, float width, float height) {
    object.transform().localPosition = {x, y, 0.0f};
    object.transform().size = {width, height};
    return object;
}

engine::Object& panel(engine::Object& parent, const std::string& name, float x, float y, float width, float height,
                      engine::Color color, float cornerRadius) {
    engine::Object& object = place(parent.addChild(name), x, y, width, height);
    auto& image = object.addComponent<engine::Image>();
    image.setColor(color);
    image.setCornerRadius(cornerRadius);
    return object;
}

// The layer is returned active. A dialog that should start closed must be switched off by its
// builder, once its contents are added.
engine::Layer& layer(engine::Object& parent, const std::string& name, engine::Color shade) {
    engine::Object& object = stretch(panel(parent, name, 0, 0, canvasWidth, canvasHeight, shade));
    return object.addComponent<engine::Layer>();
}

engine::Object& label(engine::Object& parent, const std::string& name, float x, float y, float width, float height,
                      int fontSize, engine::Color color, const std::string& text, const std::string& tag) {
    engine::Object& object = place(parent.addChild(name), x, y, width, height);
    auto& widget = object.addComponent<engine::Text>();
    widget.setText(text);
    widget.setFontSize(fontSize);
    widget.setColor(color);
    // An untagged label gets no TextScript and keeps the text it was given until someone sets
    // another.
    if (!tag.empty()) object.addComponent<TextScript>().tagName = tag;
    return object;
}

engine::Object& button(engine::Object& parent, const std::string& name, float x, float y, float width, float height,
                       engine::Color color, const std::string& tag, int fontSize, engine::Color textColor) {
    // A radius of half the height makes round ends; a caller that wants another shape sets the
    // radius again afterwards.
    engine::Object& object = panel(parent, name, x, y, width, height, color, height / 2.0f);
    object.getComponent<engine::Image>()->setOutline(Palette::outline, Palette::outlineWidth);
    auto& widget = object.addComponent<engine::Button>();
    ColorUtil::setColorToButton(engine::Color::white(), widget);
    // The block is read after setColorToButton and written back whole, so the disabled tint is
    // added to those colours and not overwritten by them.
    engine::ColorBlock colors = widget.colors();
    colors.disabledColor = Palette::disabledTint;
    widget.setColors(colors);
    object.addComponent<FadeWhenDisabled>();
    if (!tag.empty()) {
        // The label is made without a tag because the TextScript goes on the button itself. It is
        // 40 narrower than the button, which leaves 20 units free at either side.
        label(object, "Text", 0, 0, width - 40.0f, height, fontSize, textColor);
        object.addComponent<TextScript>().tagName = tag;
    }
    return object;
}

engine::Object& spoken(engine::Object& control, const std::string& tag) {
    // The text is looked up when the label is asked for it, not here, so it follows a later change
    // of language. The tag is captured by value and outlives this call.
    control.addComponent<engine::SpokenLabel>().text = [tag] { return Idioma::getText(tag); };
    return control;
}

engine::Object& markRequired(engine::Object& tile) {
    if (auto* image = tile.getComponent<engine::Image>()) {
        // The Button decides the ring's width, so a key must have its Button before it is marked.
        // A tile without an Image is returned unchanged.
        const bool key = tile.getComponent<engine::Button>() != nullptr;
        image->setOutline(Palette::ink, key ? 2.0f * Palette::outlineWidth : Palette::outlineWidth);
    }
    return tile;
}

engine::Object& focusFirst(engine::Object& control) {
    control.addComponent<engine::FocusStart>();
    return control;
}

}  // namespace LayoutKit
