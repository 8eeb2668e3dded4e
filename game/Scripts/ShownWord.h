#pragma once

#include <string>
#include <string_view>

// How a found or listed word is shown to the player (the panel, the
// answers, the finish): the one place that turns a stored word into the
// text on screen.
class ShownWord {
public:
    static std::string of(std::string_view stored);
};
