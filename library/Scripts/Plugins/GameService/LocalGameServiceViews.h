#pragma once

#include <memory>
#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

// The look of the local game service's own screens (the sign-in question
// and the two list views): a dimmed full-screen canvas with a light rounded
// panel "ImageBackground". Positions are centre offsets on the portrait
// canvas.
namespace LocalGameServiceViews {

using engine::canvasHeight;
using engine::canvasWidth;
inline constexpr float rowHeight = 120.0f;

// Puts the object at centre with the given size; returns it.
engine::Object& place(engine::Object& object, engine::Vec2 centre, engine::Vec2 size);
// Gives the object a picture of one colour with rounded corners.
engine::Image& paint(engine::Object& object, engine::Color color, float cornerRadius);

// The canvas and its panel of the given size; the canvas is a layer
// (engine/core/Layer.h), which the back key hides unless given an onBack.
std::unique_ptr<engine::Object> dialogFrame(const std::string& name, float panelWidth, float panelHeight);

// A text widget; with a tag, kept in the current language.
engine::Object& label(engine::Object& parent, const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                      int fontSize, const std::string& tag = "");
// A rounded button with a translated label "Text".
engine::Object& button(engine::Object& parent, const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                       engine::Color color, const std::string& tag);

// A list view: the frame, a title "TextTitle", a scrolling list
// "Scroll/Content" and "ButtonClose", all under "ImageBackground".
std::unique_ptr<engine::Object> listView(const std::string& name, const std::string& titleTag);
// Appends a row "Row<n>" with "TextName" and "TextValue" to the list;
// a row that is not done is drawn faded.
void addRow(engine::Object& view, const std::string& name, const std::string& value, bool done);

}  // namespace LocalGameServiceViews
