/*
 * Opens the whole level selection screen and checks its list, the random entry, the scrolling, the
 * question before a draw and the ways out. The screen is built from what is stored when it opens,
 * so a test sets the level resource, the language and the found words first, calls openScene(),
 * and then reads or taps objects by path. No dictionary is packed for these tests, so a draw ends
 * in the no_level message and the stored level stays.
 */
#include "game/Scripts/NivellsScene.h"

#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/LevelSelectionFixture.h"

namespace {

using Strings = std::vector<std::string>;

// The random entry lies outside this object, so its child count is the number of predefined levels
// shown.
const std::string content = "Canvas/Levels/Content";
const std::string randomEntry = "Canvas/RandomLevel";

// The level selection screen as the game lays it out.
class NivellsSceneTest : public LevelSelectionFixture {
protected:
    // A resource of `count` well-formed levels; level i has i + 1 words.
    static std::string levels(int count) {
        // Level 0 is A,B,C,D,E,F,G;W0 and level 1 is B,B,C,D,E,F,G;W0,W1. The first letter starts
        // over after 26 levels, so level 26 has the letters of level 0 and would share its found
        // words.
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += std::string(1, static_cast<char>('A' + i % 26)) + ",B,C,D,E,F,G;";
            // w runs up to i itself, so even level 0 has a word. The growing count gives each
            // level a progress text of its own.
            for (int w = 0; w <= i; ++w) text += (w ? ",W" : "W") + std::to_string(w);
            text += "\n";
        }
        return text;
    }
    // Dereferences the result unchecked, so it may be called only while the selection screen is
    // open.
    static engine::Object& list() { return *engine::world().findPath(content); }
    static float contentHeight() {
        return engine::world().findPath("Canvas/Levels")->getComponent<engine::ScrollRect>()->contentHeight();
    }
    // Read from the scene, so the expected positions follow when the height of an entry changes.
    static float entryStep() { return engine::world().findObjectOfType<NivellsScene>()->alturaNivell; }
    static std::string entry(int level) { return content + "/Level" + std::to_string(level); }
};

TEST_F(NivellsSceneTest, FortyLevelsGiveFortyEntriesInOrderAfterTheRandomEntry) {
    resources->set("dics/en", levels(40));
    openScene("LetraSelectNivell");

    ASSERT_EQ(list().childCount(), 40u);
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list().child(static_cast<std::size_t>(i)).name(), "Level" + std::to_string(i));
        EXPECT_EQ(textAt(entry(i) + "/TextNivell"), std::to_string(i + 1));
        EXPECT_EQ(textAt(entry(i) + "/TextPercentatge"), "0 / " + std::to_string(i + 1));
        // y grows upwards, so an entry lies one step below the one before it; the first has none
        // to compare with.
        if (i > 0) {
            EXPECT_FLOAT_EQ(
                list().child(i - 1).transform().localPosition.y - list().child(i).transform().localPosition.y,
                entryStep());
        }
    }
    EXPECT_FLOAT_EQ(contentHeight(), 40 * entryStep());
    // Positions count from the middle of the content: half its height up to the top edge, then
    // half a step down to the entry's own middle. With 40 entries that is 19.5 steps.
    EXPECT_FLOAT_EQ(list().child(0).transform().localPosition.y, contentHeight() / 2 - entryStep() / 2)
        << "the first entry sits at the top of the list";
    // These are the letters of the language's starting random level, not of one of the forty made
    // here.
    EXPECT_EQ(lettersAt(randomEntry), (Strings{"D", "A", "I", "P", "R", "S", "T"}));
}

TEST_F(NivellsSceneTest, EveryEntryShowsItsLettersAndTheStoredProgress) {
    for (const char* word : {"JAVA", "LAVA"}) GamePref::saveNewPlayerWord(word, 1);
    for (const char* word : {"DART", "DARTS", "DRIP", "DRIPS", "DISPART"}) GamePref::saveNewPlayerWord(word, 2);
    // The starting random level has the letters of level 2: the two share one list.
    GamePref::saveNewPlayerWord("DIRT", std::string("DAIPRST"));
    openScene("LetraSelectNivell");

    struct EntryCase {
        std::string path;
        const char* progress;
        float fill;
        Strings letters;
    };
    // Level 2 has all five of its listed words. DIRT is not one of them, so it counts only for the
    // random level, which has 5 + 1 = 6 found.
    const EntryCase rows[] = {
        {entry(0), "0 / 4", 0.0f, {"R", "A", "E", "T", "S", "L", "I"}},
        {entry(1), "2 / 3", 2.0f / 3, {"E", "J", "A", "V", "L", "P", "I"}},
        {entry(2), "5 / 5", 1.0f, {"D", "A", "I", "P", "R", "S", "T"}},
        {randomEntry, "6 / 107", 6.0f / 107, {"D", "A", "I", "P", "R", "S", "T"}},
    };
    for (const EntryCase& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(textAt(row.path + "/TextPercentatge"), row.progress);
        EXPECT_FLOAT_EQ(fillAt(row.path + "/Bar/Fill"), row.fill);
        EXPECT_EQ(lettersAt(row.path), row.letters);
    }
}

TEST_F(NivellsSceneTest, ComingBackShowsTheProgressMadeMeanwhile) {
    openScene("LetraSelectNivell");
    EXPECT_EQ(textAt(entry(0) + "/TextPercentatge"), "0 / 4");
    openScene("LetraGameScene");
    // Stored while the selection screen is closed, so it can show only if opening the screen reads
    // the progress again.
    GamePref::saveNewPlayerWord("STAR", 0);
    openScene("LetraSelectNivell");
    EXPECT_EQ(list().childCount(), 3u) << "the list is built anew, not added to";
    EXPECT_EQ(textAt(entry(0) + "/TextPercentatge"), "1 / 4");
}

TEST_F(NivellsSceneTest, AfterALanguageChangeTheListShowsTheNewLanguage) {
    resources->set("dics/fr", "I,E,L,N,O,Q,U;LION,LOIN;\nO,E,I,L,N,Q,U;OUI,LOI,NOUILLE\n");
    GamePref::saveNewPlayerWord("STAR", 0);  // English progress
    Idioma::saveIdioma("fr");
    // Stored after the switch, so it counts for French, where level 1 has three words and OUI is
    // one of them.
    GamePref::saveNewPlayerWord("OUI", 1);
    openScene("LetraSelectNivell");

    ASSERT_EQ(list().childCount(), 2u);
    EXPECT_EQ(lettersAt(entry(0)), (Strings{"I", "E", "L", "N", "O", "Q", "U"}));
    EXPECT_EQ(textAt(entry(0) + "/TextPercentatge"), "0 / 2");
    EXPECT_EQ(textAt(entry(1) + "/TextPercentatge"), "1 / 3");
    // French has a starting random level of its own, with the same letters as level 0 here.
    EXPECT_EQ(lettersAt(randomEntry), (Strings{"I", "E", "L", "N", "O", "Q", "U"}));
    EXPECT_EQ(textAt(randomEntry + "/TextPercentatge"), "0 / 113");
}

TEST_F(NivellsSceneTest, ALanguageWithoutLevelsSaysSoInPlaceOfTheList) {
    const std::string message = "Canvas/Levels/TextNoLevels";
    resources->set("dics/fr", "I,E,L,N,O,Q,U;LION,LOIN\n");
    // Languages without and with levels take turns, so the message has to disappear again as well
    // as appear.
    for (const char* lang : {"ru", "fr", "hu", "en"}) {
        SCOPED_TRACE(lang);
        Idioma::saveIdioma(lang);
        openScene("LetraSelectNivell");
        const bool none = list().childCount() == 0;
        EXPECT_EQ(none, std::string(lang) == "ru" || std::string(lang) == "hu");
        EXPECT_EQ(engine::world().findPath(message)->activeSelf(), none);
    }
    // The loop ended on English, which has levels, so the text is read from a language that shows
    // it.
    Idioma::saveIdioma("ru");
    openScene("LetraSelectNivell");
    EXPECT_EQ(textAt(message), "no_levels_language") << "the tag, as the test table has no texts";
}

TEST_F(NivellsSceneTest, AMalformedLevelGetsNoEntryAndTheOthersCloseUp) {
    resources->set("dics/en", "R,A,E,T,S,L,I;ARTS,STAR\nR,A,E;ARTS\nE,J,A,V,L,P,I;JAVA\n");
    openScene("LetraSelectNivell");
    // The middle line has only three letters and gets no entry, but it still uses up its number:
    // the third line stays Level2 and shows 3.
    ASSERT_EQ(list().childCount(), 2u);
    EXPECT_EQ(list().child(0).name(), "Level0");
    EXPECT_EQ(list().child(1).name(), "Level2");
    EXPECT_EQ(textAt(entry(2) + "/TextNivell"), "3") << "levels keep their numbers";
    // The height follows the number of entries, not of lines, so no gap is left.
    EXPECT_FLOAT_EQ(contentHeight(), 2 * entryStep());
}

TEST_F(NivellsSceneTest, ARandomEntryThatCannotBeDrawnSaysSoAndOpensNoBlankBoard) {
    Idioma::saveIdioma("de");  // no level resource, no starting random level, no dictionary here
    openScene("LetraSelectNivell");
    EXPECT_EQ(list().childCount(), 0u);
    EXPECT_FLOAT_EQ(contentHeight(), 0.0f);
    EXPECT_EQ(GamePref::getRandomNivell(), "") << "the draw failed";
    EXPECT_TRUE(engine::world().findPath(randomEntry + "/TextUnavailable")->activeSelf());
    EXPECT_EQ(textAt(randomEntry + "/TextUnavailable"), "random_unavailable");
    EXPECT_FALSE(engine::world().findPath(randomEntry + "/Letters")->activeSelf()) << "the message takes their place";
    // Blank, and not a count such as 0 / 1, as there is no level to count for.
    EXPECT_EQ(textAt(randomEntry + "/TextPercentatge"), "");
    EXPECT_EQ(lettersAt(randomEntry), Strings(7, ""));
    EXPECT_FLOAT_EQ(fillAt(randomEntry + "/Bar/Fill"), 0.0f);
    // The entry can still be tapped, but without letters it must not lead to a board.
    tap(randomEntry);
    EXPECT_EQ(engine::world().sceneName(), "LetraSelectNivell");
    // The buttons still try again.
    tap(randomEntry + "/ButtonReplace");
    // No level means no found words, so the button draws at once, without a question.
    EXPECT_EQ(toastText(), "no_level");
}

TEST_F(NivellsSceneTest, ComingBackFromALevelTheListShowsItsEntry) {
    resources->set("dics/en", levels(40));
    struct Case {
        GameMode mode;
        int level;
    };
    // 30 is deep in the list, while 39 and 0 are its two ends. The random case stores 30 as well,
    // to show that the number is ignored in that mode.
    for (const Case c : {Case{GameMode::Predefinit, 30}, Case{GameMode::Predefinit, 39}, Case{GameMode::Predefinit, 0},
                         Case{GameMode::Random, 30}}) {
        SCOPED_TRACE(c.level);
        GamePref::saveGameMode(c.mode);
        GamePref::saveNivell(c.level);
        openScene("LetraSelectNivell");
        auto* scroll = engine::world().findPath("Canvas/Levels")->getComponent<engine::ScrollRect>();
        if (c.mode == GameMode::Random) {
            EXPECT_FLOAT_EQ(scroll->offset(), 0.0f) << "after the random level, the top of the list";
            continue;
        }
        // The entry's top and bottom, measured from the top of the content, lie within the visible area.
        const float top = entryStep() * static_cast<float>(c.level);
        const float area = engine::world().findPath("Canvas/Levels")->transform().size.y;
        // The visible part of the content runs from offset() to offset() plus the height of the
        // area, and the whole entry must fit in it.
        EXPECT_GE(top, scroll->offset());
        EXPECT_LE(top + entryStep(), scroll->offset() + area);
    }
}

TEST_F(NivellsSceneTest, DrawingOverFoundWordsAsksFirst) {
    // One word found on the starting random level is enough to bring up the question.
    GamePref::saveNewPlayerWord("DIRT", std::string("DAIPRST"));
    const std::string dialog = "Canvas/ConfirmDraw";
    openScene("LetraSelectNivell");
    // The dialog is part of the screen from the start and merely inactive, so its active state
    // tells whether it is open.
    EXPECT_FALSE(engine::world().findPath(dialog)->activeSelf());
    for (const char* button : {"ButtonNew", "ButtonReplace"}) {
        SCOPED_TRACE(button);
        tap(randomEntry + "/" + button);
        ASSERT_TRUE(engine::world().findPath(dialog)->activeSelf());
        EXPECT_EQ(textAt(dialog + "/Dialog/Text"), "replace_confirm");
        EXPECT_EQ(textAt(dialog + "/Dialog/ButtonYes"), "change_letters");
        EXPECT_EQ(textAt(dialog + "/Dialog/ButtonNo"), "keep_level");
        // No leaves the level and its found word as they were, so the second button has to ask
        // again.
        tap(dialog + "/Dialog/ButtonNo");
        EXPECT_FALSE(engine::world().findPath(dialog)->activeSelf());
        EXPECT_EQ(toastText(), "<no toast>") << "nothing was drawn";
        EXPECT_EQ(GamePref::getRandomNivell(), "DAIPRST");
    }
    // Yes draws: without a dictionary here, the draw fails and says so.
    tap(randomEntry + "/ButtonReplace");
    tap(dialog + "/Dialog/ButtonYes");
    EXPECT_FALSE(engine::world().findPath(dialog)->activeSelf());
    EXPECT_EQ(toastText(), "no_level");
    EXPECT_EQ(engine::world().sceneName(), "LetraSelectNivell");
}

TEST_F(NivellsSceneTest, TappingAnEntryStoresItsModeAndLevelAndOpensTheBoard) {
    struct Case {
        std::string path;
        GameMode mode;
        int level;
    };
    resources->set("dics/en", levels(8));
    const Case cases[] = {
        {entry(4), GameMode::Predefinit, 4}, {entry(0), GameMode::Predefinit, 0}, {randomEntry, GameMode::Random, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // No case expects these values, so what is read afterwards was stored by the tap. The
        // random entry stores a level too: its 0 replaces the 7.
        engine::prefs().setInt("gameMode", 3);
        engine::prefs().setInt("nivell", 7);
        openScene("LetraSelectNivell");
        tap(c.path);
        EXPECT_EQ(GamePref::getGameMode(), c.mode);
        EXPECT_EQ(GamePref::getNivell(), c.level);
        EXPECT_EQ(engine::world().sceneName(), "LetraGameScene");
    }
}

TEST_F(NivellsSceneTest, BackKeyAndBackButtonReturnToTheMenu) {
    // The screen is opened afresh for each way out, since the first one leaves it.
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "key" : "button");
        openScene("LetraSelectNivell");
        if (key) {
            engine::ctx().input().pressKey(engine::Key::Escape);
            frame();
        } else {
            tap("Canvas/ButtonBack");
        }
        EXPECT_EQ(engine::world().sceneName(), "MainScene");
    }
}

TEST_F(NivellsSceneTest, TheRandomEntrysButtonsDrawALevel) {
    // No dictionary is packed here: the draw fails and says so.
    for (const char* button : {"ButtonNew", "ButtonReplace"}) {
        SCOPED_TRACE(button);
        openScene("LetraSelectNivell");
        // Nothing has been found on the starting level, so the draw runs without asking, and its
        // failure leaves DAIPRST stored.
        tap(randomEntry + "/" + button);
        EXPECT_EQ(toastText(), "no_level");
        EXPECT_EQ(GamePref::getRandomNivell(), "DAIPRST");
        EXPECT_EQ(engine::world().sceneName(), "LetraSelectNivell") << "a button of the entry does not open the board";
    }
}

}  // namespace
