/*
 * Builds the side menu into bare objects and compares its button names, read from top to bottom,
 * with the full list expected. What the menu holds depends on the surroundings when it is built:
 * with a Browser in the current context it lacks ButtonRate, ButtonMyAPPs and ButtonSendMail, and
 * an environment variable adds ButtonMoreGames. The context or variable must therefore be in place
 * before the menu is built.
 */
#include "game/Screens/SideMenuLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/services/Browser.h"

namespace {

// Providing this service is what sets the page case apart from the device case. Its share returns
// false, yet ButtonShare is still expected in the menu.
class SideMenuPageBrowser : public engine::Browser {
public:
    bool openTab(const std::string&) override { return true; }
    bool share(const std::string&) override { return false; }
    std::string pageAddress() const override { return "https://play.example.org/"; }
};

// The panel's buttons, top to bottom.
std::vector<std::string> sideMenuButtons() {
    auto root = std::make_unique<engine::Object>("Canvas");
    engine::Object& sideMenu = root->addChild("SideMenu");
    engine::Object& dialogs = root->addChild("Dialogs");
    SideMenuLayout::build(sideMenu, dialogs);
    std::vector<std::pair<float, std::string>> rows;
    engine::Object* panel = sideMenu.find("VerticalLayout");
    // If no VerticalLayout is found the loop does not run and the list stays empty, so the
    // caller's comparison fails instead of a null being followed.
    for (std::size_t i = 0; panel && i < panel->childCount(); ++i) {
        engine::Object& child = panel->child(i);
        // Higher y is higher on screen, so the sign is turned for an ascending sort: a child at y
        // -50 gets key 50 and comes before one at -120 with key 120. Equal keys would fall back to
        // name order.
        rows.emplace_back(-child.transform().localPosition.y, child.name());
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> names;
    for (const auto& [y, name] : rows) names.push_back(name);
    return names;
}

TEST(SideMenuLayoutTest, APageHasNoButtonsForStoresOrMail) {
    {
        engine::ScopedContext device;
        EXPECT_EQ(sideMenuButtons(), (std::vector<std::string>{"ButtonLanguage", "ButtonSpeech", "ButtonSpoken", "ButtonMotion",
                                                           "ButtonTextSize", "ButtonContrast", "ButtonHowToPlay", "ButtonShare",
                                                           "ButtonRate", "ButtonMyAPPs", "ButtonSendMail",
                                                           "ButtonAbout"}));
    }
    engine::ScopedContext page;
    page->provide<engine::Browser>(std::make_shared<SideMenuPageBrowser>());
    EXPECT_EQ(sideMenuButtons(), (std::vector<std::string>{"ButtonLanguage", "ButtonSpeech", "ButtonSpoken", "ButtonMotion",
                                                           "ButtonTextSize", "ButtonContrast", "ButtonHowToPlay", "ButtonShare",
                                                           "ButtonAbout"}));
}

TEST(SideMenuLayoutTest, MoreGamesIsListedOnlyWithTheListsAddress) {
    engine::ScopedContext device;
    ::setenv("SEPTET_MORE_GAMES_SERVER", "http://127.0.0.1:9/moregames", 1);
    // The variable holds for the whole process, so the menu is built while it is set and the names
    // are kept to compare after it is removed.
    const std::vector<std::string> buttons = sideMenuButtons();
    ::unsetenv("SEPTET_MORE_GAMES_SERVER");
    EXPECT_EQ(buttons, (std::vector<std::string>{"ButtonLanguage", "ButtonSpeech", "ButtonSpoken", "ButtonMotion", "ButtonTextSize",
                                                 "ButtonContrast", "ButtonHowToPlay", "ButtonShare", "ButtonRate", "ButtonMyAPPs",
                                                 "ButtonMoreGames", "ButtonSendMail", "ButtonAbout"}));
}

}  // namespace
