#pragma once

#include "engine/services/Browser.h"

namespace engine {

// The page's window: window.open, the new tab's way back cut, and the Web
// Share API.
// A share the player cancels or the browser refuses is written to the
// engine log.
class WebBrowser : public Browser {
public:
    bool openTab(const std::string& url) override;
    bool share(const std::string& text) override;
    std::string pageAddress() const override;
    bool prefersReducedMotion() const override;
    bool prefersMoreContrast() const override;
    // Sets data-theme on the page's root element, "high-contrast" or
    // "standard", and the page's theme-color to its background.
    void showTheme(bool highContrast) override;
};

}  // namespace engine
