#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

// Makes the text widget of its object (or the first active one below it,
// such as a button's label) show the translation of one tag. Filled each
// time the object is shown and when the player changes the language.
class TextScript : public engine::Component {
public:
    // "" leaves the widget as the screen set it.
    std::string tagName;
    bool mayusculas = false;

    void setLenguage();
    void setTagName(const std::string& tagN);

    // What a label shows for one tag: "" for "", else its translation, in
    // upper case when asked.
    static std::string textOfTag(const std::string& tag, bool upperCase);
    // The widget a label fills: its own object's, else the first active one
    // among the children (depth first).
    static engine::Text* labelWidget(const engine::Object& object);

protected:
    void onEnable() override;
};
