/*
 * Registers a builder that gets the whole screen from the shared listView helper; no row is added
 * here.
 */
#include "library/Scripts/Templates/ViewAchievementsTemplate.h"

#include "engine/core/World.h"
#include "library/Scripts/Plugins/GameService/LocalGameServiceViews.h"

void registerViewAchievementsTemplate(engine::World& world) {
    world.registerTemplate("ViewAchievements",
                           [] { return LocalGameServiceViews::listView("ViewAchievements", "achievements"); });
}
