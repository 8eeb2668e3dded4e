/*
 * Binds a table of menu buttons to their actions and moves the panel between two heights, by a
 * jump or by a slide. The state is isOpen_, and true means up: MovePanel flips it, and
 * showPanelFor, onFixedUpdate and sliding read the direction from it. A slide begins in MovePanel,
 * waits in iMove until move_ is set and is then carried by onFixedUpdate, while onUpdate asks for
 * frames until the panel rests. The two positions are worked out in onStart, so moves have to come
 * after it.
 */
#include "library/Scripts/Components/DropDownMenu/ButtonDropdown.h"

#include <cmath>
#include <utility>

#include "engine/core/Context.h"
#include "engine/core/Layer.h"
#include "engine/core/Object.h"
#include "engine/core/SmoothDamp.h"
#include "engine/ui/KeyboardFocus.h"
#include "library/Scripts/Idiomes/TextScript.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/MotionSetting.h"
#include "library/Scripts/Util.h"

namespace {

// Closer than this to the up position, a sliding panel counts as folded.
constexpr float foldedDistance = 0.5f;
// Closer than this, and slower, the slide has ended.
constexpr float restDistance = 0.01f;
constexpr float restSpeed = 0.01f;

struct MenuButton {
    const char* path;
    const char* tag;
    void (*action)();
};

// Declared ahead because the table below takes their addresses before they are defined.
void showAbout();
void showLanguage();
void showMoreGames();
void showHowToPlay();

// Each action has to fit a plain void function pointer. The lambdas capture nothing, so they
// convert to one, and they drop results such as the one goToRateThisApp returns.
const MenuButton menuButtons[] = {
    {"VerticalLayout/ButtonShare", "share", [] { Util::share(); }},
    {"VerticalLayout/ButtonRate", "rate_now", [] { Util::goToRateThisApp(); }},
    {"VerticalLayout/ButtonSendMail", "send_bug", [] { Util::SendEmail(); }},
    {"VerticalLayout/ButtonMyAPPs", "my_apps", Util::goToMyAPPs},
    {"VerticalLayout/ButtonAbout", "about", showAbout},
    {"VerticalLayout/ButtonLanguage", "choose_language", showLanguage},
    {"VerticalLayout/ButtonMoreGames", "more_games", showMoreGames},
    {"VerticalLayout/ButtonHowToPlay", "how_to_play", showHowToPlay},
};

// The hidden child "Body" of the active object of that name; nothing when
// there is none.
void showBodyOf(const std::string& dialogName) {
    engine::Object* dialog = engine::world().find(dialogName);
    if (!dialog) {
        Logs::debug("ButtonDropdown: no active " + dialogName);
        return;
    }
    if (engine::Object* body = dialog->find(ButtonDropdown::dialogBody))
        body->setActive(true);
    else
        Logs::debug("ButtonDropdown: " + dialogName + " has no " + ButtonDropdown::dialogBody);
}

void showAbout() { showBodyOf(ButtonDropdown::aboutDialog); }
void showLanguage() { showBodyOf(ButtonDropdown::languageDialog); }
void showMoreGames() { showBodyOf(ButtonDropdown::moreGamesDialog); }
void showHowToPlay() { showBodyOf(ButtonDropdown::howToPlayDialog); }

}  // namespace

void ButtonDropdown::onCreate() {
    for (const MenuButton& b : menuButtons) bindButton(b.path, b.tag, b.action);
}

void ButtonDropdown::bindButton(const std::string& path, const std::string& tag, void (*action)()) {
    engine::Object* object = gameObject().find(path);
    engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr;
    if (!button) {
        Logs::debug("ButtonDropdown: no button " + path + " under " + gameObject().path());
        return;
    }
    // A label already on the button is reused and given the new tag; otherwise one is added, so
    // the text follows the table either way.
    auto* label = object->getComponent<TextScript>();
    if (!label) label = &object->addComponent<TextScript>();
    label->setTagName(tag);
    engine::Ref<ButtonDropdown> self(this);
    // The panel moves back first, then the action runs. The action does not depend on the menu: if
    // the component is gone by then, only the move is left out.
    button->onClick().addListener([self, action] {
        if (ButtonDropdown* menu = self.get()) menu->MovePanel();
        action();
    });
}

void ButtonDropdown::onEnable() { engine::time().setTimeScale(1.0f); }

void ButtonDropdown::onStart() {
    isOpen_ = true;
    engine::Object* panel = panelDropdown.get();
    if (!panel) {
        Logs::error("ButtonDropdown: no panel on " + gameObject().path());
        return;
    }
    const engine::Vec3 at = panel->transform().localPosition;
    // Only the heights come from the settings; x stays where the layout put the panel. Later
    // changes to downPosY or UpPosY have no effect, since the positions are not worked out again.
    downPos_ = {at.x, static_cast<float>(downPosY)};
    upPos_ = {at.x, static_cast<float>(UpPosY)};
    // A sliding panel is left where the layout has it until the first press, when MovePanel puts
    // it at the up position before it slides down.
    if (!isMoviment) place(upPos_);
    if (isHiddenWhenUp) panel->setActive(false);
    if (auto* layer = panel->getComponent<engine::Layer>()) layer->setEnabled(false);
    if (engine::Object* outside = tapOutside.get()) {
        outside->setActive(false);
        if (auto* catcher = outside->getComponent<engine::Button>()) {
            engine::Ref<ButtonDropdown> self(this);
            catcher->onClick().addListener([self] {
                // Not open means the panel is down, so a tap outside can fold the menu but never
                // unfold it.
                if (ButtonDropdown* menu = self.get(); menu && !menu->isOpen()) menu->closeMenu();
            });
        }
    }
    // Runs last because openAt needs downPos_ and has to undo the hiding above. The exchange
    // empties the shared name, so just one menu takes up the request.
    if (!reopenAt_.empty()) openAt(std::exchange(reopenAt_, {}));
}

void ButtonDropdown::openAt(const std::string& button) {
    engine::Object* panel = panelDropdown.get();
    if (!panel) return;
    if (engine::Object* control = panel->find(button); control && !control->getComponent<engine::FocusStart>())
        control->addComponent<engine::FocusStart>();
    // Stops a slide and forgets its speed, so that onFixedUpdate does not pull the panel away from
    // the position set next.
    move_ = false;
    velocity_ = {};
    place(downPos_);
    isOpen_ = false;
    showPanelFor(false);
}

// Until the flip near the end, isOpen_ still tells where the panel was. With the default heights,
// a first sliding press sets y to 55, flips isOpen_ to false and so slides towards -725. A second
// press during that slide sets y to -725 at once and slides back towards 55.
void ButtonDropdown::MovePanel() {
    if (!panelDropdown) {
        Logs::error("ButtonDropdown: no panel to move on " + gameObject().path());
        return;
    }
    if (!isMoviment) {
        place(isOpen_ ? downPos_ : upPos_);
    } else if (MotionSetting::reduced()) {
        // Without motion the panel jumps to where the slide would end.
        move_ = false;
        // A speed left over from an earlier slide would otherwise carry into the next one if the
        // setting is switched back.
        velocity_ = {};
        place(isOpen_ ? downPos_ : upPos_);
        // Here isOpen_ still has its old value, so false means the panel is going up. It has to be
        // hidden at this point: showPanelFor leaves that to onFixedUpdate when isMoviment is set,
        // and onFixedUpdate does nothing once move_ is false.
        if (isHiddenWhenUp && !isOpen_)
            if (engine::Object* panel = panelDropdown.get()) panel->setActive(false);
    } else {
        // A press during a slide completes it at once.
        place(isOpen_ ? upPos_ : downPos_);
        startRoutine(iMove(delay));
    }
    isOpen_ = !isOpen_;
    showPanelFor(isOpen_);
}

void ButtonDropdown::closeMenu() {
    if (isMoviment) {
        MovePanel();
    } else if (engine::Object* panel = panelDropdown.get()) {
        panel->setActive(false);
    }
}

void ButtonDropdown::showPanelFor(bool goingUp) {
    if (engine::Object* outside = tapOutside.get()) outside->setActive(!goingUp);
    engine::Object* panel = panelDropdown.get();
    // A panel on its way up is no longer open over the screen: the back key
    // and the keyboard focus go back to the screen at once, not once it
    // has slid away.
    if (auto* layer = panel ? panel->getComponent<engine::Layer>() : nullptr) layer->setEnabled(!goingUp);
    if (!panel || !isHiddenWhenUp) return;
    // A sliding panel is hidden once it has arrived (onFixedUpdate).
    if (!goingUp)
        panel->setActive(true);
    else if (!isMoviment)
        panel->setActive(false);
}

engine::Routine ButtonDropdown::iMove(float wait) {
    if (wait > 0.0f)
        co_await engine::waitSeconds(wait);
    else
        co_await engine::nextFrame();
    // The end of a slide does not clear move_, so later slides go on without waiting for the delay
    // again. Only openAt and a jump under reduced motion clear it.
    move_ = true;
    // The slide's first step comes with the next frame.
    engine::world().requestFrame();
}

void ButtonDropdown::onFixedUpdate() {
    engine::Object* panel = panelDropdown.get();
    if (!move_ || !panel) return;
    const engine::Vec3 at = panel->transform().localPosition;
    // The flip has already happened, so isOpen_ names the goal of the slide, not its origin.
    const engine::Vec2 target = isOpen_ ? upPos_ : downPos_;
    // Each fixed step counts as slideStepTime, so the length of a slide depends on the number of
    // steps. The speed is kept in velocity_ from one step to the next.
    const engine::Vec3 next = engine::smoothDamp({at.x, at.y, 0.0f}, {target.x, target.y, 0.0f}, velocity_,
                                                 smoothTime, maxSpeed, slideStepTime);
    place({next.x, next.y});
    // The last stretch is approached ever more slowly, so the panel is hidden early: with up at
    // 55, as soon as y is between 54.5 and 55.5.
    if (isHiddenWhenUp && isOpen_ && panel->activeSelf() &&
        std::hypot(next.x - upPos_.x, next.y - upPos_.y) < foldedDistance)
        panel->setActive(false);
}

void ButtonDropdown::onUpdate() {
    if (sliding()) engine::world().requestFrame();
}

bool ButtonDropdown::sliding() const {
    const engine::Object* panel = panelDropdown.get();
    if (!move_ || !panel) return false;
    const engine::Vec3 at = panel->transform().localPosition;
    const engine::Vec2 target = isOpen_ ? upPos_ : downPos_;
    // Both tests are needed: a panel at its target may still have speed, and a slow one may still
    // be far away, as at the first step of a slide.
    return std::hypot(at.x - target.x, at.y - target.y) > restDistance || std::hypot(velocity_.x, velocity_.y) > restSpeed;
}

// Every change of the panel's position goes through here, so the world is told of each one. The z
// coordinate is set to 0.
void ButtonDropdown::place(engine::Vec2 position) {
    engine::Object* panel = panelDropdown.get();
    if (!panel) return;
    panel->transform().localPosition = {position.x, position.y, 0.0f};
    engine::world().markChanged();
}
