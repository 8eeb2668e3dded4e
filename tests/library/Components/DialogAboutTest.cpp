/*
 * Builds an about dialog in memory, shows it and checks that its widgets carry the icon, the
 * device's product data and a translated button label. The component sits on the body, which
 * starts hidden; showing the body fills the widgets, and a tap on the OK button hides the body
 * again while the outer object stays active. A widget can be left out to check that the gap is
 * logged and the rest still filled.
 */
#include "library/Scripts/Components/DialogAbout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Context.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "support/MemoryLog.h"

namespace {

class DialogAboutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tab-separated: a header of language codes, then one row per tag. With Spanish saved,
        // "Aceptar" can come from the translation but not from the tag itself.
        installStrings("tag\tes\ten\nOK\tAceptar\tOK\n");
        Idioma::saveIdioma("es");
        engine::DeviceInfo& device = scope->device();
        device.productName = "Septet";
        device.version = "1.4.2";
        device.companyName = "Septet Games";
    }

    // "DialogAbout", active, with its hidden "Body"; `without` names a
    // widget left out.
    void build(const std::string& without = "") {
        auto dialog = std::make_unique<engine::Object>("DialogAbout");
        body = &dialog->addChild("Body");
        engine::Object& panel = body->addChild("ImageBackground");
        auto add = [&](const std::string& name) -> engine::Object* {
            // A left-out widget comes back as null, and the code below then skips its components.
            return name == without ? nullptr : &panel.addChild(name);
        };
        if (auto* logo = add("ImageAppLogo")) logo->addComponent<engine::Image>();
        for (const char* name : {"TextAppName", "TextVersion", "TextDeveloped"})
            if (auto* text = add(name)) text->addComponent<engine::Text>();
        if (auto* ok = add("ButtonOK")) {
            ok->addComponent<engine::Image>();
            ok->addComponent<engine::Button>();
            ok->addChild("Text").addComponent<engine::Text>();
        }
        about = &body->addComponent<DialogAbout>();
        // Hidden before the dialog enters the world, so that the first showing is the test's own
        // doing.
        body->setActive(false);
        dialogObject = &engine::world().addRoot(std::move(dialog));
        frame();
    }
    void frame() { engine::world().tick(1.0f / 60); }
    std::string text(const std::string& path) const {
        // Searching the children too lets one helper read both a plain text widget and a button,
        // whose text sits in a child.
        return body->find("ImageBackground/" + path)->getComponentInChildren<engine::Text>()->text();
    }

    engine::ScopedContext scope;
    engine::Object* dialogObject = nullptr;
    engine::Object* body = nullptr;
    DialogAbout* about = nullptr;
};

TEST_F(DialogAboutTest, ShowsTheIconNameVersionAndDeveloperWithATranslatedOk) {
    build();
    body->setActive(true);
    frame();
    EXPECT_EQ(body->find("ImageBackground/ImageAppLogo")->getComponent<engine::Image>()->sprite(), "ic_launcher");
    EXPECT_EQ(text("TextAppName"), "Septet");
    EXPECT_EQ(text("TextVersion"), "1.4.2");
    EXPECT_EQ(text("TextDeveloped"), "Septet Games");
    EXPECT_EQ(text("ButtonOK"), "Aceptar");
}

TEST_F(DialogAboutTest, OkHidesTheBodyOnlyAndTheDialogShowsAgain) {
    build();
    body->setActive(true);
    frame();
    engine::ctx().input().tap(*body->find("ImageBackground/ButtonOK"));
    frame();
    EXPECT_FALSE(body->activeSelf());
    EXPECT_TRUE(dialogObject->activeSelf()) << "DialogAbout stays to be found again";

    // Changed while hidden: a dialog filled once would still show 1.4.2.
    scope->device().version = "1.5.0";
    body->setActive(true);
    frame();
    EXPECT_EQ(text("TextVersion"), "1.5.0") << "filled each time it is shown";
    engine::ctx().input().tap(*body->find("ImageBackground/ButtonOK"));
    frame();
    EXPECT_FALSE(body->activeSelf());
}

TEST_F(DialogAboutTest, MissingWidgetIsReportedAndTheRestIsShown) {
    engine::MemoryLogSink& log = septet_test::installMemoryLog(*scope);
    for (const char* missing : {"TextVersion", "ButtonOK", "ImageAppLogo"}) {
        SCOPED_TRACE(missing);
        // Cleared before each build, so the count of one below covers this round alone.
        log.clear();
        build(missing);
        body->setActive(true);
        frame();
        EXPECT_EQ(log.count(std::string("DialogAbout: nothing to show at DialogAbout/Body/ImageBackground/") + missing),
                  1u);
        EXPECT_EQ(text("TextAppName"), "Septet");
        // The old dialog must go before the next build adds another of the same name; the frame
        // lets the removal take effect.
        engine::world().destroy(*dialogObject);
        frame();
    }
}

}  // namespace
