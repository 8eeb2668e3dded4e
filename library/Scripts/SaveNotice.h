#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
class World;
}  // namespace engine

// Tells the player, on every screen, while progress cannot be saved: the
// preference store could not be opened for writing, or a write failed and
// waits in memory for the next one. Shown the frame the store says so and
// hidden once every change is on disk again. It sits below the top bar and
// blocks nothing: taps reach what it is drawn over. In a web page it says
// it in the browser's words (its storage blocked, full, or a private
// window).
class SaveNotice : public engine::Component {
public:
    static constexpr const char* objectName = "SaveNotice";
    static constexpr const char* textTag = "progress_not_saved";
    // Said once, on the first screen, when a damaged save was recovered.
    static constexpr const char* recoveredTag = "save_recovered";
    static constexpr float recoveredSeconds = 6.0f;
    static constexpr const char* pageTextTag = "progress_not_saved_page";

    // Adds the notice as an object kept across screens (once).
    static void install(engine::World& world);

    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Text> label;

protected:
    void onCreate() override { refresh(); }
    void onUpdate() override { refresh(); }

private:
    void refresh();
    bool shown_ = false;
    bool recoveryTold_ = false;
    // The recovery's text while it is shown, "" otherwise.
    std::string recoveredText_;
    engine::Routine hideRecoveredAfter(float seconds);
};
