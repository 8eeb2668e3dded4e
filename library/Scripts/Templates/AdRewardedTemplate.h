#pragma once

namespace engine {
class World;
}

// Registers "AdRewarded": the simulated mediation service's rewarded test
// video, a card with the badge "TextTestAd", the panel "Panel", the video's
// progress "Panel/ImageProgress" (a filled image), the countdown to the
// reward "TextCountdown" and the close button "ButtonClose", shown from the
// start: closing before the end earns nothing.
void registerAdRewardedTemplate(engine::World& world);
