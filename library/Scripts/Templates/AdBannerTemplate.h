#pragma once

namespace engine {
class World;
}

// Registers "AdBanner": the simulated advertising service's test banner, a
// full-width strip "Strip" of stripHeight layout units along the bottom of
// the canvas (moved to the top by the service when asked), with the badge
// "TextTestAd" and the line "TextAd". The root itself is the whole canvas
// and takes no taps; only the strip does.
namespace AdBannerTemplate {
inline constexpr float stripHeight = 150.0f;
}
void registerAdBannerTemplate(engine::World& world);
