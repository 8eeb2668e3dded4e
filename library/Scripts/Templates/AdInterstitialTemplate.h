#pragma once

namespace engine {
class World;
}

// Registers "AdInterstitial": the simulated advertising service's
// full-screen test ad, a card with the badge "TextTestAd", the panel
// "Panel", the seconds left before it may be closed "TextCountdown" and
// the close button "ButtonClose" (hidden until then).
void registerAdInterstitialTemplate(engine::World& world);
