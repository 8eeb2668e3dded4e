/*
 * Checks how instance() finds, makes and replaces the one component of a type, with
 * TextToSpeechTarno as the example. A test places none, one or two of them in the world of its own
 * context, asks for the instance, and compares addresses, paths and log entries. Removal is put
 * off, so a test that looks for what has gone first runs a frame or applies the pending changes.
 */
#include "library/Scripts/Singleton.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Context.h"
#include "library/Scripts/Plugins/Speech/RecordingSpeech.h"
#include "library/Scripts/TextToSpeechTarno.h"
#include "support/MemoryLog.h"

namespace {

// Searched for in the log, so it has to follow the logged text word for word.
const std::string twoSpeakersError =
    "You have more than one TextToSpeechTarno in the scene. You only need 1, it's a singleton!";

class SingletonTest : public ::testing::Test {
protected:
    // Provided before a test makes the component, so that its speech calls go to a recorder and
    // not to a real voice.
    void SetUp() override { scope->provide<SpeechPlatform>(std::make_shared<RecordingSpeech>()); }

    // A screen whose Canvas holds a button, and a speech component on each
    // of the objects named.
    engine::Object& buildCanvas() {
        auto canvas = std::make_unique<engine::Object>("Canvas");
        canvas->addChild("Button");
        return engine::world().addRoot(std::move(canvas));
    }
    static void frame() { engine::world().tick(1.0f / 60); }

    engine::ScopedContext scope;
    engine::MemoryLogSink& log = septet_test::installMemoryLog(*scope);
};

TEST_F(SingletonTest, WithNoneANewObjectNamedAfterTheTypeIsMadeAndKept) {
    TextToSpeechTarno& made = TextToSpeechTarno::instance();
    EXPECT_EQ(made.gameObject().name(), "TextToSpeechTarno");
    EXPECT_EQ(engine::world().findPath("TextToSpeechTarno"), &made.gameObject());
    EXPECT_EQ(&TextToSpeechTarno::instance(), &made);
    EXPECT_EQ(engine::world().findObjectsOfType<TextToSpeechTarno>(true).size(), 1u);
}

TEST_F(SingletonTest, TheOneOnTheScreenIsFoundEvenHidden) {
    engine::Object& canvas = buildCanvas();
    // The component sits on a child and its parent is hidden next, so a search that passed over
    // inactive branches would miss it and make a second one.
    auto& placed = canvas.find("Button")->addComponent<TextToSpeechTarno>();
    canvas.setActive(false);
    EXPECT_EQ(&TextToSpeechTarno::instance(), &placed);
    EXPECT_EQ(engine::world().findPath("TextToSpeechTarno"), nullptr);
}

TEST_F(SingletonTest, SeveralAreAnErrorTheirComponentsGoTheirObjectsStayAndANewOneIsMade) {
    engine::Object& canvas = buildCanvas();
    canvas.addComponent<TextToSpeechTarno>();
    canvas.find("Button")->addComponent<TextToSpeechTarno>();

    TextToSpeechTarno& made = TextToSpeechTarno::instance();
    EXPECT_EQ(log.count(twoSpeakersError), 1u);
    EXPECT_EQ(log.entries().back().level, engine::LogLevel::Error);
    EXPECT_EQ(made.gameObject().name(), "TextToSpeechTarno");
    // The surplus components leave their objects during this frame, so the checks for their
    // absence must come after it.
    frame();

    EXPECT_EQ(engine::world().findPath("Canvas"), &canvas);
    EXPECT_NE(engine::world().findPath("Canvas/Button"), nullptr);
    EXPECT_EQ(canvas.getComponent<TextToSpeechTarno>(), nullptr);
    EXPECT_EQ(canvas.find("Button")->getComponent<TextToSpeechTarno>(), nullptr);
    EXPECT_EQ(engine::world().findObjectsOfType<TextToSpeechTarno>(true), std::vector<TextToSpeechTarno*>{&made});
    EXPECT_EQ(&TextToSpeechTarno::instance(), &made);
    EXPECT_EQ(log.count(twoSpeakersError), 1u) << "the error is written once";
}

TEST_F(SingletonTest, AComponentDestroyedThisFrameIsNotAnsweredAgain) {
    TextToSpeechTarno& first = TextToSpeechTarno::instance();
    engine::world().destroy(first);
    // No frame has run since destroy(), so the lookup itself must pass over a component that is
    // already marked to go.
    TextToSpeechTarno& second = TextToSpeechTarno::instance();
    EXPECT_NE(&second, &first);
}

TEST_F(SingletonTest, TheInstanceEndsWithItsScreenAndTheNextScreenGetsItsOwn) {
    // This scene is empty, so an instance found after the change can't have come with it.
    engine::world().registerScene("Other", [] { return std::vector<std::unique_ptr<engine::Object>>{}; });
    TextToSpeechTarno& first = TextToSpeechTarno::instance();
    // The Ref turns false when its component goes, while the plain reference would be left
    // dangling; first must not be used after the change.
    engine::Ref<TextToSpeechTarno> kept(&first);
    engine::world().loadScene("Other");
    // loadScene() leaves the change pending; this carries it out without running a frame.
    engine::world().applyPendingChanges();
    EXPECT_FALSE(kept);
    EXPECT_EQ(TextToSpeechTarno::instance().gameObject().name(), "TextToSpeechTarno");
}

}  // namespace
