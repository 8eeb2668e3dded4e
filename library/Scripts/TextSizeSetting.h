#pragma once

#include <string>

// How large the game's texts are drawn: 100, 125 or 150 % of their laid
// out size, the player's choice kept in the preference store. A text
// whose box is too small for the larger size is set as large as fits.
class TextSizeSetting {
public:
    inline static const std::string key = "text_size";
    static constexpr int sizes[] = {100, 125, 150};

    // The stored size; 100 when none, or one the game does not offer, is stored.
    static int percent();
    // Stores the size and draws the texts at it from the next frame.
    static void setPercent(int percent);
    // Gives the screen the stored size (at start).
    static void apply();
};
