#pragma once

#include <string>

// The identifiers of the game's entry in the game service: its one
// leaderboard and the achievements for a word of 3 to 9 letters. Users trim
// them before use.
class GameServiceIds {
public:
    static const std::string leaderboard_total_points;
    static const std::string achievement_3_letters;
    static const std::string achievement_4_letters;
    static const std::string achievement_5_letters;
    static const std::string achievement_6_letters;
    static const std::string achievement_7_letters;
    static const std::string achievement_8_letters;
    static const std::string achievement_9_letters;
};
