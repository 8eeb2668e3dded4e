/*
 * Checks the field in which the player's word is built: adding and erasing letters, the key sound,
 * and the coloured flash after an answer. The fixture builds a small object tree by hand and steps
 * the world at 60 frames a second, so sounds and flashes end after a known number of ticks. Text
 * is checked both as shown and as getText() returns it, since the two can differ.
 */
#include "game/Scripts/TextUser.h"
#include "game/Screens/Palette.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

class TextUserTest : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    // The pointers stay usable after the move because only ownership of the root passes to the
    // world; the objects themselves stay where they are.
    void SetUp() override {
        auto root = std::make_unique<engine::Object>("WordField");
        background = &root->addComponent<engine::Image>();
        source = &root->addComponent<engine::AudioSource>();
        user = &root->addComponent<TextUser>();
        shown = &root->addChild("TextWord").addComponent<engine::Text>();
        keyLabel = &root->addChild("Key").addComponent<engine::Text>();
        user->textUser = shown;
        user->FSXSource = source;
        user->neutral = engine::Audio::makeClip("key", 0.05f);
        engine::world().addRoot(std::move(root));
        engine::world().tick(frame);
    }

    // One label stands in for every key: its text is changed before each tap, and buttonAddLetter
    // reads the letter from the label it is given.
    void tapKey(const std::string& letter) {
        keyLabel->setText(letter);
        user->buttonAddLetter(*keyLabel);
    }
    // Lets the key sound end, so the next one can be heard.
    void quiet() {
        // Ten frames are about 0.17 s, enough to outlast the 0.05 s clip.
        for (int i = 0; i < 10; ++i) engine::world().tick(frame);
        ASSERT_FALSE(source->isPlaying());
    }

    engine::ScopedContext scope;
    engine::Image* background = nullptr;
    engine::AudioSource* source = nullptr;
    TextUser* user = nullptr;
    engine::Text* shown = nullptr;
    engine::Text* keyLabel = nullptr;
};

TEST_F(TextUserTest, TappedLettersAreAppendedInUpperCaseWithTheKeySound) {
    for (const char* letter : {"C", "a", "S", "A"}) tapKey(letter);
    EXPECT_EQ(shown->text(), "CASA");
    EXPECT_TRUE(source->isPlaying());
    // A single key may carry several characters, and all of them are added in upper case.
    tapKey("l·l");
    tapKey("ny");
    EXPECT_EQ(user->getText(), "CASAL·LNY");
}

TEST_F(TextUserTest, TheTypedWordDropsBlanksAndUnderscores) {
    user->setText(" C_A S_A ");
    EXPECT_EQ(shown->text(), " C_A S_A ");
    EXPECT_EQ(user->getText(), "CASA");
    // The letter is added to the cleaned word, so the blanks and underscores vanish from the shown
    // text too.
    user->setLetter("s");
    EXPECT_EQ(shown->text(), "CASAS");
}

TEST_F(TextUserTest, ErasingRemovesOneCharacterAndSoundsOnlyWhenThereWasOne) {
    // Erasing goes by character, not by byte or key: Ç takes two bytes in UTF-8 yet goes in one
    // step, while ANY loses only its Y although "ny" can be one key.
    const std::pair<const char*, const char*> cases[] = {{"CASA", "CAS"}, {"CASAL·L", "CASAL·"}, {"ANY", "AN"}, {"Ç", ""}, {"", ""}};
    for (auto [before, after] : cases) {
        quiet();
        user->setText(before);
        user->buttonEreseLetter();
        EXPECT_EQ(shown->text(), after) << before;
        EXPECT_EQ(source->isPlaying(), *before != '\0') << before;
    }
}

TEST_F(TextUserTest, ErasingAllSoundsAndInitializingIsSilent) {
    user->setText("CASA");
    user->buttonEreseAll();
    EXPECT_EQ(shown->text(), "");
    EXPECT_TRUE(source->isPlaying());
    quiet();
    user->setText("CASA");
    user->initializeText();
    EXPECT_EQ(shown->text(), "");
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(TextUserTest, FlashesLastHalfASecondThenTheFieldTurnsWhite) {
    struct Flash {
        bool right;
        engine::Color colour;
    };
    // The second flash relies on the first having left the field white, because a flash tints only
    // a white field.
    const Flash flashes[] = {{true, Palette::rightFlash}, {false, Palette::wrongFlash}};
    for (const Flash& flash : flashes) {
        if (flash.right)
            user->animationCorrect();
        else
            user->animationIncorrect();
        engine::world().tick(frame);
        EXPECT_EQ(background->color(), flash.colour);
        for (int i = 0; i < 28; ++i) engine::world().tick(frame);  // 29 frames: just under 0.5 s
        EXPECT_EQ(background->color(), flash.colour);
        engine::world().tick(frame);
        engine::world().tick(frame);  // past 0.5 s: the flash has ended
        EXPECT_EQ(user->changeColor, 0);
        // White is expected one tick after changeColor has returned to 0.
        engine::world().tick(frame);
        EXPECT_EQ(background->color(), engine::Color::white());
    }
}

TEST_F(TextUserTest, AFlashColoursOnlyAWhiteField) {
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    background->setColor(grey);
    user->animationCorrect();
    engine::world().tick(frame);
    EXPECT_EQ(background->color(), grey);
    // With the tick above this makes 32 frames, past the half second. The end of the flash whitens
    // the field even though its start left the grey alone.
    for (int i = 0; i < 31; ++i) engine::world().tick(frame);
    EXPECT_EQ(background->color(), engine::Color::white());
}

TEST_F(TextUserTest, WhiteAllowsOnlyATinyDifference) {
    EXPECT_TRUE(TextUser::isWhite({1, 1, 1, 1}));
    EXPECT_TRUE(TextUser::isWhite({1, 1, 1, 1.0f - 1e-6f}));
    // Alpha counts as well: a gap of 0.000001 passes, one of 0.001 does not.
    EXPECT_FALSE(TextUser::isWhite({1, 1, 1, 0.999f}));
    EXPECT_FALSE(TextUser::isWhite({0, 1, 0, 1}));
}

}  // namespace
