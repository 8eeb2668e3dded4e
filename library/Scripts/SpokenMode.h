#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Layer;
class Object;
class World;
}  // namespace engine

// Playing by ear: with the mode on, the game says, in the interface
// language, the control the keyboard focus lands on and its state, what
// opens over the screen (its title, then the control focused in it) and,
// once it closes, what a screen without focus says of itself, the
// board's letters when it opens and after a shuffle, each verdict, toasts
// and what the board is asked for by key. It speaks through the speech
// service whatever the read-aloud switch says; each utterance cuts off the
// one before, and none waits for the voice.
//
// The mode is kept in the preference store. install() puts the component
// that follows the focus on an object kept across screens.
class SpokenMode : public engine::Component {
public:
    inline static const std::string key = "spokenMode";

    static bool isOn();
    static void setOn(bool on);
    static void install(engine::World& world);

    // Says the text when the mode is on.
    static void say(const std::string& text);
    // Whoever else reads out what happens (a page's screen-reader mirror)
    // is given each text say() is, whether the mode is on or not; the
    // focused control is theirs to read. An empty listener stops it.
    static void listen(std::function<void(const std::string&)> listener);

    // "Hint, 20, disabled": the control's label, then its state.
    static std::string describe(const engine::Object& control);
    // "Letters: H required, then O, B, E, D, R, T".
    static std::string boardText(const std::vector<std::string>& letters);
    // "ABADÍA, accepted, 6 points, 12 of 29"; the total is left out when
    // the level has no list.
    static std::string acceptedText(const std::string& word, int points, int found, int total);
    // The word, then the verdict's message.
    static std::string rejectedText(const std::string& word, const std::string& message);
    // What a dialog, view or card is called: its SpokenLabel, else its
    // first shown text outside its buttons; "" when it shows none.
    static std::string titleOf(const engine::Object& layer);
    // What the screen says of itself when what was open over it closes and
    // no control has the focus: the SpokenLabel of one of its roots (the
    // board's letters); "" when none has one.
    static std::string screenText(const engine::World& world);

protected:
    void onUpdate() override;

private:
    engine::Ref<engine::Object> lastFocus_;
    // The open layers already named.
    std::vector<engine::Ref<engine::Layer>> announced_;
    // The layer named while it showed no control yet.
    engine::Ref<engine::Layer> untitled_;
    inline static std::function<void(const std::string&)> listener_;
};
