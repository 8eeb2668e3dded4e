#pragma once

#include <string>

namespace engine {

// The browser that hosts the web build, for the calls that leave the game:
// installed in the context (ctx().provide<Browser>) only there, which is
// how the layers above know that they run in a page.
class Browser {
public:
    virtual ~Browser() = default;
    // Opens the address in a new tab that cannot reach back to the game's;
    // false when the browser would not open one (a pop-up blocker).
    virtual bool openTab(const std::string& url) = 0;
    // Hands the text to the system's share sheet; false when the browser
    // has none (the caller then copies it).
    virtual bool share(const std::string& text) = 0;
    // The page's own address, without its query or fragment: what a player
    // shares to bring a friend to the game.
    virtual std::string pageAddress() const = 0;
    // Whether the player asked the browser for reduced motion
    // (prefers-reduced-motion: reduce).
    virtual bool prefersReducedMotion() const { return false; }
    // Whether the player asked the browser for more contrast
    // (prefers-contrast: more, or forced colours).
    virtual bool prefersMoreContrast() const { return false; }
    // Draws the page's own parts (its loading line, its notices) in the
    // high-contrast colours or in the game's own.
    virtual void showTheme(bool highContrast) {}
};

}  // namespace engine
