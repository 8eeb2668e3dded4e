#include "library/Scripts/GameServiceIds.h"

// The local game service shows these through the translation table, so
// each is also a tag of the string resource.
const std::string GameServiceIds::leaderboard_total_points = "leaderboard_total_points";
const std::string GameServiceIds::achievement_3_letters = "achievement_3_letters";
const std::string GameServiceIds::achievement_4_letters = "achievement_4_letters";
const std::string GameServiceIds::achievement_5_letters = "achievement_5_letters";
const std::string GameServiceIds::achievement_6_letters = "achievement_6_letters";
const std::string GameServiceIds::achievement_7_letters = "achievement_7_letters";
const std::string GameServiceIds::achievement_8_letters = "achievement_8_letters";
const std::string GameServiceIds::achievement_9_letters = "achievement_9_letters";
