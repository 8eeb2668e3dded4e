#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

// Stands before the screens that read the dictionary: while the current
// language's dictionary is not at hand (a browser page fetches it when it is
// first needed), the screen asked for is held, its fetch is started, and a
// notice over the screen shows the progress; the screen opens once the
// dictionary is in. A failed fetch says so, with a button that tries again;
// closing the notice, or opening another screen, drops the held one and
// leaves everything as it was.
class DictionaryGate : public engine::Component {
public:
    // The notice's template: an object kept across screens, made when a
    // screen is first held.
    static constexpr const char* templateName = "DictionaryNotice";
    static constexpr const char* loadingTag = "loading_dictionary";
    static constexpr const char* failedTag = "dictionary_fetch_failed";
    // Level selection (random level, today's puzzle), the board and its end.
    static constexpr std::array<std::string_view, 3> screens{"LetraSelectNivell", "LetraGameScene",
                                                             "LetraGameFinishScene"};

    // The world's scene gate: false when the screen is held.
    static bool allows(std::string_view scene);

    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::Object> barRow;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Object> buttonRetry;

    // The screen waiting for its dictionary; empty when none waits.
    const std::string& heldScene() const { return scene_; }
    void retry();
    void close();

protected:
    void onUpdate() override { refresh(); }

private:
    static DictionaryGate* notice(bool make);
    void hold(std::string_view scene, std::string lang);
    void refresh();

    std::string scene_;
    std::string lang_;
};
