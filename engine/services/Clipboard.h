#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system clipboard, for the text a player copies out of the game.
// Used on the main thread.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(std::string_view text) = 0;
    // "" when the clipboard holds no text.
    virtual std::string text() const = 0;
};

}  // namespace engine
