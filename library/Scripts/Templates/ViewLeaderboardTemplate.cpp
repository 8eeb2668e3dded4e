/*
 * Registers a builder that asks listView for the screen, passing the template's name and the
 * title's tag.
 */
#include "library/Scripts/Templates/ViewLeaderboardTemplate.h"

#include "engine/core/World.h"
#include "library/Scripts/Plugins/GameService/LocalGameServiceViews.h"

void registerViewLeaderboardTemplate(engine::World& world) {
    world.registerTemplate("ViewLeaderboard",
                           [] { return LocalGameServiceViews::listView("ViewLeaderboard", "leaderboard"); });
}
