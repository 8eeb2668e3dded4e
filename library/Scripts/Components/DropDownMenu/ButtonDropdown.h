#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

namespace engine {
class Object;
}

// The app's menu panel: a panel that moves between an up and a down
// resting position, one move per press of the menu button, holding the
// share, rate, bug report, my apps, About and language buttons. Every one
// of them moves the panel back before it acts.
class ButtonDropdown : public engine::Component {
public:
    // Set by the screen.
    engine::Ref<engine::Object> panelDropdown;
    bool isMoviment = false;  // true: slides; false: jumps
    int downPosY = -725;
    int UpPosY = 55;
    float delay = 0.0f;  // seconds before the first slide may start
    float smoothTime = 0.1f;
    // Hides the panel while it rests up, so a folded panel neither shows
    // nor takes taps; shown again by the next press.
    bool isHiddenWhenUp = false;
    // Optional: shown while the panel is down; a tap on it closes the menu.
    engine::Ref<engine::Object> tapOutside;

    // Bound to the menu button: to the other resting position.
    void MovePanel();
    // Sliding: MovePanel. Jumping: hides the panel where it is.
    void closeMenu();

    // The menu of the next screen that starts one opens at once, focused
    // on its button of that name: a setting that builds the screen again
    // leaves the player where they were.
    static void reopenOnNextScreen(const std::string& button) { reopenAt_ = button; }

    // True while the panel rests at, or slides to, the up position.
    bool isOpen() const { return isOpen_; }
    engine::Vec2 upPos() const { return upPos_; }
    engine::Vec2 downPos() const { return downPos_; }

    inline static const std::string aboutDialog = "DialogAbout";
    inline static const std::string languageDialog = "DialogChangeLanguage";
    // The list of the maker's other games the message server sends.
    inline static const std::string moreGamesDialog = "DialogMoreGames";
    // The rules of the game, in three lines and a picture of the board.
    inline static const std::string howToPlayDialog = "DialogHowToPlay";
    inline static const std::string dialogBody = "Body";
    static constexpr float maxSpeed = 500.0f;
    // The slide's step time, whatever the real fixed step is.
    static constexpr float slideStepTime = 1.0f;

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFixedUpdate() override;
    // Asks for frames while the panel slides: its fixed steps come only
    // with frames.
    void onUpdate() override;

private:
    bool sliding() const;
    void bindButton(const std::string& path, const std::string& tag, void (*action)());
    void place(engine::Vec2 position);
    void showPanelFor(bool goingUp);
    engine::Routine iMove(float wait);

    void openAt(const std::string& button);

    inline static std::string reopenAt_;
    bool isOpen_ = true;
    engine::Vec2 upPos_;
    engine::Vec2 downPos_;
    bool move_ = false;
    engine::Vec3 velocity_;
};
