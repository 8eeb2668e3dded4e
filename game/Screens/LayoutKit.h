#pragma once

#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/Layer.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Small helpers that keep the screen layouts short. Positions are centre
// offsets from the parent's centre on the portrait canvas (engine/core/Canvas.h),
// laid out for its 1920 units; anchors (engine/core/Anchor.h) say where an
// object goes on a taller screen.
namespace LayoutKit {

using engine::canvasHeight;
using engine::canvasWidth;

// A root object the size of the canvas, stretched to a taller screen.
std::unique_ptr<engine::Object> canvas(const std::string& name);

// Gives the object its anchor on a taller screen; returns the object.
engine::Object& anchor(engine::Object& object, engine::Anchor anchor);
// Moves with the top edge of a taller screen.
inline engine::Object& top(engine::Object& object) { return anchor(object, engine::Anchor::Top); }
// Moves with the bottom edge of a taller screen.
inline engine::Object& bottom(engine::Object& object) { return anchor(object, engine::Anchor::Bottom); }
// Reaches as far above and below as a taller screen does (backgrounds, shades).
inline engine::Object& stretch(engine::Object& object) { return anchor(object, engine::Anchor::Stretch); }

engine::Object& place(engine::Object& object, float x, float y, float width, float height);

// A plain coloured rectangle.
engine::Object& panel(engine::Object& parent, const std::string& name, float x, float y, float width, float height,
                      engine::Color color, float cornerRadius = 0.0f);

// Something that opens over the screen (a dialog's body, a question, a
// card): a shade the size of the canvas, stretched to a taller screen, that
// joins the layer stack while it is shown, so the back key closes it
// first. Give it an onBack when closing is more than hiding it.
engine::Layer& layer(engine::Object& parent, const std::string& name, engine::Color shade);

// A text widget. With a tag, a TextScript keeps it in the current language.
engine::Object& label(engine::Object& parent, const std::string& name, float x, float y, float width, float height,
                      int fontSize, engine::Color color, const std::string& text = "", const std::string& tag = "");

// A button with a rounded image and a child "Text" label translated from
// `tag` (no label when the tag is empty). While it cannot be pressed its
// picture and texts fade.
engine::Object& button(engine::Object& parent, const std::string& name, float x, float y, float width, float height,
                       engine::Color color, const std::string& tag, int fontSize = 54,
                       engine::Color textColor = engine::Color::white());

// Names a control that shows no text (a picture button) for the keyboard
// focus and speech, translated from `tag`; returns the object.
engine::Object& spoken(engine::Object& control, const std::string& tag);

// Marks the required letter's tile (already in the accent colour) by shape
// too: a ring in ink, twice a control's when the tile is a key (its ring
// is the controls' one otherwise). Returns the tile.
engine::Object& markRequired(engine::Object& tile);

// Makes the control the one its screen or layer focuses first.
engine::Object& focusFirst(engine::Object& control);

}  // namespace LayoutKit
