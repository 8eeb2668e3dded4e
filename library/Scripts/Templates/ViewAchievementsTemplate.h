#pragma once

namespace engine {
class World;
}

// Registers "ViewAchievements", the local game service's list of
// achievements: "ImageBackground/TextTitle" (tag "achievements"), the rows
// in "ImageBackground/Scroll/Content" and "ImageBackground/ButtonClose".
void registerViewAchievementsTemplate(engine::World& world);
