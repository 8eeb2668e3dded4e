/*
 * Tests a dialog frame that colours its parts from a colour set placed on the canvas and scales
 * its panel to the orientation. A test picks options, builds the canvas and reads colours and
 * scale straight after, because that work is done as the canvas enters the world. With automatic
 * scaling on, later frames compare device and screen orientation and may rescale the panel. Texts
 * and panel start in a neutral colour, which shows whether they were touched.
 */
#include "library/Scripts/Components/DialogDefault.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The five set colours and the neutral one differ from one another, so a part given the wrong
// colour fails.
const engine::Color kCover{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color kPanel{0.9f, 0.9f, 0.8f, 1.0f};
const engine::Color kTexts{0.1f, 0.2f, 0.3f, 1.0f};
const engine::Color kButtons{0.2f, 0.6f, 0.4f, 1.0f};
const engine::Color kButtonsText{1.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kUntouched{0.5f, 0.5f, 0.5f, 0.5f};

// Canvas (colour set) / Dialogs / Dialog (DialogDefault) / ImageBackground
// with a title, a hidden note and an OK button with its label.
class DialogDefaultTest : public ::testing::Test {
protected:
    // The defaults describe the usual dialog; a test names just what it changes, as in {.ownImage
    // = true}.
    struct Options {
        bool defaultColours = true;
        bool autoScale = false;
        bool colourSet = true;
        bool ownImage = false;
    };

    void build(const Options& o) {
        auto canvas = std::make_unique<engine::Object>("Canvas");
        if (o.colourSet) {
            auto& colors = canvas->addComponent<DialogDefaultColors>();
            colors.colorBackgroundTransparent = kCover;
            colors.colorBackground = kPanel;
            colors.colorTexts = kTexts;
            colors.colorButtons = kButtons;
            colors.colorButtonsText = kButtonsText;
        }
        dialog = &canvas->addChild("Dialogs").addChild("Dialog");
        if (o.ownImage) dialog->addComponent<engine::Image>().setColor(kUntouched);
        engine::Object& panel = dialog->addChild("ImageBackground");
        panelImage = &panel.addComponent<engine::Image>();
        panelImage->setColor(kUntouched);
        title = &panel.addChild("Title").addComponent<engine::Text>();
        engine::Object& noteObject = panel.addChild("Note");
        note = &noteObject.addComponent<engine::Text>();
        noteObject.setActive(false);
        engine::Object& ok = panel.addChild("ButtonOk");
        ok.addComponent<engine::Image>();
        button = &ok.addComponent<engine::Button>();
        label = &ok.addChild("Label").addComponent<engine::Text>();
        for (engine::Text* t : {title, note, label}) t->setColor(kUntouched);
        auto& frame = dialog->addComponent<DialogDefault>();
        // The flags still count although the component is already added, since it does its work
        // when the canvas joins the world below. Setting the colour flag after that would be too
        // late.
        frame.isDefaultColours = o.defaultColours;
        frame.isAutoScale = o.autoScale;
        engine::world().addRoot(std::move(canvas));
    }

    float panelScale() const {
        const engine::Vec3 s = panelImage->gameObject().transform().localScale;
        EXPECT_TRUE(s.x == s.y && s.y == s.z) << "scaled alike on all three axes";
        return s.x;
    }
    void frame() { engine::world().tick(1.0f / 60); }

    engine::ScopedContext scope;
    engine::Object* dialog = nullptr;
    engine::Image* panelImage = nullptr;
    engine::Text* title = nullptr;
    engine::Text* note = nullptr;
    engine::Text* label = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(DialogDefaultTest, CreationColoursTheDialogFromTheColourSet) {
    build({});
    EXPECT_EQ(title->color(), kTexts);
    EXPECT_EQ(label->color(), kButtonsText) << "a button's label takes the button text colour";
    EXPECT_EQ(note->color(), kUntouched) << "hidden texts keep their colour";
    EXPECT_EQ(button->colors().normalColor, kButtons);
    EXPECT_EQ(panelImage->color(), kPanel);
    auto* cover = dialog->getComponent<engine::Image>();
    ASSERT_NE(cover, nullptr) << "the covering layer is added when missing";
    EXPECT_EQ(cover->color(), kCover);
}

TEST_F(DialogDefaultTest, ExistingCoverImageIsColouredNotDoubled) {
    build({.ownImage = true});
    // Dialog, panel and OK button have one image apiece; a second cover would make four.
    EXPECT_EQ(dialog->getComponentsInChildren<engine::Image>().size(), 3u);
    EXPECT_EQ(dialog->getComponent<engine::Image>()->color(), kCover);
}

TEST_F(DialogDefaultTest, PanelIsHalfSizeInLandscapeAndFullInPortrait) {
    struct Case {
        engine::Orientation orientation;
        float scale;
    };
    const Case cases[] = {
        {engine::Orientation::Portrait, 1.0f},
        {engine::Orientation::PortraitUpsideDown, 1.0f},
        {engine::Orientation::LandscapeLeft, 0.5f},
        {engine::Orientation::LandscapeRight, 0.5f},
    };
    for (const Case& c : cases) {
        // Scaling must not depend on the colouring, so both settings expect the same scale.
        for (bool colours : {true, false}) {
            // A context of its own gives each round a fresh world and screen. It must exist before
            // the orientation is set, and the orientation before the build that reads it.
            engine::ScopedContext fresh;
            engine::ctx().screen().setOrientation(c.orientation);
            build({.defaultColours = colours});
            SCOPED_TRACE(static_cast<int>(c.orientation));
            EXPECT_EQ(panelScale(), c.scale);
        }
    }
}

TEST_F(DialogDefaultTest, WithoutDefaultColoursNothingIsColouredOrAdded) {
    build({.defaultColours = false});
    EXPECT_EQ(dialog->getComponent<engine::Image>(), nullptr);
    for (engine::Text* t : {title, note, label}) EXPECT_EQ(t->color(), kUntouched);
    EXPECT_EQ(panelImage->color(), kUntouched);
    EXPECT_EQ(button->colors(), engine::ColorBlock{});
}

TEST_F(DialogDefaultTest, MissingColourSetLeavesTheDialogAsItWas) {
    // Default colours are asked for but no set is there, so even the covering image is not added.
    build({.colourSet = false});
    EXPECT_EQ(dialog->getComponent<engine::Image>(), nullptr);
    EXPECT_EQ(title->color(), kUntouched);
    EXPECT_EQ(panelScale(), 1.0f);
}

TEST_F(DialogDefaultTest, AutoScaleFollowsTheDeviceWhileTheScreenHasNotTurned) {
    using O = engine::Orientation;
    // The scale changes when one of device and screen is landscape and the other portrait, and
    // then follows the device; otherwise it keeps its value, so the steps depend on their order.
    // In the FaceUp row a scale taken from the landscape screen would be 0.5, not 1.
    struct Step {
        O device;
        O screen;
        float scale;
    };
    // Starts in portrait at full size.
    const Step steps[] = {
        {O::LandscapeLeft, O::Portrait, 0.5f},        // turning to landscape
        {O::LandscapeLeft, O::LandscapeLeft, 0.5f},   // turned: unchanged
        {O::Portrait, O::LandscapeRight, 1.0f},       // turning back
        {O::FaceUp, O::LandscapeLeft, 1.0f},          // flat on the table: unchanged
        {O::PortraitUpsideDown, O::Portrait, 1.0f},
        {O::LandscapeRight, O::PortraitUpsideDown, 0.5f},
        {O::FaceDown, O::Portrait, 0.5f},
    };
    build({.autoScale = true});
    for (const Step& s : steps) {
        // Both are set before the frame, so that the dialog sees the pair together and not a
        // half-made change.
        engine::ctx().screen().setDeviceOrientation(s.device);
        engine::ctx().screen().setOrientation(s.screen);
        frame();
        EXPECT_EQ(panelScale(), s.scale) << static_cast<int>(s.device) << " / " << static_cast<int>(s.screen);
    }
}

TEST_F(DialogDefaultTest, WithoutAutoScaleTurningChangesNothing) {
    build({});
    // The same turn halves the panel when automatic scaling is on.
    engine::ctx().screen().setDeviceOrientation(engine::Orientation::LandscapeLeft);
    frame();
    EXPECT_EQ(panelScale(), 1.0f);
}

TEST_F(DialogDefaultTest, DialogWithoutPanelDoesNotCrash) {
    auto canvas = std::make_unique<engine::Object>("Canvas");
    canvas->addComponent<DialogDefaultColors>();
    engine::Object& bare = canvas->addChild("Dialogs").addChild("Dialog");
    // Automatic scaling with the device turned asks for a rescale although there is no panel to
    // scale; the cover is still added.
    bare.addComponent<DialogDefault>().isAutoScale = true;
    engine::world().addRoot(std::move(canvas));
    engine::ctx().screen().setDeviceOrientation(engine::Orientation::LandscapeLeft);
    frame();
    EXPECT_NE(bare.getComponent<engine::Image>(), nullptr);
}

}  // namespace
