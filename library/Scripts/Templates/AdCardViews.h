#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

// The look of the simulated ad services' own screens: full-screen cards
// on a dark ground, each marked with the badge "TextTestAd", and the
// banner strip. Positions are centre offsets on the portrait canvas.
namespace AdCardViews {

inline const std::string closeButton = "ButtonClose";
inline const std::string countdown = "TextCountdown";
inline const std::string progress = "ImageProgress";

// A full-screen root that takes every tap, with the badge at its top left;
// a layer (engine/core/Layer.h), so the back key reaches it first.
std::unique_ptr<engine::Object> card(const std::string& name, engine::Color ground);
// The light rounded panel "Panel" in the middle of a card, with a title and
// a translated line of text below it.
engine::Object& panel(engine::Object& card, engine::Color tint, const std::string& title, const std::string& textTag);
// A round close button, its label "X", at the card's top right.
engine::Object& closeCorner(engine::Object& card);

}  // namespace AdCardViews
