/*
 * Plays the letter board through its real controls: tests store progress, open a mode and level,
 * tap keys, and read the labels, the preferences and the recorded service calls. An answer is
 * judged at once, then a pause of about a second and a half holds its message or points before the
 * field clears. Many tests therefore check once right after answering and again after running past
 * the pause. The parameterized suites cover the modes, the reasons for rejecting a word, the
 * panel's text and boards that do not exist.
 */
#include "game/Scripts/Dovuv/CanvasGameLetra.h"
#include "game/Screens/Palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/services/Random.h"
#include "engine/ui/ScrollRect.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/WrappedTextEstimate.h"
#include "game/Scripts/Dovuv/BoardScreenFixture.h"
#include "game/Scripts/GameMode.h"
#include "library/Scripts/Coins/CoinsHelper.h"
#include "library/Scripts/GameServiceIds.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Plugins/Speech/RecordingSpeech.h"
#include "library/Scripts/SpokenMode.h"
#include "library/Scripts/TextToSpeechTarno.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "support/RecordingPreferenceStore.h"

namespace {

class CanvasGameLetraTest : public BoardScreenFixture {
protected:
    // The first and the last letter key stand for all seven, so the list has eight entries.
    // Comparing interactableCount() with its size asks whether every listed button is on.
    static const std::vector<std::string>& allButtons() {
        static const std::vector<std::string> paths = {
            "Canvas/ButtonAnswer", "Canvas/ButtonHelp",  "Canvas/ButtonShuffle", "Canvas/ButtonDelete",
            "Canvas/ButtonDeleteAll", "Canvas/ButtonBack", letterPath(0),        letterPath(6)};
        return paths;
    }
    static int interactableCount() {
        return static_cast<int>(std::count_if(allButtons().begin(), allButtons().end(), interactable));
    }
    // During an answer's pause only the letter keys and the answer button
    // take taps (which wait for its end).
    static bool onlyTheKeysTakeTaps() {
        // Each button's state must equal its expected one, so this fails both when a letter key is
        // off and when another button, such as shuffle or back, is still on.
        for (const std::string& path : allButtons()) {
            const bool key = path == "Canvas/ButtonAnswer" || path.starts_with("Canvas/Board/");
            if (interactable(path) != key) return false;
        }
        return true;
    }
    static bool letterKeysOff() {
        // All seven keys are checked here, not just the two in allButtons(), since one key left on
        // would let a finished or absent board take letters.
        for (int i = 0; i < 7; ++i)
            if (interactable(letterPath(i))) return false;
        return true;
    }
};

// ---- Opening ----

TEST_F(CanvasGameLetraTest, OpensAPredefinedLevelWithItsProgress) {
    // Progress has to be stored before open(), as the screen reads it while opening. Two of the
    // level's four listed words give the counter 2 / 4 and a bar filled to one half.
    GamePref::saveNewPlayerWord("ARTS", 0);
    GamePref::saveNewPlayerWord("STAR", 0);
    GamePref::addScore(4, 0);
    open(GameMode::Predefinit, 0);

    const std::vector<std::string> board{"R", "A", "E", "T", "S", "L", "I"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(label(i), board[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(counter(), "2 / 4");
    EXPECT_FLOAT_EQ(fill(), 0.5f);
    EXPECT_EQ(score(), "4");
    // The panel's text starts with a line break, so the first group stands on the second line.
    EXPECT_EQ(panel(), "\n4 letters: ARTS STAR");
    EXPECT_EQ(field(), "");
    EXPECT_FALSE(active("Canvas/ButtonComplet"));
    EXPECT_EQ(interactableCount(), static_cast<int>(allButtons().size()));
    EXPECT_EQ(engine::ctx().screen().sleepTimeout(), engine::Screen::NeverSleep);
}

TEST_F(CanvasGameLetraTest, ClosingTheScreenLetsTheDeviceSleep) {
    open(GameMode::Predefinit, 0);
    // A scene without objects cannot set the sleep timeout itself, so the changed value must come
    // from the board being closed.
    engine::world().registerScene("Elsewhere", [] { return std::vector<std::unique_ptr<engine::Object>>{}; });
    engine::world().loadScene("Elsewhere");
    engine::world().applyPendingChanges();
    EXPECT_EQ(engine::ctx().screen().sleepTimeout(), 1);
}

// ---- Accepting a word in each mode ----

struct ModeCase {
    const char* name;
    GameMode mode;
    std::vector<int> keys;  // the letter keys tapped, in order
    const char* counterAfter;
    const char* scoreAfter;
    const char* foundKey;  // the board's found-words key, "" when nothing is stored
    // The total reported to the game service covers predefined levels only, so it stays 0 for the
    // random level and for a new board.
    std::int64_t totalScore;
};

// GoogleTest uses this to print a parameter, so a failing case is shown by its name and not as raw
// bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class CanvasGameLetraModeTest : public CanvasGameLetraTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CanvasGameLetraModeTest, AnAcceptedWordIsRecordedScoredAndReported) {
    const ModeCase& c = GetParam();
    // The letters of a new board are drawn, so the word tapped there is not known beforehand and
    // the dictionary has to accept anything.
    acceptEverything_ = true;
    open(c.mode, 0);
    std::string word;
    for (int key : c.keys) {
        // The word is collected from the labels on the keys, which works for drawn letters as well
        // as for fixed ones.
        word += label(key);
        tap(letterPath(key));
    }
    ASSERT_EQ(field(), word);
    tap("Canvas/ButtonAnswer");

    EXPECT_EQ(message(), "");
    EXPECT_EQ(counter(), c.counterAfter);
    EXPECT_EQ(score(), c.scoreAfter);
    if (*c.foundKey) {
        EXPECT_EQ(engine::prefs().getString(GamePref::wordsPlayerKey(c.foundKey), ""), word);
    }
    // The achievement goes by the word's length, and the cases use only words of three and four
    // letters.
    EXPECT_EQ(service_->unlocked.back(), c.keys.size() == 3 ? GameServiceIds::achievement_3_letters
                                                             : GameServiceIds::achievement_4_letters);
    EXPECT_EQ(service_->scores.back(), c.totalScore);

    // The same word again: found before on a stored board, a new word on a
    // board of mode New.
    runFor(1.5f);
    for (int key : c.keys) tap(letterPath(key));
    tap("Canvas/ButtonAnswer");
    EXPECT_EQ(message(), *c.foundKey ? "ALREADY FOUND" : "");
    // On a stored board the repeated word is refused and unlocks nothing more. A new board keeps
    // no list to compare with, so the same word is accepted and reported a second time.
    EXPECT_EQ(service_->unlocked.size(), *c.foundKey ? 1u : 2u);
}

// The last argument names each test after its mode. GoogleTest requires such names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, CanvasGameLetraModeTest,
    ::testing::Values(
        // ARTS on R,A,E,T,S,L,I: four letters, 2 points.
        ModeCase{"Predefinit", GameMode::Predefinit, {1, 0, 3, 4}, "1 / 4", "2", "RAEILST", 2},
        // SAD on the starting random level D,A,I,P,R,S,T of 107 words.
        ModeCase{"Random", GameMode::Random, {5, 1, 0}, "1 / 107", "1", "DAIPRST", 0},
        // Three drawn letters, the required one first; nothing is stored.
        ModeCase{"New", GameMode::New, {0, 1, 2}, "0 / 1", "0", "", 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CanvasGameLetraTest, APangramScoresItsBonusAndTheTotalOfPredefinedLevelsIsReported) {
    // Level 1 already has 7 points. The board shows only its own 17, while the service gets the
    // sum over the predefined levels, 7 + 17 = 24.
    GamePref::addScore(7, 1);
    open(GameMode::Predefinit, 0);
    answer("REALIST");  // seven distinct letters: 17 points
    EXPECT_EQ(score(), "17");
    EXPECT_EQ(service_->unlocked, std::vector<std::string>{GameServiceIds::achievement_7_letters});
    EXPECT_EQ(service_->scores, std::vector<std::int64_t>{24});
}

// A kill between two writes must never keep a word without its points, or
// take a hint's coins without the rest: each event is one write.
TEST_F(CanvasGameLetraTest, AnAcceptedWordAndItsPointsAreOneWrite) {
    auto store = std::make_unique<septet_test::RecordingPreferenceStore>();
    // The reference is taken before the store moves into the context, which then owns it. It stays
    // valid as long as that store is the one in use.
    auto& recorder = *store;
    engine::ctx().setPrefs(std::move(store));
    // The new store replaces the one the fixture had filled, so the language and the coins must be
    // saved again after the swap and before the board opens.
    Idioma::saveIdioma("en");
    CoinsHelper::saveCoins(40);
    open(GameMode::Predefinit, 0);
    answer("REALIST");
    // This takes the set of keys that were written together with the level's score. The key of the
    // found words has to be in the same set; a separate write would leave a moment with a word but
    // no points.
    const std::set<std::string> write = recorder.writeOf(GamePref::scoreKey("0"));
    EXPECT_EQ(write.count(GamePref::wordsPlayerKey(NivellsPredefinits::getLLetresOrdre(NivellsPredefinits::getLletresNivell(0)))), 1u) << "the word went in another write";

    tick(100);  // the answer's message goes
    // Clearing after the answer's pause leaves only the hint's writes to be counted. The hint
    // costs 20 of the 40 coins, and everything it changes must arrive in a single write.
    recorder.writes.clear();
    tap("Canvas/ButtonHelp");
    EXPECT_EQ(CoinsHelper::getCoins(), 20);
    EXPECT_EQ(recorder.writes.size(), 1u) << "the hint took more than one write";
}

// ---- Rejections ----

struct RejectionCase {
    const char* typed;
    const char* message;
    // How often the dictionary may be asked. Words that fail a check made on the board itself must
    // show 0, so no lookup is spent on them.
    int queries;
    bool dictionaryFails;
};

void PrintTo(const RejectionCase& c, std::ostream* os) { *os << c.typed << " -> " << c.message; }

class CanvasGameLetraRejectionTest : public CanvasGameLetraTest, public ::testing::WithParamInterface<RejectionCase> {};

TEST_P(CanvasGameLetraRejectionTest, ShowsTheUpperCaseMessageThenClearsAndComesBack) {
    const RejectionCase& c = GetParam();
    GamePref::saveNewPlayerWord("ARTS", 0);
    open(GameMode::Predefinit, 0);
    // The failure is switched on after opening, so it affects the lookup for the answer and not
    // the loading of the board.
    dictionaryFails_ = c.dictionaryFails;
    answer(c.typed);

    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(queries_, c.queries);
    // The refused word stays in the field during the pause, so the player can see what the message
    // is about.
    EXPECT_EQ(field(), c.typed);
    EXPECT_TRUE(onlyTheKeysTakeTaps());
    // None of the rejections may alter the stored list, including ALREADY FOUND, which must not
    // add the word twice.
    EXPECT_EQ(engine::prefs().getString(GamePref::wordsPlayerKey("RAEILST"), ""), "ARTS");

    // The two runs enclose the end of the pause: at 1.4 seconds the buttons are still held, and at
    // 1.6 the message and the word are gone and everything is on again.
    runFor(1.4f);
    EXPECT_TRUE(onlyTheKeysTakeTaps());
    runFor(0.2f);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(field(), "");
    EXPECT_EQ(interactableCount(), static_cast<int>(allButtons().size()));
}

// The cases follow the order of the checks: length, then found before, then the required letter,
// then the dictionary. TEAS has no R and is refused without a lookup, while RAT has one and costs
// a lookup before it is refused.
INSTANTIATE_TEST_SUITE_P(Verdicts, CanvasGameLetraRejectionTest,
                         ::testing::Values(RejectionCase{"", "WORD TOO SHORT", 0, false},
                                           RejectionCase{"AR", "WORD TOO SHORT", 0, false},
                                           RejectionCase{"ARTS", "ALREADY FOUND", 0, false},
                                           RejectionCase{"TEAS", "MIDDLE LETTER MISSING", 0, false},
                                           RejectionCase{"RAT", "NOT IN THE WORD LIST", 1, false},
                                           RejectionCase{"STAR", "THE DICTIONARY COULD NOT BE LOADED", 1, true}));

TEST_F(CanvasGameLetraTest, MessagesFollowTheLanguageInUpperCase) {
    Idioma::saveIdioma("es");
    // Spanish gets the same levels, so the board is unchanged and only the language of the
    // messages differs.
    resources_.set("dics/es", englishLevels);
    GamePref::saveNewPlayerWord("ARTS", 0);
    open(GameMode::Predefinit, 0);
    answer("TEAS");
    EXPECT_EQ(message(), "FALTA LA LETRA CENTRAL");
    runFor(1.5f);
    answer("RAT");
    // The accented letter must be in upper case too, which a conversion limited to ASCII would not
    // manage.
    EXPECT_EQ(message(), "NO ESTÁ EN EL DICCIONARIO");
}

TEST_F(CanvasGameLetraTest, AFailedDictionaryRecoversOnTheNextAnswer) {
    open(GameMode::Predefinit, 0);
    dictionaryFails_ = true;
    answer("STAR");
    EXPECT_EQ(counter(), "0 / 4");
    runFor(1.5f);
    // The failed answer stored nothing and the failure must not be remembered, so the same word is
    // looked up again and accepted once the dictionary responds.
    dictionaryFails_ = false;
    answer("STAR");
    EXPECT_EQ(message(), "");
    EXPECT_EQ(counter(), "1 / 4");
}

// ---- The panel of found words ----

struct PanelCase {
    const char* found;
    const char* text;
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.found; }

class CanvasGameLetraPanelTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(CanvasGameLetraPanelTest, GroupsByLengthInAscendingOrder) {
    // The text is built from the stored list alone, words separated by a comma and a space, so no
    // board has to be opened.
    EXPECT_EQ(CanvasGameLetra::panelText(GetParam().found, "letters"), GetParam().text);
}

// Within a line the words are sorted: CASA and ACES come out as ACES CASA on the line for four
// letters, whatever order they were found in.
INSTANTIATE_TEST_SUITE_P(
    Lists, CanvasGameLetraPanelTest,
    ::testing::Values(PanelCase{"", ""},
                      PanelCase{"CASA, SAC, CASES, ACES", "\n3 letters: SAC\n4 letters: ACES CASA\n5 letters: CASES"},
                      // Shorter words have no line.
                      PanelCase{"AB, ABC, A", "\n3 letters: ABC"},
                      // Lengths count letters: Ç is one, the middle dot of L·L none.
                      PanelCase{"PLAÇA, COL·LEGA", "\n5 letters: PLAÇA\n7 letters: COL·LEGA"},
                      // Counted in letters: SATEL·LIT has 8, like SATELLIT would.
                      PanelCase{"SATEL·LIT, ESTELLES", "\n8 letters: ESTELLES SATEL·LIT"},
                      // A word of 25 characters or more has its line like any other.
                      PanelCase{"ABCDEFGHIJKLMNOPQRSTUVWXYZ, ABC, ABCDEFGHIJKLMNOPQRSTUVWXY",
                                "\n3 letters: ABC\n25 letters: ABCDEFGHIJKLMNOPQRSTUVWXY\n26 letters: "
                                "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}));

TEST_F(CanvasGameLetraTest, PanelHeightFollowsTheWrappedLines) {
    // The expected heights are derived from the same line height the estimate uses, so they follow
    // it if the font's measure changes.
    const float line = WrappedTextEstimate::lineHeight(40);
    // A few lines fit the panel: it keeps its own height.
    EXPECT_FLOAT_EQ(CanvasGameLetra::panelHeight("", 940, 40), 300.0f);
    // Even three lines, counting the empty first one, need less than the panel's own 300 units,
    // which is the lower limit of the height.
    EXPECT_FLOAT_EQ(CanvasGameLetra::panelHeight("\n3 letters: ART\n4 letters: ARTS", 940, 40), 300.0f);
    // Ten lines after the opening line break are eleven and a half lines tall.
    std::string tall;
    for (int i = 0; i < 10; ++i) tall += "\n3 letters: ART";
    // The empty first line and the ten word lines make eleven, and half a line is added as room to
    // spare. The result is rounded up to a whole unit.
    EXPECT_FLOAT_EQ(CanvasGameLetra::panelHeight(tall, 940, 40), std::ceil(11.5f * line));
    // A line too long for the width wraps onto more lines.
    std::string words;
    // Sixty words make about 300 characters on one line of text. Only a lower bound is checked, as
    // the exact number of wrapped lines depends on the estimated letter widths.
    for (int i = 0; i < 60; ++i) words += " STAR";
    EXPECT_GT(CanvasGameLetra::panelHeight("\n4 letters:" + words, 940, 40), 3 * line);
}

// A hundred found words: three-letter words ending in R, then longer ones.
std::string hundredFoundWords() {
    std::string list;
    for (int i = 0; i < 100; ++i) {
        // The first two letters count in base 26, so no two of the hundred words are equal: 0
        // gives AAR, 1 gives ABR and 27 gives BBR.
        std::string word = {static_cast<char>('A' + i / 26 % 26), static_cast<char>('A' + i % 26), 'R'};
        // Appending none to five letters S spreads the words over lengths 3 to 8, so the panel
        // gets six groups. Number 27 has remainder 3 and becomes BBRSSS.
        word += std::string(static_cast<std::size_t>(i % 6), 'S');
        list += (list.empty() ? "" : ", ") + word;
    }
    return list;
}

TEST_F(CanvasGameLetraTest, AHundredWordsKeepTheirSizeAndThePanelScrolls) {
    // The list goes straight into the preferences, since most of these words could not be formed
    // from the board's letters.
    engine::prefs().setString(GamePref::wordsPlayerKey("RAEILST"), hundredFoundWords());
    open(GameMode::Predefinit, 0);
    const engine::Text& words = *at("Canvas/PanelWords/Content/TextWords").getComponent<engine::Text>();
    // The message text is the yardstick: however many words there are, the list's font must not
    // become smaller than that.
    EXPECT_GE(words.fontSize(), at("Canvas/TextMessage").getComponent<engine::Text>()->fontSize());
    const float height = at("Canvas/PanelWords/Content").transform().size.y;
    EXPECT_FLOAT_EQ(height, CanvasGameLetra::panelHeight(panel(), 940, words.fontSize()));
    // The text object has to be as tall as the scrolled content. If it were lower, the last lines
    // would not fit although the panel could scroll to them.
    EXPECT_FLOAT_EQ(words.gameObject().transform().size.y, height);
    const auto& scroll = *at("Canvas/PanelWords").getComponent<engine::ScrollRect>();
    EXPECT_GT(scroll.maxOffset(), 0.0f);
    // Every line the estimate counts has room: the text never has to shrink.
    EXPECT_GE(height, WrappedTextEstimate::height(panel(), 940, words.fontSize(), false));
}

TEST_F(CanvasGameLetraTest, AnAcceptedWordRebuildsThePanelAndFlashesTheField) {
    GamePref::saveNewPlayerWord("STAR", 0);
    open(GameMode::Predefinit, 0);
    answer("TRAILS");
    EXPECT_EQ(panel(), "\n4 letters: STAR\n6 letters: TRAILS");
    // The flash is read a frame after the answer, once the field has had the chance to take its
    // colour.
    tick();
    EXPECT_EQ(at("Canvas/WordField").getComponent<engine::Image>()->color(), Palette::rightFlash);
}

// ---- Reading words aloud ----

TEST_F(CanvasGameLetraTest, WithSpeechOnAnAcceptedWordIsReadInTheCurrentLanguage) {
    auto speech = std::make_shared<RecordingSpeech>();
    // The recorder and the setting must be in place before the board opens, because speech is
    // initialized on the way and that call is part of the expected list.
    engine::ctx().provide<SpeechPlatform>(speech);
    TextToSpeechTarno::saveSound(true);
    open(GameMode::Predefinit, 0);
    answer("TRAILS");
    // The whole list is compared, so the order counts too: the stop comes before the word and ends
    // whatever was still being said.
    EXPECT_EQ(speech->calls, (std::vector<std::string>{"initialize en-GB com.google.android.tts", "stop", "speak TRAILS"}));
    engine::world().loadScene(CanvasGameLetra::finishScene);
    engine::world().applyPendingChanges();
    EXPECT_EQ(speech->calls.back(), "stop") << "leaving the board cuts the word off";
}

TEST_F(CanvasGameLetraTest, WithSpeechOffNoWordIsRead) {
    auto speech = std::make_shared<RecordingSpeech>();
    engine::ctx().provide<SpeechPlatform>(speech);
    open(GameMode::Predefinit, 0);
    answer("TRAILS");
    EXPECT_EQ(panel(), "\n6 letters: TRAILS");
    // Only initializing and speaking are ruled out. A stop is allowed, as it makes no sound when
    // nothing is being read.
    EXPECT_TRUE(std::none_of(speech->calls.begin(), speech->calls.end(),
                             [](const std::string& call) { return call.rfind("initialize", 0) == 0 || call.rfind("speak", 0) == 0; }));
}

// The spoken mode says each letter as it is tapped, and the last word's
// verdict says the level is complete, in the same breath.
TEST_F(CanvasGameLetraTest, InTheSpokenModeEachLetterIsSaidAndTheLastWordSaysTheLevelIsComplete) {
    auto speech = std::make_shared<RecordingSpeech>();
    engine::ctx().provide<SpeechPlatform>(speech);
    SpokenMode::setOn(true);
    open(GameMode::Predefinit, 1);
    // Returns the texts spoken since the last call, with the six characters of "speak " cut off,
    // and empties the record. Each call therefore sees only what was said after the one before.
    auto said = [&speech] {
        std::vector<std::string> out;
        for (const std::string& call : speech->calls)
            if (call.starts_with("speak ")) out.push_back(call.substr(6));
        speech->calls.clear();
        return out;
    };
    // The result is thrown away: this call only removes what was said while the board opened.
    said();
    answer("SAC");
    const std::vector<std::string> first = said();
    // Three tapped letters and one verdict make four utterances. For ACES below it is four letters
    // and the verdict, five in all, with the completion at the end of the verdict and not as a
    // sixth.
    ASSERT_EQ(first.size(), 4u);
    EXPECT_FALSE(first.back().ends_with(". Level complete")) << first.back();
    runFor(1.5f);
    answer("ACES");
    const std::vector<std::string> last = said();
    ASSERT_EQ(last.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(last.begin(), last.begin() + 4), (std::vector<std::string>{"A", "C", "E", "S"}));
    EXPECT_TRUE(last.back().ends_with(". Level complete")) << last.back();
}

// ---- Hints ----

TEST_F(CanvasGameLetraTest, AHintWithTooFewCoinsOnlySaysSo) {
    // One coin less than the price of 20, the nearest amount that must still be refused.
    CoinsHelper::saveCoins(19);
    open(GameMode::Predefinit, 0);
    tap("Canvas/ButtonHelp");
    EXPECT_EQ(toast(), "Not enough coins");
    // The revealed word appears only some frames after the tap, so the test waits as long as a
    // paid hint would need before it checks that the field is empty.
    tick(60);
    EXPECT_EQ(CoinsHelper::getCoins(), 19);
    EXPECT_EQ(field(), "");
}

TEST_F(CanvasGameLetraTest, AHintTakesItsPriceAndLeavesAnUnfoundWordInTheField) {
    // Exactly the price, which must be enough and leave 0.
    CoinsHelper::saveCoins(20);
    GamePref::saveNewPlayerWord("ARTS", 0);
    open(GameMode::Predefinit, 0);
    tap("Canvas/ButtonHelp");
    // The coins are gone right after the tap, before the word shows up in the field.
    EXPECT_EQ(CoinsHelper::getCoins(), 0);
    EXPECT_EQ(textAt("Canvas/Coins/TextCoins"), "0");
    tick(50);
    const std::string shown = field();
    // The hint may choose any listed word that has not been found, so three are possible and ARTS,
    // already stored, is not.
    EXPECT_TRUE(shown == "STAR" || shown == "TRAILS" || shown == "REALIST") << shown;
    tick(10);
    // The word must stay as it is once it is there; a change during these further frames would
    // mean that the reveal was still running.
    EXPECT_EQ(field(), shown);

    // The revealed word is answered like a typed one.
    tap("Canvas/ButtonAnswer");
    EXPECT_EQ(counter(), "2 / 4");
}

TEST_F(CanvasGameLetraTest, EveryListedWordCompletesTheLevelWhateverElseWasFound) {
    // Every listed word found, and one more outside the list: complete, and
    // the counter counts the list's words only.
    for (const char* word : {"ARTS", "STAR", "TRAILS", "REALIST", "RATS"}) GamePref::saveNewPlayerWord(word, 0);
    open(GameMode::Predefinit, 0);
    // Five words are stored but RATS is not on the list, so the counter stops at the four listed
    // ones and does not show 5 / 4.
    EXPECT_EQ(counter(), "4 / 4");
    EXPECT_TRUE(active("Canvas/ButtonComplet"));
    EXPECT_FALSE(active("Canvas/ButtonHelp"));
    EXPECT_TRUE(letterKeysOff());
}

TEST_F(CanvasGameLetraTest, ABoardOfModeNewHasNoWordToReveal) {
    // There are coins enough for several hints, so the refusal can only come from the lack of
    // words, and nothing may be charged for it.
    CoinsHelper::saveCoins(100);
    open(GameMode::New, 0);
    tap("Canvas/ButtonHelp");
    EXPECT_EQ(toast(), "No words left");
    tick(60);
    EXPECT_EQ(CoinsHelper::getCoins(), 100);
    EXPECT_EQ(field(), "");
}

// ---- Completion ----

TEST_F(CanvasGameLetraTest, TheLastWordCompletesTheLevelAtOnceAndTheOtherButtonsComeBack) {
    // The level has two listed words, so with SAC stored the next accepted one completes it.
    GamePref::saveNewPlayerWord("SAC", 1);
    open(GameMode::Predefinit, 1);
    ASSERT_FALSE(active("Canvas/ButtonComplet"));
    answer("ACES");

    // These checks run before the pause ends: completion takes effect with the answer itself, and
    // the letter keys go off at once although they normally take taps during a pause.
    EXPECT_EQ(counter(), "2 / 2");
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    EXPECT_TRUE(active("Canvas/ButtonComplet"));
    EXPECT_FALSE(active("Canvas/ButtonHelp"));
    EXPECT_FALSE(active("Canvas/ButtonDelete"));
    EXPECT_TRUE(letterKeysOff());
    EXPECT_FALSE(interactable("Canvas/ButtonAnswer"));

    // The word's points first, then the completed board's line.
    EXPECT_EQ(textAt("Canvas/TextPoints"), "+2");
    EXPECT_FALSE(active("Canvas/TextComplete"));

    runFor(1.5f);
    // The end of the pause normally turns the buttons back on. On a complete board the letter keys
    // must stay off, and only the buttons that lead away return.
    EXPECT_TRUE(letterKeysOff());
    EXPECT_TRUE(interactable("Canvas/ButtonComplet"));
    EXPECT_TRUE(active("Canvas/ButtonComplet"));
    EXPECT_TRUE(interactable("Canvas/ButtonBack"));
    // Nothing is left to answer, shuffle or erase.
    for (const char* path : {"Canvas/ButtonAnswer", "Canvas/ButtonShuffle", "Canvas/ButtonDeleteAll", "Canvas/ButtonDelete",
                             "Canvas/ButtonHelp"})
        EXPECT_FALSE(active(path)) << path;
    EXPECT_TRUE(active("Canvas/TextComplete"));
    EXPECT_EQ(textAt("Canvas/TextComplete"), "LEVEL COMPLETE");
    EXPECT_EQ(textAt("Canvas/TextPoints"), "");
}

TEST_F(CanvasGameLetraTest, ACompleteLevelOpensCompleteAndLeadsToTheFinishScreen) {
    GamePref::saveNewPlayerWord("SAC", 1);
    GamePref::saveNewPlayerWord("ACES", 1);
    open(GameMode::Predefinit, 1);
    EXPECT_TRUE(active("Canvas/ButtonComplet"));
    EXPECT_FALSE(active("Canvas/ButtonHelp"));
    EXPECT_TRUE(letterKeysOff());

    // The button leads on even when nothing was answered in this visit, so a level finished
    // earlier can still reach its finish screen.
    tap("Canvas/ButtonComplet");
    EXPECT_EQ(engine::world().sceneName(), "LetraGameFinishScene");
}

TEST_F(CanvasGameLetraTest, TheRandomLevelCompletesAtItsTarget) {
    // The saved list has two words, which sets the target to 2. DART is stored under the level's
    // letters, so SAD is the second and completes it.
    GamePref::saveRandomNivell("DAIPRST", "SAD,DART");
    GamePref::saveNewPlayerWord("DART", "DAIPRST");
    acceptEverything_ = true;
    open(GameMode::Random);
    answer("SAD");
    EXPECT_EQ(counter(), "2 / 2");
    EXPECT_TRUE(active("Canvas/ButtonComplet"));
}

// ---- No board ----

struct NoBoardCase {
    const char* name;
    const char* lang;
    GameMode mode;
    int nivell;
    const char* message;
    const char* counter;
};

void PrintTo(const NoBoardCase& c, std::ostream* os) { *os << c.name; }

class CanvasGameLetraNoBoardTest : public CanvasGameLetraTest, public ::testing::WithParamInterface<NoBoardCase> {};

TEST_P(CanvasGameLetraNoBoardTest, ShowsNoBoardAndKeepsWorking) {
    const NoBoardCase& c = GetParam();
    Idioma::saveIdioma(c.lang);
    // With plenty of coins, an unchanged amount shows that the hint on an absent board was refused
    // before any payment.
    CoinsHelper::saveCoins(100);
    open(c.mode, c.nivell);

    for (int i = 0; i < 7; ++i) EXPECT_EQ(label(i), "") << i;
    EXPECT_TRUE(letterKeysOff());
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(counter(), c.counter);
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    EXPECT_FALSE(active("Canvas/ButtonComplet"));

    // None of these taps has a board to work on. They must neither fail nor change anything, and
    // the last one starts an ordinary pause.
    tap("Canvas/ButtonShuffle");
    tap("Canvas/ButtonHelp");
    EXPECT_EQ(CoinsHelper::getCoins(), 100);
    tap("Canvas/ButtonAnswer");
    runFor(1.5f);
    // The answer puts its own message over the notice for a while, so the notice has to come back
    // when the pause ends, and the letter keys must not be turned on with the rest.
    EXPECT_EQ(message(), c.message);
    EXPECT_TRUE(letterKeysOff());
    EXPECT_TRUE(interactable("Canvas/ButtonAnswer"));
}

// A missing predefined level has no words to find and shows 0 / 0, while a missing random level
// shows 0 / 1. Negative numbers are treated like those past the end.
INSTANTIATE_TEST_SUITE_P(
    Boards, CanvasGameLetraNoBoardTest,
    ::testing::Values(NoBoardCase{"AbsentLevel", "en", GameMode::Predefinit, 9, "THIS LEVEL DOES NOT EXIST", "0 / 0"},
                      NoBoardCase{"NegativeLevel", "en", GameMode::Predefinit, -1, "THIS LEVEL DOES NOT EXIST", "0 / 0"},
                      NoBoardCase{"Daily", "en", GameMode::Daily, 0, "THIS LEVEL DOES NOT EXIST", "0 / 0"},
                      // German has no starting random level (and no column here: Spanish texts).
                      NoBoardCase{"NoRandomLevel", "de", GameMode::Random, 0, "ESTE NIVEL NO EXISTE", "0 / 1"}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- Shuffling and sounds ----

TEST_F(CanvasGameLetraTest, ShufflingKeepsTheRequiredLetterAndPlaysTheKeySound) {
    // A fixed seed, set before the board opens, gives the same shuffles in every run, so the check
    // for different orders cannot fail by chance.
    engine::ctx().setRandom(std::make_unique<engine::RandomSource>(7));
    open(GameMode::Predefinit, 0);
    // The clip is given to the open board by hand, since the fixture supplies no sounds.
    game().neutral = engine::Audio::makeClip("key", 0.05f);
    // Comparing multisets ignores the order, so a shuffle passes as long as no letter is lost or
    // doubled.
    const std::multiset<std::string> others{"A", "E", "T", "S", "L", "I"};
    std::set<std::string> orders;
    for (int n = 0; n < 20; ++n) {
        tap("Canvas/ButtonShuffle");
        if (n == 0) {
            EXPECT_TRUE(at("Canvas").getComponent<engine::AudioSource>()->isPlaying());
        }
        EXPECT_EQ(label(0), "R");
        std::multiset<std::string> shown;
        std::string order;
        for (int i = 1; i < 7; ++i) {
            shown.insert(label(i));
            order += label(i);
        }
        EXPECT_EQ(shown, others);
        orders.insert(order);
        tick(10);
    }
    // A single shuffle may happen to return the same order, so the test only asks for more than
    // one order among twenty.
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(CanvasGameLetraTest, MissingSoundsPlayNothing) {
    open(GameMode::Predefinit, 0);
    EXPECT_EQ(game().neutral, nullptr);  // the fixture packs no sounds
    tap("Canvas/ButtonShuffle");
    // This types the word without answering it, so the delete that follows takes off its last
    // letter and leaves STA.
    tapWord("STAR");
    tap("Canvas/ButtonDelete");
    EXPECT_FALSE(at("Canvas").getComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(field(), "STA");
}

// ---- The answer's moment ----

TEST_F(CanvasGameLetraTest, AnAnswerShowsItsPointsUntilThePauseEnds) {
    open(GameMode::Predefinit, 0);
    answer("ARTS");
    // A word of four letters is worth 2 points, too few for the pangram banner, which must stay
    // hidden.
    EXPECT_EQ(textAt("Canvas/TextPoints"), "+2");
    EXPECT_FALSE(active("Canvas/Pangram"));
    runFor(1.5f);
    EXPECT_EQ(textAt("Canvas/TextPoints"), "");
}

TEST_F(CanvasGameLetraTest, APangramHasItsLabelItsSoundAndItsPop) {
    open(GameMode::Predefinit, 0);
    game().pangram = engine::Audio::makeClip("pangram", 1.0f);
    answer("REALIST");
    EXPECT_TRUE(active("Canvas/Pangram"));
    EXPECT_EQ(textAt("Canvas/Pangram/Text"), "Pangram!  +17");
    // The banner already carries the points, so the ordinary points text stays empty and they are
    // not shown twice.
    EXPECT_EQ(textAt("Canvas/TextPoints"), "");
    EXPECT_EQ(at("Canvas").getComponent<engine::AudioSource>()->clip, game().pangram);
    // The banner pops: it starts small, swells past its size and settles.
    EXPECT_LT(at("Canvas/Pangram").transform().localScale.x, 1.0f);
    // The three runs add up to 1.55 seconds: at 0.35 the banner is larger than its size, at 0.85
    // it rests at exactly 1, and at 1.55 the pause is over and it is hidden.
    runFor(0.35f);
    EXPECT_GT(at("Canvas/Pangram").transform().localScale.x, 1.0f);
    runFor(0.5f);
    EXPECT_FLOAT_EQ(at("Canvas/Pangram").transform().localScale.x, 1.0f);
    runFor(0.7f);
    EXPECT_FALSE(active("Canvas/Pangram"));
}

TEST_F(CanvasGameLetraTest, TheBoardSaysWhichLevelIsPlayed) {
    open(GameMode::Predefinit, 1);
    // Levels are numbered from 0 in storage and from 1 on the screen, so level 1 reads "Level 2".
    // A random level has no number to show.
    EXPECT_EQ(textAt("Canvas/TextNivell"), "Level 2");
    open(GameMode::Random);
    EXPECT_EQ(textAt("Canvas/TextNivell"), "Random level");
}

TEST_F(CanvasGameLetraTest, KeysThatCannotBePressedLookOffAndTheKeysThatTakeTapsDoNot) {
    open(GameMode::Predefinit, 0);
    const auto keyTextAlpha = [] { return at(letterPath(1) + "/Text").getComponent<engine::Text>()->color().a; };
    // The hint's price badge is a picture inside its button: it fades too.
    const auto priceAlpha = [] { return at("Canvas/ButtonHelp/Price").getComponent<engine::Image>()->color().a; };
    // The values are taken before the answer, so the later checks compare with the normal look and
    // not with fixed alpha values.
    const float shown = keyTextAlpha();
    const float priceShown = priceAlpha();
    answer("ARTS");
    tick();
    // The badge has an image of its own that the button's state colour does not reach, so its
    // alpha is checked separately from the shuffle button's.
    EXPECT_LT(priceAlpha(), priceShown / 2);
    EXPECT_LT(buttonAt("Canvas/ButtonShuffle").stateColor().a, 0.5f);
    EXPECT_FLOAT_EQ(keyTextAlpha(), shown) << "the letter keys take taps during the pause";
    EXPECT_FLOAT_EQ(buttonAt(letterPath(1)).stateColor().a, 1.0f);
    EXPECT_FLOAT_EQ(buttonAt("Canvas/ButtonAnswer").stateColor().a, 1.0f);
    runFor(1.5f);
    // The fading must be undone completely. An alpha that came back a little lower would darken
    // the badge further with every answer.
    EXPECT_FLOAT_EQ(priceAlpha(), priceShown);
    EXPECT_FLOAT_EQ(buttonAt("Canvas/ButtonShuffle").stateColor().a, 1.0f);
}

TEST_F(CanvasGameLetraTest, WordsTappedDuringThePauseWaitAndAreJudgedWhenItEnds) {
    open(GameMode::Predefinit, 0);
    answer("ARTS");
    // The next two words tapped at once, each with its answer.
    answer("STAR");
    answer("TRAILS");
    // The waiting taps are kept apart from the field. If they were typed at once, the word being
    // judged would disappear before its pause was over.
    EXPECT_EQ(field(), "ARTS") << "the field shows the word judged until the pause ends";
    EXPECT_EQ(counter(), "1 / 4");
    runFor(1.5f);
    // Every waiting word is judged at the end of the pause before it and then has a pause of its
    // own. Three words therefore need three runs before the field is empty.
    EXPECT_EQ(counter(), "2 / 4") << "the first waiting word is judged as the pause ends";
    runFor(1.5f);
    EXPECT_EQ(counter(), "3 / 4");
    // The stored list keeps the order of answering, which shows that the waiting words were taken
    // first come, first served.
    EXPECT_EQ(GamePref::getPlayerWords(0), "ARTS, STAR, TRAILS");
    runFor(1.5f);
    EXPECT_EQ(field(), "");
    EXPECT_EQ(interactableCount(), static_cast<int>(allButtons().size()));
}

TEST_F(CanvasGameLetraTest, TheWordFieldTakesThirtyTwoUnitsAndShrinksLongWords) {
    open(GameMode::Predefinit, 0);
    const engine::Text& typed = *at("Canvas/WordField/TextWord").getComponent<engine::Text>();
    const int fullSize = typed.fontSize();
    // Forty taps go round the seven keys and pass the limit, so the last ones must be ignored. The
    // limit counts UTF-16 units.
    for (int i = 0; i < 40; ++i) tap(letterPath(i % 7));
    EXPECT_EQ(WordText::utf16Length(field()), TextUser::maxUnits);
    EXPECT_LT(typed.fontSize(), fullSize);
    // The smaller font must make the whole word fit the field's width, by the same estimate that
    // measures bold text.
    EXPECT_LE(WrappedTextEstimate::width(field(), typed.fontSize(), true), typed.gameObject().transform().size.x);
    tap("Canvas/ButtonDeleteAll");
    // Shrinking lasts only as long as the word needs it, so an emptied field must be back at its
    // full font size.
    EXPECT_EQ(typed.fontSize(), fullSize);
}

}  // namespace
