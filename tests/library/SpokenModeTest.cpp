/*
 * Checks what the spoken mode says, in which words and at which moment. Some tests call its
 * sentence builders directly; others install it on a world, open and close layers, run frames and
 * read what was spoken. The voice is a RecordingSpeech that keeps its calls as text, so whole
 * sequences of initialize, stop and speak can be compared. For the tests that watch a world, the
 * mode is turned on and installed before the screen is built.
 */
#include "library/Scripts/SpokenMode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Layer.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Text.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Plugins/Speech/RecordingSpeech.h"

namespace {

using ::testing::ElementsAre;

class SpokenModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        scope->provide<SpeechPlatform>(speech);
        // The verdict has four rows: "_one" is for a single point and "_open" for a board whose
        // total is not given, and the two combine.
        installStrings(
            "tag\tes\ten\n"
            "spoken_disabled\tdesactivado\tdisabled\n"
            "spoken_letters\tLetras: {first} obligatoria, luego {rest}\tLetters: {first} required, then {rest}\n"
            "spoken_accepted\t{word}, aceptada, {points} puntos, {found} de {total}\t{word}, accepted, {points} points, "
            "{found} of {total}\n"
            "spoken_accepted_one\t{word}, aceptada, 1 punto, {found} de {total}\t{word}, accepted, 1 point, {found} of "
            "{total}\n"
            "spoken_accepted_open\t{word}, aceptada, {points} puntos\t{word}, accepted, {points} points\n"
            "spoken_accepted_open_one\t{word}, aceptada, 1 punto\t{word}, accepted, 1 point\n");
        Idioma::saveIdioma("en");
    }

    engine::ScopedContext scope;
    // Destroyed before scope, being declared after it; the context's own share keeps the recorder
    // alive until the context ends.
    std::shared_ptr<RecordingSpeech> speech = std::make_shared<RecordingSpeech>();
};

TEST_F(SpokenModeTest, SaysNothingUntilTurnedOnThenCutsOffWhatItSaidBefore) {
    SpokenMode::say("Play");
    EXPECT_TRUE(speech->calls.empty()) << "off on a fresh installation";
    SpokenMode::setOn(true);
    EXPECT_EQ(engine::prefs().getInt(SpokenMode::key, 0), 1);
    SpokenMode::say("Play");
    SpokenMode::say("Language");
    // Two texts give one initialize, but each has its own stop before it, which is what cuts off
    // the text before.
    EXPECT_THAT(speech->calls, ElementsAre("initialize en-GB com.google.android.tts", "stop", "speak Play", "stop",
                                           "speak Language"))
        << "the read-aloud switch is off: the mode speaks anyway";
    Idioma::saveIdioma("es");
    SpokenMode::say("Jugar");
    // The five calls checked above have the indexes 0 to 4, so 5 is the first call after the
    // language change.
    EXPECT_EQ(speech->calls.at(5), "initialize es-ES com.google.android.tts") << "a new language, a new voice";
}

TEST_F(SpokenModeTest, AListenerHearsWhatIsSaidWhetherTheModeIsOnOrNot) {
    std::vector<std::string> heard;
    SpokenMode::listen([&heard](const std::string& text) { heard.push_back(text); });
    SpokenMode::say("Not enough coins");
    // An empty text reaches neither the listener nor the voice.
    SpokenMode::say("");
    SpokenMode::setOn(true);
    SpokenMode::say("HOB, accepted, 3 points");
    // The listener holds a reference to the local list, so it has to be taken away before the test
    // ends. "Play" then goes to the voice alone.
    SpokenMode::listen(nullptr);
    SpokenMode::say("Play");
    EXPECT_THAT(heard, ElementsAre("Not enough coins", "HOB, accepted, 3 points"));
    EXPECT_THAT(speech->calls, ElementsAre("initialize en-GB com.google.android.tts", "stop", "speak HOB, accepted, 3 points",
                                           "stop", "speak Play"))
        << "the voice only once the mode is on";
}

TEST_F(SpokenModeTest, AControlIsDescribedByItsLabelThenItsState) {
    engine::Object& hint = engine::world().addRoot(std::make_unique<engine::Object>("ButtonHelp"));
    auto& button = hint.addComponent<engine::Button>();
    hint.addChild("Text").addComponent<engine::Text>().setText("Hint");
    hint.addChild("Price").addComponent<engine::Text>().setText("20");
    // The texts of the children are joined with commas in the order they were added; the state,
    // when there is one to tell, comes last and in the interface language.
    EXPECT_EQ(SpokenMode::describe(hint), "Hint, 20");
    button.setInteractable(false);
    EXPECT_EQ(SpokenMode::describe(hint), "Hint, 20, disabled");
}

TEST_F(SpokenModeTest, TheBoardAndTheVerdictsInTheInterfaceLanguage) {
    // The first entry is the required letter and the others are joined after it. "L·L" is a single
    // entry although it has three characters.
    EXPECT_EQ(SpokenMode::boardText({"L·L", "A", "E", "I", "O", "R", "S"}), "Letters: L·L required, then A, E, I, O, R, S");
    // An empty board gives no sentence at all, not one with its places left blank.
    EXPECT_EQ(SpokenMode::boardText({}), "");
    struct Case {
        int points, found, total;
        const char* said;
    };
    // Points of 1 choose a "_one" row and a total of 0 an "_open" row, whatever the found count:
    // {1, 0, 0} uses spoken_accepted_open_one and leaves out "0 of 0".
    for (const Case& c : {Case{6, 12, 29, "ABADÍA, accepted, 6 points, 12 of 29"},
                          Case{1, 1, 29, "ABADÍA, accepted, 1 point, 1 of 29"},
                          Case{6, 0, 0, "ABADÍA, accepted, 6 points"}, Case{1, 0, 0, "ABADÍA, accepted, 1 point"}})
        EXPECT_EQ(SpokenMode::acceptedText("ABADÍA", c.points, c.found, c.total), c.said);
    EXPECT_EQ(SpokenMode::rejectedText("BA", "Word too short"), "BA, Word too short");
    EXPECT_EQ(SpokenMode::rejectedText("", "Word too short"), "Word too short") << "nothing typed";
    Idioma::saveIdioma("es");
    EXPECT_EQ(SpokenMode::acceptedText("ABADÍA", 6, 12, 29), "ABADÍA, aceptada, 6 puntos, 12 de 29");
}

// The label goes on a child object, below the Button component, so titleOf() has to look at the
// parents of a text to know that it belongs to a button.
engine::Object& addButton(engine::Object& parent, const std::string& name, const std::string& label) {
    engine::Object& button = parent.addChild(name);
    button.transform().size = {200, 100};
    button.addComponent<engine::Button>();
    button.addChild("Text").addComponent<engine::Text>().setText(label);
    return button;
}

TEST_F(SpokenModeTest, ALayerIsCalledByItsSpokenLabelElseItsFirstShownTextOutsideItsButtons) {
    engine::Object& dialog = engine::world().addRoot(std::make_unique<engine::Object>("Dialog"));
    addButton(dialog, "ButtonClose", "Close");
    EXPECT_EQ(SpokenMode::titleOf(dialog), "") << "a button's text names no layer";
    engine::Object& card = dialog.addChild("Card");
    engine::Object& hidden = card.addChild("Note");
    hidden.addComponent<engine::Text>().setText("hidden");
    // This note comes before the title in the tree, so it would become the name if hidden texts
    // counted.
    hidden.setActive(false);
    // The line break is spoken as a blank, giving "Your statistics".
    card.addChild("Title").addComponent<engine::Text>().setText("Your\nstatistics");
    card.addChild("Body").addComponent<engine::Text>().setText("Played: 3");
    EXPECT_EQ(SpokenMode::titleOf(dialog), "Your statistics");
    // The label is a function, asked when the name is needed, and it wins over the title that is
    // still shown.
    dialog.addComponent<engine::SpokenLabel>().text = [] { return std::string("Menu"); };
    EXPECT_EQ(SpokenMode::titleOf(dialog), "Menu");
}

// What opens is said with the control it focuses, in one utterance that
// the control would otherwise cut off; closing it says the control the
// focus goes back to, and nothing is said while nothing moves.
TEST_F(SpokenModeTest, WhatOpensIsNamedWithItsFocusedControlAndClosingSaysWhereTheFocusWentBack) {
    SpokenMode::setOn(true);
    engine::World& world = engine::world();
    SpokenMode::install(world);
    engine::Object& canvas = world.addRoot(std::make_unique<engine::Object>("Canvas"));
    // FocusStart marks the control that has the focus when the screen opens, which is why "Play"
    // is the first thing said.
    addButton(canvas, "ButtonPlay", "Play").addComponent<engine::FocusStart>();
    engine::Object& dialog = canvas.addChild("DialogStats");
    dialog.addComponent<engine::Layer>();
    dialog.addChild("Title").addComponent<engine::Text>().setText("Statistics");
    addButton(dialog, "ButtonClose", "Close");
    // Hidden before the first frame, so that its opening is a change the mode can notice later.
    dialog.setActive(false);
    // Keeps the spoken texts alone, without the 6 characters of "speak ", and empties the record
    // so that the next call gives just what was said since.
    auto said = [this] {
        std::vector<std::string> out;
        for (const std::string& call : speech->calls)
            if (call.starts_with("speak ")) out.push_back(call.substr(6));
        speech->calls.clear();
        return out;
    };
    world.tick(1.0f / 60);
    // A second frame with nothing changed: an utterance repeated in it would show up as an extra
    // element.
    world.tick(1.0f / 60);
    EXPECT_THAT(said(), ElementsAre("Play"));
    dialog.setActive(true);
    world.tick(1.0f / 60);
    world.tick(1.0f / 60);
    EXPECT_THAT(said(), ElementsAre("Statistics, Close"));
    dialog.setActive(false);
    world.tick(1.0f / 60);
    // The canvas has no name of its own to say, so the control that gets the focus back is spoken
    // alone.
    EXPECT_THAT(said(), ElementsAre("Play"));
}

// An ad's close corner shows a moment after the card: the card is named
// at once, and again with the corner once it shows.
TEST_F(SpokenModeTest, ALayerNamedBeforeItsControlShowsIsNamedAgainWithIt) {
    SpokenMode::setOn(true);
    engine::World& world = engine::world();
    SpokenMode::install(world);
    engine::Object& card = world.addRoot(std::make_unique<engine::Object>("AdInterstitial"));
    card.addComponent<engine::Layer>();
    card.addChild("Title").addComponent<engine::Text>().setText("Test ad");
    engine::Object& corner = addButton(card, "ButtonClose", "Close");
    // With the corner hidden the card has no control to focus, so the first frames can say no more
    // than its title.
    corner.setActive(false);
    world.tick(1.0f / 60);
    world.tick(1.0f / 60);
    corner.setActive(true);
    world.tick(1.0f / 60);
    world.tick(1.0f / 60);
    std::vector<std::string> said;
    for (const std::string& call : speech->calls)
        if (call.starts_with("speak ")) said.push_back(call.substr(6));
    // The title is said again because the second utterance cuts off the first, which may not have
    // been heard to its end.
    EXPECT_THAT(said, ElementsAre("Test ad", "Test ad, Close"));
}

// A screen that keeps the keys to itself (the board, no control focused)
// says what its SpokenLabel gives once the card over it closes.
TEST_F(SpokenModeTest, BackOnAScreenWithoutFocusItsOwnLabelIsSaid) {
    SpokenMode::setOn(true);
    engine::World& world = engine::world();
    SpokenMode::install(world);
    engine::Object& canvas = world.addRoot(std::make_unique<engine::Object>("Canvas"));
    canvas.addComponent<engine::SpokenLabel>().text = [] { return std::string("Letters: H required"); };
    // Unlike the play button of the test above, this one has no FocusStart: it gets no focus when
    // the card closes, and the canvas's own label is said instead.
    addButton(canvas, "ButtonShuffle", "Shuffle");
    engine::Object& card = canvas.addChild("HowToPlay");
    card.addComponent<engine::Layer>();
    card.addChild("Title").addComponent<engine::Text>().setText("How to play");
    addButton(card, "ButtonOK", "OK");
    world.tick(1.0f / 60);
    world.tick(1.0f / 60);
    card.setActive(false);
    world.tick(1.0f / 60);
    std::vector<std::string> said;
    for (const std::string& call : speech->calls)
        if (call.starts_with("speak ")) said.push_back(call.substr(6));
    // The board's label is not said in the first frames, while the card lies over it, but once the
    // card has closed.
    EXPECT_THAT(said, ElementsAre("How to play, OK", "Letters: H required"));
}

}  // namespace
