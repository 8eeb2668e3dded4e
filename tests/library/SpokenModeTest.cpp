#include "library/Scripts/SpokenMode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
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
    std::shared_ptr<RecordingSpeech> speech = std::make_shared<RecordingSpeech>();
};

TEST_F(SpokenModeTest, SaysNothingUntilTurnedOnThenCutsOffWhatItSaidBefore) {
    SpokenMode::say("Play");
    EXPECT_TRUE(speech->calls.empty()) << "off on a fresh installation";
    SpokenMode::setOn(true);
    EXPECT_EQ(engine::prefs().getInt(SpokenMode::key, 0), 1);
    SpokenMode::say("Play");
    SpokenMode::say("Language");
    EXPECT_THAT(speech->calls, ElementsAre("initialize en-GB com.google.android.tts", "stop", "speak Play", "stop",
                                           "speak Language"))
        << "the read-aloud switch is off: the mode speaks anyway";
    Idioma::saveIdioma("es");
    SpokenMode::say("Jugar");
    EXPECT_EQ(speech->calls.at(5), "initialize es-ES com.google.android.tts") << "a new language, a new voice";
}

TEST_F(SpokenModeTest, AListenerHearsWhatIsSaidWhetherTheModeIsOnOrNot) {
    std::vector<std::string> heard;
    SpokenMode::listen([&heard](const std::string& text) { heard.push_back(text); });
    SpokenMode::say("Not enough coins");
    SpokenMode::say("");
    SpokenMode::setOn(true);
    SpokenMode::say("HOB, accepted, 3 points");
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
    EXPECT_EQ(SpokenMode::describe(hint), "Hint, 20");
    button.setInteractable(false);
    EXPECT_EQ(SpokenMode::describe(hint), "Hint, 20, disabled");
}

TEST_F(SpokenModeTest, TheBoardAndTheVerdictsInTheInterfaceLanguage) {
    EXPECT_EQ(SpokenMode::boardText({"L·L", "A", "E", "I", "O", "R", "S"}), "Letters: L·L required, then A, E, I, O, R, S");
    EXPECT_EQ(SpokenMode::boardText({}), "");
    struct Case {
        int points, found, total;
        const char* said;
    };
    for (const Case& c : {Case{6, 12, 29, "ABADÍA, accepted, 6 points, 12 of 29"},
                          Case{1, 1, 29, "ABADÍA, accepted, 1 point, 1 of 29"},
                          Case{6, 0, 0, "ABADÍA, accepted, 6 points"}, Case{1, 0, 0, "ABADÍA, accepted, 1 point"}})
        EXPECT_EQ(SpokenMode::acceptedText("ABADÍA", c.points, c.found, c.total), c.said);
    EXPECT_EQ(SpokenMode::rejectedText("BA", "Word too short"), "BA, Word too short");
    EXPECT_EQ(SpokenMode::rejectedText("", "Word too short"), "Word too short") << "nothing typed";
    Idioma::saveIdioma("es");
    EXPECT_EQ(SpokenMode::acceptedText("ABADÍA", 6, 12, 29), "ABADÍA, aceptada, 6 puntos, 12 de 29");
}

}  // namespace
