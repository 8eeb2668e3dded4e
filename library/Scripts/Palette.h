#pragma once

#include "engine/core/Math.h"

// The colours of the game and of the library's own views (dialogs, the
// simulated ads), in one place, in two themes: the game's own and a high
// contrast one (black on white, dark fills under white text, a heavier
// ring round every control). Screens are built in the theme shown
// (`Palette::ink` and the other names read it); ContrastSetting chooses it.
namespace Palette {

struct Theme {
    engine::Color background;
    engine::Color ink;
    engine::Color softInk;
    engine::Color accent;      // the required letter, the play button
    engine::Color accentDark;  // under white text
    engine::Color tile;        // the other letters, panels
    engine::Color primary;     // action buttons
    engine::Color success;
    engine::Color successDark;  // green text on the light background, under white text
    // The ring round every control, so that light buttons stand out from the
    // light background; it is left off while the control cannot be pressed.
    engine::Color outline;
    float outlineWidth;  // layout units: 3 units are 1 px on a 360 px wide phone
    engine::Color danger;
    engine::Color panelShade;
    // The word field's flash after an answer, behind ink.
    engine::Color rightFlash;
    engine::Color wrongFlash;
    // A toast's card, behind white text.
    engine::Color toast;
    // The rank bar's marks: a reached rank a solid dot, one ahead a ring
    // round the track's colour.
    engine::Color rankReached;
    engine::Color rankAhead;
    // The simulated ads' badge and panels.
    engine::Color adBadge;
    engine::Color adPanel;
};

inline constexpr Theme standard{
    .background{0.99f, 0.96f, 0.89f, 1.0f},
    .ink{0.16f, 0.14f, 0.20f, 1.0f},
    .softInk{0.38f, 0.36f, 0.42f, 1.0f},
    .accent{0.96f, 0.71f, 0.16f, 1.0f},
    .accentDark{0.64f, 0.40f, 0.03f, 1.0f},
    .tile{0.90f, 0.88f, 0.84f, 1.0f},
    .primary{0.27f, 0.42f, 0.80f, 1.0f},
    .success{0.30f, 0.69f, 0.31f, 1.0f},
    .successDark{0.12f, 0.42f, 0.16f, 1.0f},
    .outline{0.38f, 0.36f, 0.42f, 1.0f},
    .outlineWidth = 6.0f,
    .danger{0.78f, 0.13f, 0.13f, 1.0f},
    .panelShade{0.0f, 0.0f, 0.0f, 0.55f},
    .rightFlash{0.62f, 0.86f, 0.55f, 1.0f},
    .wrongFlash{1.0f, 0.306f, 0.306f, 1.0f},
    .toast{0.12f, 0.12f, 0.14f, 0.9f},
    .rankReached{0.16f, 0.52f, 0.20f, 1.0f},
    .rankAhead{0.70f, 0.68f, 0.64f, 1.0f},
    .adBadge{0.98f, 0.78f, 0.18f, 1.0f},
    .adPanel{0.36f, 0.27f, 0.72f, 1.0f},
};

inline constexpr Theme highContrast{
    .background{1.0f, 1.0f, 1.0f, 1.0f},
    .ink{0.0f, 0.0f, 0.0f, 1.0f},
    .softInk{0.2f, 0.2f, 0.22f, 1.0f},
    .accent{1.0f, 0.8f, 0.0f, 1.0f},
    .accentDark{0.42f, 0.26f, 0.0f, 1.0f},
    .tile{0.9f, 0.9f, 0.9f, 1.0f},
    .primary{0.0f, 0.2f, 0.6f, 1.0f},
    .success{0.0f, 0.45f, 0.0f, 1.0f},
    .successDark{0.0f, 0.32f, 0.05f, 1.0f},
    .outline{0.0f, 0.0f, 0.0f, 1.0f},
    .outlineWidth = 9.0f,
    .danger{0.62f, 0.0f, 0.0f, 1.0f},
    .panelShade{0.0f, 0.0f, 0.0f, 0.75f},
    .rightFlash{0.75f, 0.95f, 0.7f, 1.0f},
    .wrongFlash{1.0f, 0.72f, 0.72f, 1.0f},
    .toast{0.0f, 0.0f, 0.0f, 1.0f},
    .rankReached{0.0f, 0.32f, 0.05f, 1.0f},
    .rankAhead{0.0f, 0.0f, 0.0f, 1.0f},
    .adBadge{1.0f, 0.8f, 0.0f, 1.0f},
    .adPanel{0.25f, 0.12f, 0.55f, 1.0f},
};

// The theme the screens are built in: a copy of one of the two.
inline Theme shown = standard;

inline const engine::Color& background = shown.background;
inline const engine::Color& ink = shown.ink;
inline const engine::Color& softInk = shown.softInk;
inline const engine::Color& accent = shown.accent;
inline const engine::Color& accentDark = shown.accentDark;
inline const engine::Color& tile = shown.tile;
inline const engine::Color& primary = shown.primary;
inline const engine::Color& success = shown.success;
inline const engine::Color& successDark = shown.successDark;
inline const engine::Color& outline = shown.outline;
inline const float& outlineWidth = shown.outlineWidth;
inline const engine::Color& danger = shown.danger;
inline const engine::Color& panelShade = shown.panelShade;
inline const engine::Color& rightFlash = shown.rightFlash;
inline const engine::Color& wrongFlash = shown.wrongFlash;
inline const engine::Color& toast = shown.toast;
inline const engine::Color& rankReached = shown.rankReached;
inline const engine::Color& rankAhead = shown.rankAhead;
inline const engine::Color& adBadge = shown.adBadge;
inline const engine::Color& adPanel = shown.adPanel;

// What a button's picture is tinted by while it cannot be pressed.
inline constexpr engine::Color disabledTint{1.0f, 1.0f, 1.0f, 0.4f};

}  // namespace Palette
