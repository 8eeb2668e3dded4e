/*
 * Shows the translation of one tag in a text widget: enabling the object or changing the tag leads
 * to setLenguage, which finds the widget and fills it.
 */
#include "library/Scripts/Idiomes/TextScript.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Idiomes/Idioma.h"

std::string TextScript::textOfTag(const std::string& tag, bool upperCase) {
    if (tag.empty()) return "";
    return upperCase ? Idioma::getTextUp(tag) : Idioma::getText(tag);
}

engine::Text* TextScript::labelWidget(const engine::Object& object) {
    if (auto* own = object.getComponent<engine::Text>()) return own;
    return object.getComponentInChildren<engine::Text>();
}

void TextScript::setLenguage() {
    // Returns before the widget is touched, so after setTagName("") the text already shown stays.
    if (tagName.empty()) return;
    engine::Text* widget = labelWidget(gameObject());
    if (!widget) return;
    widget->setText(textOfTag(tagName, mayusculas));
}

void TextScript::setTagName(const std::string& tagN) {
    tagName = tagN;
    setLenguage();
}

void TextScript::onEnable() { setLenguage(); }
