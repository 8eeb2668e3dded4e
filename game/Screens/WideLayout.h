#pragma once

#include <string_view>

#include "engine/core/Canvas.h"
#include "engine/core/Object.h"

// Helpers for the screens' wide arrangements. A screen built on a wide
// canvas (engine/core/Canvas.h) is first built as on a phone, and then its
// arrangement function moves its parts into two columns side by side: one
// place for what a screen holds, two for where it goes.
namespace WideLayout {

using engine::wideCanvasWidth;

// The screen being built is wide.
bool active();

// The left and the right column: their centres and the width each offers.
inline constexpr float leftX = -wideCanvasWidth / 4.0f;
inline constexpr float rightX = wideCanvasWidth / 4.0f;
inline constexpr float columnWidth = wideCanvasWidth / 2.0f - 100.0f;
// The centre of what sits in a corner of the top row, `inset` units in
// from the canvas's edge.
constexpr float leftEdge(float inset) { return -wideCanvasWidth / 2.0f + inset; }
constexpr float rightEdge(float inset) { return wideCanvasWidth / 2.0f - inset; }

// The part at that path below `root`; a path that does not exist is a
// fault of the arrangement and throws, naming it.
engine::Object& part(engine::Object& root, std::string_view path);

// Puts a part's centre there, in its parent's units; returns the part.
engine::Object& move(engine::Object& root, std::string_view path, float x, float y);
// Moves a part by so much.
engine::Object& shift(engine::Object& root, std::string_view path, float dx, float dy);
// Scales a part and everything on it.
engine::Object& scale(engine::Object& root, std::string_view path, float factor);
// Moves a part away from a point of its parent as if everything were
// scaled about it, the part itself left at its size (for parts whose
// animations set their own scale).
engine::Object& spreadAbout(engine::Object& root, std::string_view path, float x, float y, float factor);
// Scales a part about a point of its parent, as if the parts scaled
// about it were one: their gaps grow with them.
engine::Object& scaleAbout(engine::Object& root, std::string_view path, float x, float y, float factor);
// Gives a part another width; children as wide as it was take it too.
engine::Object& widen(engine::Object& root, std::string_view path, float width);

}  // namespace WideLayout
