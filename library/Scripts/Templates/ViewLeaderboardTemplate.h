#pragma once

namespace engine {
class World;
}

// Registers "ViewLeaderboard", the local game service's list of
// leaderboards with the player's best score: "ImageBackground/TextTitle"
// (tag "leaderboard"), the rows in "ImageBackground/Scroll/Content" and
// "ImageBackground/ButtonClose".
void registerViewLeaderboardTemplate(engine::World& world);
