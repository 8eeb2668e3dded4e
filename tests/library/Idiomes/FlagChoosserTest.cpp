/*
 * Checks that FlagChoosser shows the flag of the stored language on its button, follows later
 * changes, and opens the language dialog on a click. build() puts the button, and if wanted the
 * hidden dialog, into the world and runs the first frame; after that each effect is looked for
 * once frame() has run. The pointers to image, button and dialog body are set by build(), so it
 * must come first.
 */
#include "library/Scripts/Idiomes/FlagChoosser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "support/MemoryLog.h"

namespace {

class FlagChoosserTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = &septet_test::installMemoryLog(*scope);
        installStrings("tag\tes\ten\n");
    }

    // The flag button and, when asked, the dialog it opens (hidden).
    void build(bool withDialog = true) {
        auto canvas = std::make_unique<engine::Object>("Canvas");
        engine::Object& button = canvas->addChild("ButtonLanguage");
        image = &button.addComponent<engine::Image>();
        button.addComponent<engine::Button>();
        auto& flag = button.addComponent<FlagChoosser>();
        // The order must match flagIndex(): "fr" gives 2, and entry 2 here is "flag_fr".
        flag.banderas = {"flag_en", "flag_es", "flag_fr", "flag_pt", "flag_it",
                         "flag_de", "flag_nl", "flag_ca", "flag_ru"};
        if (withDialog) {
            body = &canvas->addChild("DialogChangeLanguage").addChild("Body");
            body->setActive(false);
        }
        buttonObject = &button;
        // The raw pointers kept above stay valid, as only the ownership of the canvas moves into
        // the world.
        engine::world().addRoot(std::move(canvas));
        frame();
    }
    void frame() { engine::world().tick(1.0f / 60); }

    engine::ScopedContext scope;
    engine::MemoryLogSink* log = nullptr;
    engine::Object* buttonObject = nullptr;
    engine::Object* body = nullptr;
    engine::Image* image = nullptr;
};

// Codes are compared exactly: "EN" in capitals and "hu", which has no flag, both fall back to
// entry 0.
TEST_F(FlagChoosserTest, EachCodeHasItsEntryAndOtherCodesTheFirst) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"en", 0}, {"es", 1}, {"fr", 2}, {"pt", 3}, {"it", 4}, {"de", 5},
        {"nl", 6}, {"ca", 7}, {"ru", 8}, {"hu", 0}, {"", 0},  {"EN", 0},
    };
    for (const auto& [code, index] : cases) EXPECT_EQ(FlagChoosser::flagIndex(code), index) << code;
}

TEST_F(FlagChoosserTest, ShowsTheStoredLanguageFromTheFirstFrame) {
    const std::pair<const char*, const char*> cases[] = {{"ca", "flag_ca"}, {"hu", "flag_en"}, {"ru", "flag_ru"}};
    for (const auto& [code, sprite] : cases) {
        // A context per case gives each language its own prefs and world, so no flag of the
        // previous pass is left over. build() then points image at the new button.
        engine::ScopedContext fresh;
        septet_test::installMemoryLog(*fresh);
        Idioma::saveIdioma(code);
        build();
        EXPECT_EQ(image->sprite(), sprite) << code;
    }
}

TEST_F(FlagChoosserTest, FollowsAChangeWithinAFrameAndLogsOncePerChange) {
    Idioma::saveIdioma("es");
    build();
    EXPECT_EQ(image->sprite(), "flag_es");
    Idioma::changeLanguageStatic("fr");
    frame();
    EXPECT_EQ(image->sprite(), "flag_fr");
    // Ten frames without a change must add no log entry, which the exact counts at the end prove.
    for (int i = 0; i < 10; ++i) frame();
    // Written straight to the prefs, past Idioma, so the flag can only follow by looking at the
    // stored value itself.
    engine::prefs().setString("IDIOMA", "de");
    frame();
    EXPECT_EQ(image->sprite(), "flag_de") << "a change from anywhere";
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(log->count("changeIdioma() es"), 1u);
    EXPECT_EQ(log->count("changeIdioma() fr"), 1u);
    EXPECT_EQ(log->count("changeIdioma() de"), 1u);
    // The bare prefix matches every change entry: es, fr and de make 3, so no other language was
    // logged in between.
    EXPECT_EQ(log->count("changeIdioma() "), 3u);
}

TEST_F(FlagChoosserTest, AClickOpensTheDialog) {
    build();
    ASSERT_FALSE(body->activeSelf());
    engine::ctx().input().tap(*buttonObject);
    frame();
    EXPECT_TRUE(body->activeInHierarchy());
}

// Without the dialog the click must do no more than log the path it looked for.
TEST_F(FlagChoosserTest, AClickWithoutADialogSaysSo) {
    build(false);
    engine::ctx().input().tap(*buttonObject);
    frame();
    EXPECT_EQ(log->count("no \"DialogChangeLanguage/Body\""), 1u);
}

}  // namespace
