/*
 * Fills single level entries, and later the whole selection screen, and checks the letters, the
 * found-word counts, the bar and what a tap or a draw leaves behind. The first fixture works with
 * level resources, the second packs a small dictionary so that a random level can really be drawn,
 * and the third adds the scenes on top of that. Preferences are the state the steps share: a test
 * stores a level and its found words, fills the entry from them, then reads both the screen and
 * the preferences. A dictionary must be packed before the draw that needs it.
 */
#include "game/Scripts/NivellPrefab.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "game/BDD/DictionaryFixture.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/LevelSelectionFixture.h"
#include "game/Scripts/NivellsPredefinits.h"

namespace {

using Strings = std::vector<std::string>;

// One entry made from the level-entry template, on its own in the screen.
class NivellPrefabTest : public LevelSelectionFixture {
protected:
    // The component is looked up before the move, as built must not be used after it. The world
    // owns the entry from then on, so the reference holds only while the entry lives there.
    NivellPrefab& addEntry() {
        auto built = LetraSelectNivellLayout::buildEntry();
        NivellPrefab& prefab = *built->getComponent<NivellPrefab>();
        engine::world().addRoot(std::move(built));
        return prefab;
    }
    // The entry is a root object, so its template name alone begins the paths of its children.
    static const std::string entry;
};
const std::string NivellPrefabTest::entry = LetraSelectNivellLayout::entryTemplate;

TEST_F(NivellPrefabTest, PredefinedLevelShowsItsNumberLettersAndProgress) {
    struct Case {
        Strings found;
        const char* text;
        // The share of the level's listed words that are found, from 0 to 1.
        float fill;
    };
    const Case cases[] = {
        {{}, "0 / 4", 0.0f},
        {{"STAR"}, "1 / 4", 0.25f},
        {{"ARTS", "STAR", "TRAILS", "REALIST"}, "4 / 4", 1.0f},
        // Words outside the list (found on a level of the same letters, or
        // bonus words) are not counted.
        {{"ARTS", "STAR", "TRAILS", "REALIST", "RATS", "TSAR"}, "4 / 4", 1.0f},
        {{"RATS", "TSAR", "STAR"}, "1 / 4", 0.25f},
    };
    NivellPrefab& prefab = addEntry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::prefs().deleteKey(GamePref::wordsPlayerKey("RAEILST"));
        for (const std::string& word : c.found) GamePref::saveNewPlayerWord(word, 0);
        // The same entry is filled again for every case, so a call has to replace the text and the
        // bar of the last one.
        prefab.inicialitzarNivell(0, NivellsPredefinits::getLletresNivell(0));
        // Levels are numbered from 0 in the code and from 1 on the screen.
        EXPECT_EQ(textAt(entry + "/TextNivell"), "1");
        EXPECT_EQ(textAt(entry + "/TextPercentatge"), c.text);
        EXPECT_FLOAT_EQ(fillAt(entry + "/Bar/Fill"), c.fill);
        EXPECT_EQ(lettersAt(entry), (Strings{"R", "A", "E", "T", "S", "L", "I"}));
        EXPECT_EQ(prefab.gameMode, GameMode::Predefinit);
        EXPECT_EQ(prefab.nivell, 0);
    }
}

TEST_F(NivellPrefabTest, ALevelTheLanguageDoesNotHaveShowsNothing) {
    resources->set("dics/en", englishLevels + "R,A,E;ARTS\n");  // level 3 is malformed
    // 3 is the line with only three letters, 4 lies past the last line and -1 before the first.
    for (int absent : {3, 4, -1}) {
        SCOPED_TRACE(absent);
        NivellPrefab& prefab = addEntry();
        prefab.inicialitzarNivell(absent, NivellsPredefinits::getLletresNivell(absent));
        EXPECT_FALSE(prefab.gameObject().activeSelf());
        EXPECT_EQ(textAt(entry + "/TextPercentatge"), "") << "nothing was filled in";
        // The next entry has the same path, so this one must be gone by then, or textAt() could
        // read it instead.
        engine::world().destroy(prefab.gameObject());
        frame();
    }
}

TEST_F(NivellPrefabTest, RandomLevelShowsTheCharactersOfItsIdentifier) {
    struct Case {
        const char* lang;
        const char* id;
        const char* words;  // nullptr: the language's starting level
        Strings found;
        Strings letters;
        const char* text;
        float fill;
    };
    const Case cases[] = {
        {"en", "DAIPRST", nullptr, {}, {"D", "A", "I", "P", "R", "S", "T"}, "0 / 107", 0.0f},
        {"ca", "EAIJLPV", nullptr, {"ALE", "PEL"}, {"E", "A", "I", "J", "L", "P", "V"}, "2 / 115", 2.0f / 115},
        // A letter of two bytes is one letter.
        {"es", "ÑAEILST", "AÑIL,LIÑA", {"AÑIL"}, {"Ñ", "A", "E", "I", "L", "S", "T"}, "1 / 2", 0.5f},
    };
    NivellPrefab& prefab = addEntry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Idioma::saveIdioma(c.lang);
        // Stored only when the case brings its own words. Otherwise the language's starting level
        // must come up by itself, which the assertion below confirms before anything is compared.
        if (c.words) GamePref::saveRandomNivell(c.id, c.words);
        ASSERT_EQ(GamePref::getRandomNivell(), c.id);
        // A random level has no number, so its found words are stored under its letters.
        for (const std::string& word : c.found) GamePref::saveNewPlayerWord(word, std::string(c.id));
        prefab.inicializarLletresNivellRandom(GamePref::getRandomNivell());
        EXPECT_EQ(lettersAt(entry), c.letters);
        EXPECT_EQ(textAt(entry + "/TextPercentatge"), c.text);
        EXPECT_FLOAT_EQ(fillAt(entry + "/Bar/Fill"), c.fill);
        EXPECT_EQ(prefab.gameMode, GameMode::Random);
    }
}

TEST_F(NivellPrefabTest, NoRandomLevelLeavesTheLettersAsSetUp) {
    // German has no starting random level and none is stored, so getRandomNivell() gives an empty
    // id.
    Idioma::saveIdioma("de");
    NivellPrefab& prefab = addEntry();
    prefab.nivell = 6;
    // Marks the tiles, so that a letter the call touched would show, even one it merely cleared.
    for (auto& letter : prefab.textLletres) letter->setText("?");
    prefab.inicializarLletresNivellRandom(GamePref::getRandomNivell());
    EXPECT_EQ(textAt(entry + "/TextPercentatge"), "0 / 1");
    EXPECT_FLOAT_EQ(fillAt(entry + "/Bar/Fill"), 0.0f);
    EXPECT_EQ(lettersAt(entry), Strings(7, "?"));
    EXPECT_EQ(prefab.gameMode, GameMode::Random);
    EXPECT_EQ(prefab.nivell, 6) << "the random entry keeps the level number it was set up with";
}

TEST_F(NivellPrefabTest, ATapStoresTheEntrysModeAndLevelThenOpensTheBoard) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this pointer, which lets a case carry its own way of
        // filling the entry.
        void (*fill)(NivellPrefab&);
        // The number kept in the preferences. Written out instead of taken from GameMode, so that
        // reordering the enum, which would change the meaning of stored values, fails here.
        int mode;
        int level;
    };
    const Case cases[] = {
        {"the third predefined level",
         [](NivellPrefab& p) { p.inicialitzarNivell(2, NivellsPredefinits::getLletresNivell(2)); }, 0, 2},
        {"the random level", [](NivellPrefab& p) { p.inicializarLletresNivellRandom(GamePref::getRandomNivell()); }, 1,
         8},
        // Entries never filled keep what the screen set up: the only way to store Daily and New.
        {"a Daily entry", [](NivellPrefab& p) { p.gameMode = GameMode::Daily; }, 2, 8},
        {"a New entry", [](NivellPrefab& p) { p.gameMode = GameMode::New; }, 3, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tap of the case before ended on the board, so every case starts again from the menu.
        openScene("MainScene");
        // No case expects 9, so a right value afterwards must have been written by the tap.
        engine::prefs().setInt("gameMode", 9);
        engine::prefs().setInt("nivell", 9);
        NivellPrefab& prefab = addEntry();
        // Set before the fill: the predefined fill replaces it with 2, while the random fill and
        // the bare entries keep the 8 that the tap then stores.
        prefab.nivell = 8;
        c.fill(prefab);
        tap(entry);
        EXPECT_EQ(GamePref::getGameMode(), static_cast<GameMode>(c.mode));
        EXPECT_EQ(GamePref::getNivell(), c.level);
        EXPECT_EQ(engine::world().sceneName(), "LetraGameScene");
    }
}

// Drawing random levels from a small English dictionary in the asset folder.
class NivellPrefabRandomTest : public DictionaryFixture {
protected:
    void SetUp() override {
        DictionaryFixture::SetUp();
        // A header row with the languages, then one row per tag, separated by tabs. The test of
        // failed draws expects the English text of no_level in the toast.
        writeAsset("string.txt", "tag\tes\ten\nno_level\tNo se ha podido crear un nivel\tNo level could be made\n");
        useLanguage("en");
        registerCanvasToastTemplate(engine::world());
        auto root = LetraSelectNivellLayout::buildEntry();
        // Does not own the entry: the world does, once the root is added below.
        prefab = root->getComponent<NivellPrefab>();
        engine::world().addRoot(std::move(root));
        prefab->inicializarLletresNivellRandom(GamePref::getRandomNivell());
    }

    // The temporary stream is closed at the end of the statement, so the file is complete for
    // whatever reads it next. An older file of that name is overwritten.
    void writeAsset(const std::string& name, const std::string& text) { std::ofstream(assets() / name) << text; }

    // EN.zip: the words, the listed ones marked as pangrams.
    void makeEnglish(const Strings& words, const std::set<std::string>& pangrams) {
        // EN.rar is the SQLite database itself, under the name it gets inside the archive.
        const std::filesystem::path file = makeDatabase("EN.rar", words);
        {
            // The inner block closes the database before the file is read into the archive, so the
            // updates are in it by then.
            SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
            // Every pangram must also be among the words: an UPDATE that matches no row changes
            // nothing and reports no error.
            for (const std::string& word : pangrams) db.exec("UPDATE word SET tutti = 1 WHERE WORD = '" + word + "'");
        }
        makeArchive("EN.zip", {{"EN.rar", readFile(file)}});
    }

    std::string shown(const std::string& child) const {
        engine::Object* object = prefab->gameObject().find(child);
        const engine::Text* text = object ? object->getComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text() : "<none>";
    }
    // Joins the tiles in order, so the result compares directly with an id such as DAIPRST.
    std::string shownLetters() const {
        std::string letters;
        for (auto& letter : prefab->textLletres) letters += letter->text();
        return letters;
    }
    std::string toastText() const {
        engine::Object* label = engine::world().findPath("CanvasToast/Toast/TextToast");
        return label ? label->getComponent<engine::Text>()->text() : "<no toast>";
    }

    // The random entry's two buttons.
    struct Operation {
        const char* what;
        void (*run)(NivellPrefab&);
    };
    // On the entry alone both must give the same result, so the tests run them through the same
    // checks. That one button also opens the board is tested on the whole screen.
    static constexpr Operation operations[] = {
        {"new level", [](NivellPrefab& p) { p.generarInicialitzarNivellRandom(); }},
        {"replace level", [](NivellPrefab& p) { p.newNivellRandom(); }},
    };

    NivellPrefab* prefab = nullptr;
};

TEST_F(NivellPrefabRandomTest, ANewLevelReplacesTheLettersAndCountsAtOnce) {
    // DISPART is the only pangram, so a drawn level has its seven letters, whichever comes first.
    // DOG fits no such level.
    makeEnglish({"DISPART", "DART", "STAR", "TRAPS", "SPA", "AID", "DOG"}, {"DISPART"});
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.what);
        // A level the dictionary cannot draw, so the new one differs from it.
        GamePref::saveRandomNivell("EAIJLPV", "JAVA");
        // JAVA stays stored from the first round to the second, so it is added only to an empty
        // list and the last check can expect exactly one word.
        if (GamePref::getPlayerWords(std::string("EAIJLPV")).empty())
            GamePref::saveNewPlayerWord("JAVA", std::string("EAIJLPV"));
        prefab->inicializarLletresNivellRandom("EAIJLPV");
        // Starts from one found word, so the 0 expected below can only come from the draw.
        ASSERT_EQ(shown("TextPercentatge"), "1 / 1");

        operation.run(*prefab);
        const std::string id = GamePref::getRandomNivell();
        // Counted in characters, because a letter can take more than one byte.
        ASSERT_EQ(WordText::characters(id).size(), 7u);
        EXPECT_EQ(shownLetters(), id);
        // How many words fit depends on which letter is the required one: SPA counts with S but
        // not with D. The total is therefore read from the stored level.
        EXPECT_EQ(shown("TextPercentatge"), "0 / " + std::to_string(GamePref::getNWordsRandom(id)));
        // The pangram itself fits every board made of its letters.
        EXPECT_GE(GamePref::getNWordsRandom(id), 1);
        EXPECT_EQ(GamePref::getPlayerWords(std::string("EAIJLPV")), "JAVA") << "earlier found words stay stored";
    }
}

TEST_F(NivellPrefabRandomTest, LettersPlayedBeforeShowTheirFoundWords) {
    makeEnglish({"DISPART", "DART", "STAR"}, {"DISPART"});
    // Whichever letter is drawn as the required one, the pangram DISPART,
    // a word of every such board, was found on that board.
    for (const char* first : {"D", "I", "S", "P", "A", "R", "T"}) {
        std::string board = first;
        // Adds the other six letters behind the required one. With S in front this gives SDIPART,
        // which getLLetresOrdre() turns into the order of the ids, SADIPRT.
        for (char c : std::string("DISPART"))
            if (std::string(1, c) != first) board += c;
        GamePref::saveNewPlayerWord("DISPART", NivellsPredefinits::getLLetresOrdre(board));
    }
    prefab->generarInicialitzarNivellRandom();
    const std::string id = GamePref::getRandomNivell();
    EXPECT_EQ(shown("TextPercentatge"), "1 / " + std::to_string(GamePref::getNWordsRandom(id)));
}

TEST_F(NivellPrefabRandomTest, WhenNoLevelCanBeMadeTheCurrentOneStaysAndThePlayerIsTold) {
    struct Case {
        const char* what;
        bool dictionary;
    };
    // No dictionary first: once installed, a dictionary stays in the data folder.
    for (const Case c : {Case{"no dictionary at all", false}, Case{"a dictionary without pangrams", true}}) {
        for (const Operation& operation : operations) {
            SCOPED_TRACE(std::string(c.what) + ", " + operation.what);
            // DART and STAR are words, but with no pangram there are no seven letters to make a
            // level from.
            if (c.dictionary) makeEnglish({"DART", "STAR"}, {});
            // Stored with two words, so that a level left alone reads 0 / 2 after the operation.
            GamePref::saveRandomNivell("DAIPRST", "DART,DARTS");
            prefab->inicializarLletresNivellRandom("DAIPRST");

            operation.run(*prefab);
            EXPECT_EQ(GamePref::getRandomNivell(), "DAIPRST");
            EXPECT_EQ(GamePref::getNWordsRandom("DAIPRST"), 2);
            EXPECT_EQ(shownLetters(), "DAIPRST");
            EXPECT_EQ(shown("TextPercentatge"), "0 / 2");
            EXPECT_EQ(toastText(), "No level could be made");
            // 120 ticks of 1/60 are two seconds. A toast still showing would pass for the message
            // of the next round.
            for (int i = 0; i < 120; ++i) engine::world().tick(1.0f / 60);  // the toast goes
        }
    }
}

}  // namespace

// The level selection screen over a small dictionary.
class NivellsSceneRandomTest : public NivellPrefabRandomTest {
protected:
    void SetUp() override {
        NivellPrefabRandomTest::SetUp();
        engine::World& world = engine::world();
        // Stands in for the board: these tests look only at the scene's name and the preferences,
        // so a bare Canvas is enough.
        world.registerScene("LetraGameScene", [] {
            std::vector<std::unique_ptr<engine::Object>> roots;
            roots.push_back(std::make_unique<engine::Object>("Canvas"));
            return roots;
        });
        world.registerTemplate(LetraSelectNivellLayout::entryTemplate, LetraSelectNivellLayout::buildEntry);
        world.registerScene("LetraSelectNivell", LetraSelectNivellLayout::build);
    }
    static void openLevels() {
        engine::world().loadScene("LetraSelectNivell");
        // The new scene must be in place and have run a frame before a test looks up its objects.
        engine::world().applyPendingChanges();
        engine::world().tick(1.0f / 60);
    }
    static void tap(const std::string& path) {
        engine::Object* object = engine::world().findPath(path);
        // Leaves only this helper, not the test, when the path is wrong; the message names the
        // path that was not found.
        ASSERT_NE(object, nullptr) << path;
        engine::ctx().input().tap(*object);
        engine::world().tick(1.0f / 60);
    }
    static std::string letterAt(int i) {
        engine::Object* tile = engine::world().findPath("Canvas/RandomLevel/Letters/Letter" + std::to_string(i));
        return tile ? tile->getComponentInChildren<engine::Text>(true)->text() : "<none>";
    }
};

TEST_F(NivellsSceneRandomTest, ALanguageWithoutAStartingRandomLevelDrawsItsFirstOne) {
    const std::filesystem::path file = makeDatabase("DE.rar", {"DISPART", "DART", "STAR"});
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        db.exec("UPDATE word SET tutti = 1 WHERE WORD = 'DISPART'");
    }
    makeArchive("DE.zip", {{"DE.rar", readFile(file)}});
    useLanguage("de");
    // Nothing is stored yet, so the id read after openLevels() was drawn by opening the screen.
    ASSERT_EQ(GamePref::getRandomNivell(), "");
    openLevels();
    const std::string id = GamePref::getRandomNivell();
    ASSERT_EQ(WordText::characters(id).size(), 7u);
    EXPECT_EQ(letterAt(0), WordText::characters(id)[0]);
    // The message and the letters share one place, so exactly one of the two may be active.
    EXPECT_FALSE(engine::world().findPath("Canvas/RandomLevel/TextUnavailable")->activeSelf());
    EXPECT_TRUE(engine::world().findPath("Canvas/RandomLevel/Letters")->activeSelf());
    tap("Canvas/RandomLevel");
    EXPECT_EQ(engine::world().sceneName(), "LetraGameScene");
    EXPECT_EQ(GamePref::getGameMode(), GameMode::Random);
}

TEST_F(NivellsSceneRandomTest, NewGamePlaysTheDrawnLevelAndChangeLettersOnlyShowsIt) {
    makeEnglish({"DISPART", "DART", "STAR", "TRAPS"}, {"DISPART"});
    struct Case {
        const char* button;
        bool foundWords;  // on the level replaced: the draw asks first
        const char* scene;
    };
    const Case cases[] = {{"ButtonNew", false, "LetraGameScene"}, {"ButtonReplace", false, "LetraSelectNivell"},
                          {"ButtonNew", true, "LetraGameScene"}, {"ButtonReplace", true, "LetraSelectNivell"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.foundWords ? ", with found words" : ""));
        GamePref::saveRandomNivell("EAIJLPV", "JAVA");
        // Every round begins without found words, so foundWords alone decides whether the question
        // comes up.
        engine::prefs().deleteKey(GamePref::wordsPlayerKey("EAIJLPV"));
        if (c.foundWords) GamePref::saveNewPlayerWord("JAVA", std::string("EAIJLPV"));
        openLevels();
        tap("Canvas/RandomLevel/" + std::string(c.button));
        if (c.foundWords) {
            EXPECT_EQ(GamePref::getRandomNivell(), "EAIJLPV") << "nothing is drawn before the answer";
            tap("Canvas/ConfirmDraw/Dialog/ButtonYes");
        }
        const std::string id = GamePref::getRandomNivell();
        // EAIJLPV cannot come from the letters of DISPART, so a new id proves that a draw took
        // place.
        EXPECT_NE(id, "EAIJLPV");
        EXPECT_EQ(engine::world().sceneName(), c.scene);
        // Only the selection screen has tiles to compare with the new id.
        if (engine::world().sceneName() == "LetraSelectNivell") {
            EXPECT_EQ(letterAt(0), WordText::characters(id)[0]);
        } else {
            // The button stores the mode itself, as the entry was never tapped.
            EXPECT_EQ(GamePref::getGameMode(), GameMode::Random);
        }
    }
}
