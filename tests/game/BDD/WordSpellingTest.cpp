/*
 * Checks that words stored without accents are shown with the spelling the dictionary records for
 * them, in capitals. The fixture's spell fills that record, and makeDictionary writes it into the
 * database, so spell has to come first. The tests then read it back through WordSpelling directly,
 * or hand WordSpelling::of to the functions that build the game's text panels. Where no spelling
 * can be found, the word itself must still appear.
 */
#include "game/BDD/WordSpelling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/BDD/DictionaryFixture.h"
#include "game/Scripts/Dovuv/CanvasGameLetra.h"
#include "game/Scripts/PastAnswers.h"

namespace {

class WordSpellingTest : public DictionaryFixture {};

struct SpellingCase {
    const char* lang;
    const char* normalized;  // as the dictionary stores it
    const char* spelled;     // as the dictionary writes it
    const char* typed;       // as a board types it, and the progress keeps it
    // Capitals of the spelled form, except that ß stays lower case. It can differ in length from
    // the typed form: CŒUR has one character less than COEUR.
    const char* shown;
};

class WordSpellingLanguageTest : public DictionaryFixture, public ::testing::WithParamInterface<SpellingCase> {};

TEST_P(WordSpellingLanguageTest, ShowsTheSpelledFormOfTheWordATyped) {
    const SpellingCase& c = GetParam();
    spell(c.normalized, c.spelled);
    std::string name = c.lang;
    // Plain ASCII arithmetic, valid only for a to z: "es" becomes "ES", the name the archive must
    // have.
    for (char& ch : name) ch = static_cast<char>(ch - 'a' + 'A');
    // CASA gets no spelling, so its column is null and the last check covers a word that is stored
    // but has no recorded form.
    makeDictionary(name, {c.normalized, "CASA"});
    EXPECT_EQ(WordSpelling::shown(c.typed, c.lang), c.shown);
    // The normalized form must lead to the same text as the typed one, so callers may pass either:
    // A*O and AÑO both show AÑO.
    EXPECT_EQ(WordSpelling::shown(c.normalized, c.lang), c.shown);
    // The shown text, typed back, is the stored form again.
    EXPECT_EQ(WordSpelling::typed(c.shown, c.lang), c.typed);
    EXPECT_EQ(WordSpelling::shown("casa", c.lang), "CASA");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, WordSpellingLanguageTest,
                         ::testing::Values(SpellingCase{"es", "DIA", "día", "DIA", "DÍA"},
                                           SpellingCase{"es", "A*O", "año", "AÑO", "AÑO"},
                                           SpellingCase{"ca", "I-USIO", "il·lusió", "IL·LUSIO", "IL·LUSIÓ"},
                                           SpellingCase{"de", "TSCHUSS", "tschüss", "TSCHUSS", "TSCHÜSS"},
                                           SpellingCase{"de", "STRA?E", "straße", "STRAßE", "STRAßE"},
                                           SpellingCase{"en", "CLICHE", "cliché", "CLICHE", "CLICHÉ"},
                                           SpellingCase{"fr", "COEUR", "cœur", "COEUR", "CŒUR"},
                                           SpellingCase{"it", "CITTA", "città", "CITTA", "CITTÀ"},
                                           SpellingCase{"nl", "IDEEEN", "ideeën", "IDEEEN", "IDEEËN"},
                                           SpellingCase{"pt", "NAO", "não", "NAO", "NÃO"}));

TEST_F(WordSpellingTest, AWordTheDictionaryLacksOrCannotReadShowsAsTyped) {
    spell("DIA", "día");
    makeDictionary("ES", {"DIA"});
    // DIA has a recorded spelling and XYZZY is absent, so it comes back unchanged. A*O is absent
    // too, yet its * still turns into Ñ, because that step needs no dictionary. The results keep
    // the order of the input.
    EXPECT_EQ(WordSpelling::shown(std::vector<std::string>{"DIA", "XYZZY", "A*O"}, "es"),
              (std::vector<std::string>{"DÍA", "XYZZY", "AÑO"}));
    // No archive for Italian: the words still show.
    EXPECT_EQ(WordSpelling::shown("CITTA", "it"), "CITTA");
}

// A dictionary installed by an earlier build has no spellings and no
// version: the packed one, which ships with its version, replaces it
// before the first word is shown.
TEST_F(WordSpellingTest, ADictionaryInstalledWithoutSpellingsIsInstalledAgain) {
    spell("DIA", "día");
    // Like spell, this affects only databases made afterwards. The version inside the database and
    // the one shipped beside the archive are both v1.
    stamp("v1");
    makeDictionary("ES", {"DIA"});
    shipVersion("ES", "v1");
    DataBaseAccess::saveDeleteDBB(true);
    {
        // Written straight into the data folder under the name of the packed entry, so it stands
        // as the installed dictionary. The enclosing block closes the connection before the lookup
        // below.
        SQLite::Database old((data() / "ES.rar").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        old.exec("CREATE TABLE word (WORD TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, tutti INTEGER NOT NULL, "
                 "mask INTEGER NOT NULL, known INTEGER NOT NULL) WITHOUT ROWID");
        old.exec("CREATE TABLE known_word (WORD TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, mask INTEGER NOT NULL) "
                 "WITHOUT ROWID");
        old.exec("INSERT INTO word VALUES ('DIA', 0, 0, 1)");
        old.exec("INSERT INTO known_word VALUES ('DIA', 0)");
    }
    // The old table has no column for spellings, so the accent can only come from the packed
    // database. Reading the old file would give DIA.
    EXPECT_EQ(WordSpelling::shown("DIA", "es"), "DÍA");
}

TEST_F(WordSpellingTest, PanelsShowStoredWordsSpelledInTheirTypedOrderAndLength) {
    spell("DIA", "día");
    spell("TENIA", "tenía");
    spell("I-USIO", "il·lusió");
    makeDictionary("ES", {"DIA", "DIAS", "TENIA"});
    // Sorted as typed (DIA before DIAS), grouped by the letters a board types.
    EXPECT_EQ(CanvasGameLetra::panelText("TENIA, DIAS, DIA", "letras", WordSpelling::of("es")),
              "\n3 letras: DÍA\n4 letras: DIAS\n5 letras: TENÍA");
    const std::vector<std::string> board{"I", "A", "D", "E", "N", "T", "S"};
    // Found words and the extra list are merged by length, with the latter in parentheses: DIA
    // stands plain under 3 and TENIA appears as (TENÍA) under 5.
    EXPECT_EQ(PastAnswers::panelText("DIA", {"TENIA"}, board, "letras", "(x)", WordSpelling::of("es")),
              "\n(x)\n3 letras: DÍA\n5 letras: (TENÍA)");
    // The words are given as TENIA, DIA but come out sorted and separated by spaces.
    EXPECT_EQ(CanvasGameLetra::bonusText({"TENIA", "DIA"}, "2 palabras extra", WordSpelling::of("es")),
              "\n\n2 palabras extra: DÍA TENÍA");
    makeDictionary("CA", {"I-USIO"});
    // The length counts both L's of L·L but not the dot, which gives 7. The stored I-USIO has 6
    // characters and the typed form 8, so neither raw length would do.
    EXPECT_EQ(CanvasGameLetra::panelText("IL·LUSIO", "lletres", WordSpelling::of("ca")), "\n7 lletres: IL·LUSIÓ");
}

}  // namespace
