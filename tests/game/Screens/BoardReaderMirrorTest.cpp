/*
 * Drives the board scene through its fixture and checks the JSON that the reader mirror makes of
 * the world. Each test opens a level, acts on it, lets frames run, then takes a tree and looks
 * items up by their path id. A parsed tree is a snapshot, so whatever is done after it shows only
 * in the next one. Presses go back in by the same ids, through a static call.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/ReaderMirror.h"
#include "game/Scripts/Dovuv/BoardScreenFixture.h"

namespace {

using Json = nlohmann::json;

// The board as a screen reader is given it: the letters as buttons named
// by letter in a group of their own, the typed word, the found words by
// length; and the hint grid over it as a dialog holding only itself.
class BoardReaderMirrorTest : public BoardScreenFixture {
protected:
    void SetUp() override {
        BoardScreenFixture::SetUp();
        // The added rows are tab-separated: key, Spanish, English. With the language saved as en,
        // the labels expected below, such as "Found words", come from the last column.
        resources_.set("string", std::string(strings) +
                                     "spoken_required\t{letter}, obligatoria\t{letter}, required\n"
                                     "spoken_word_field\tPalabra\tWord\n"
                                     "spoken_found_words\tPalabras encontradas\tFound words\n"
                                     "bonus_word\tPalabra extra\tBonus word\n"
                                     "bonus_words\t{n} palabras extra\t{n} bonus words\n"
                                     "hint_grid\tCuadro de pistas\tHint grid\n"
                                     "close\tCerrar\tClose\n");
        Idioma::saveIdioma("en");
    }
    Json tree() { return Json::parse(mirror_.tree(engine::world())); }
    // Looks through the top level of items only, so a key nested in the Canvas/Board group is not
    // found here. The reference returned points into the tree passed in and is good only while
    // that tree lives. An absent id throws, which fails the test or can itself be tested for.
    static const Json& item(const Json& tree, const std::string& id) {
        for (const Json& item : tree["items"])
            if (item.value("id", "") == id) return item;
        throw std::runtime_error("no item " + id);
    }

    engine::ReaderMirror mirror_;
};

TEST_F(BoardReaderMirrorTest, TheBoardReadsItsLettersTypedWordAndFoundWordsByLength) {
    open(GameMode::Predefinit, 0);
    acceptEverything_ = true;
    answer("STAR");
    runFor(2);
    answer("ARTS");
    runFor(2);
    answer("RATS");  // not a word of the level: a bonus word
    runFor(2);
    // Typed but not answered, so the word field still holds TR when the tree is taken.
    tapWord("TR");

    const Json board = tree();
    EXPECT_EQ(board["kind"], "screen");
    const Json& letters = item(board, "Canvas/Board");
    EXPECT_EQ(letters["role"], "group");
    std::vector<std::string> names;
    for (const Json& key : letters["items"]) {
        EXPECT_EQ(key["role"], "button");
        names.push_back(key["label"]);
    }
    // "R, required" is the spoken_required row with {letter} filled in. Comparing whole vectors
    // checks the number and order of the keys too.
    EXPECT_EQ(names, (std::vector<std::string>{"R, required", label(1), label(2), label(3), label(4), label(5),
                                               label(6)}))
        << "the required letter first, each named by its letter";
    const Json& word = item(board, "Canvas/WordField/TextWord");
    EXPECT_EQ(word["role"], "live");
    EXPECT_EQ(word["label"], "Word");
    EXPECT_EQ(word["text"], "TR");
    const Json& found = item(board, "Canvas/PanelWords/Content/TextWords");
    EXPECT_EQ(found["label"], "Found words");
    // STAR was answered before ARTS, yet ARTS is listed first: the group does not follow the order
    // of answering. A single bonus word takes the heading without a count.
    EXPECT_EQ(found["groups"], Json::parse(R"([{"heading": "4 letters", "items": ["ARTS", "STAR"]},
                                                {"heading": "Bonus word", "items": ["RATS"]}])"));
    EXPECT_EQ(item(board, "Canvas/ButtonHelp")["label"], "Hint, 20");
    // The panel's own text is not read besides the list.
    for (const Json& i : board["items"]) {
        if (i["role"] != "text") continue;
        EXPECT_EQ(i["text"].get<std::string>().find("ARTS"), std::string::npos) << i;
    }

    // Letter0 is the required R, so TR becomes TRR. The board tree was parsed before this press
    // and would still say TR, hence a new one after the tick.
    EXPECT_TRUE(engine::ReaderMirror::press(engine::world(), "Canvas/Board/Letter0"));
    tick();
    EXPECT_EQ(item(tree(), "Canvas/WordField/TextWord")["text"], "TRR") << "pressing a letter types it";
}

TEST_F(BoardReaderMirrorTest, TheHintGridIsADialogThatHoldsOnlyItselfAndBackClosesIt) {
    open(GameMode::Predefinit, 0);
    // Kept to compare with the dialog's scope, which has to be a different number.
    const long board = tree()["scope"];
    ASSERT_TRUE(engine::ReaderMirror::press(engine::world(), "Canvas/ButtonHintGrid"));
    tick(30);
    const Json grid = tree();
    EXPECT_EQ(grid["kind"], "dialog");
    EXPECT_EQ(grid["title"], "Hint grid");
    EXPECT_NE(grid["scope"], board);
    std::vector<std::string> buttons;
    for (const Json& i : grid["items"])
        if (i["role"] == "button") buttons.push_back(i["id"].get<std::string>() + " " + i["label"].get<std::string>());
    // The list is compared whole, so a board button left in the dialog's tree would fail here.
    EXPECT_EQ(buttons, std::vector<std::string>{"Canvas/HintGrid/Body/Card/ButtonClose Close"});
    EXPECT_TRUE(grid["items"].back()["focused"]) << "the dialog starts on its control";
    EXPECT_FALSE(engine::ReaderMirror::press(engine::world(), "Canvas/ButtonAnswer")) << "the board is below it";

    engine::ctx().input().pressKey(engine::Key::Escape);
    tick(30);
    const Json back = tree();
    EXPECT_EQ(back["kind"], "screen");
    // The lookup throws for an absent id, so no throw means the board's button is listed again.
    EXPECT_NO_THROW(item(back, "Canvas/ButtonAnswer"));
}

}  // namespace
