#pragma once

#include "engine/core/Math.h"

// The colours of the game and of the library's own views (dialogs, the
// simulated ads), in one place.
namespace Palette {
inline constexpr engine::Color background{0.99f, 0.96f, 0.89f, 1.0f};
inline constexpr engine::Color ink{0.16f, 0.14f, 0.20f, 1.0f};
inline constexpr engine::Color softInk{0.38f, 0.36f, 0.42f, 1.0f};
inline constexpr engine::Color accent{0.96f, 0.71f, 0.16f, 1.0f};      // the required letter, the play button
inline constexpr engine::Color accentDark{0.64f, 0.40f, 0.03f, 1.0f};  // under white text
inline constexpr engine::Color tile{0.90f, 0.88f, 0.84f, 1.0f};        // the other letters, panels
inline constexpr engine::Color primary{0.27f, 0.42f, 0.80f, 1.0f};     // action buttons
inline constexpr engine::Color success{0.30f, 0.69f, 0.31f, 1.0f};
inline constexpr engine::Color successDark{0.12f, 0.42f, 0.16f, 1.0f};  // green text on the light background, under white text
// The ring round every control, so that light buttons stand out from the
// light background; it is left off while the control cannot be pressed.
inline constexpr engine::Color outline = softInk;
inline constexpr float outlineWidth = 6.0f;  // layout units: 2 px on a 360 px wide phone
// What a button's picture is tinted by while it cannot be pressed.
inline constexpr engine::Color disabledTint{1.0f, 1.0f, 1.0f, 0.4f};
inline constexpr engine::Color danger{0.78f, 0.13f, 0.13f, 1.0f};
inline constexpr engine::Color panelShade{0.0f, 0.0f, 0.0f, 0.55f};
// The simulated ads' badge and panels.
inline constexpr engine::Color adBadge{0.98f, 0.78f, 0.18f, 1.0f};
inline constexpr engine::Color adPanel{0.36f, 0.27f, 0.72f, 1.0f};
}  // namespace Palette
