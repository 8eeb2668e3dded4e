#include "game/BDD/QuerysBDD.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "game/BDD/DataBaseAccess.h"
#include "game/BDD/DictionaryFixture.h"
#include "game/BDD/SqliteException.h"
#include "game/BDD/WordMask.h"
#include "game/BDD/WordText.h"

namespace {

using ::testing::UnorderedElementsAreArray;

class QuerysBDDTest : public DictionaryFixture {
protected:
    // Passes no language, so the query follows the one set by useLanguage, which has to be called
    // first. Unknown words are listed too, unlike in a random level.
    std::vector<std::string> boardWords(const std::vector<std::string>& board) {
        return QuerysBDD::getParaules(QuerysBDD::crearConsulta(board));
    }
};

// Case, surrounding spaces and the spelling of special letters must not matter: " Plaça " becomes
// PLA+A. Nearby forms must still fail: "colega" lacks the L·L stored as -, and "PLA" is only a
// prefix.
TEST_F(QuerysBDDTest, WordExistsComparesNormalizedForms) {
    useLanguage("ca");
    makeDictionary("CA", {"PLA+A", "CO-EGA", "ANY"});
    for (const char* word : {"plaça", "PLAÇA", " Plaça ", "col·lega", "COL·LEGA", "any"}) {
        EXPECT_TRUE(QuerysBDD::existParaula(word)) << word;
    }
    for (const char* word : {"plaza", "colega", "PLA", ""}) EXPECT_FALSE(QuerysBDD::existParaula(word)) << word;
}

TEST_F(QuerysBDDTest, TypedQuotesAndWildcardsMatchNothing) {
    useLanguage("es");
    makeDictionary("ES", {"CASA", "CASO", "PLA+A"});
    for (const char* word : {"CAS%", "%", "CAS_", "C_SA", "CASA'", "' OR '1'='1", "CASA\" OR 1=1 --", "CAS\\A"}) {
        EXPECT_FALSE(QuerysBDD::existParaula(word)) << word;
    }
    // A positive lookup at the end shows the dictionary did open, so the refusals above come from
    // matching and not from an empty or missing database.
    EXPECT_TRUE(QuerysBDD::existParaula("casa"));
}

// The board is bound as two integer masks, never spliced into the SQL: the
// letters outside the board, and the required letter.
TEST_F(QuerysBDDTest, BoardQueryBindsTheBoardAsLetterMasks) {
    for (const char* lang : {"ca", "de", "en", "es", "fr", "it", "nl", "pt"}) {
        const std::vector<std::string> board{"A", "E", "I", "O", "U", "B", "C"};
        const QuerysBDD::Consulta consulta = QuerysBDD::crearConsulta(board, lang);
        ASSERT_EQ(consulta.parametres.size(), 2u) << lang;
        // Parameters travel as decimal text, hence the parsing back to integers before the bits
        // are compared.
        const auto outside = static_cast<std::uint32_t>(std::stoul(consulta.parametres[0]));
        const auto required = static_cast<std::uint32_t>(std::stoul(consulta.parametres[1]));
        const std::uint32_t onBoard = WordMask::of("AEIOUBC", lang);
        EXPECT_EQ(outside & onBoard, 0u) << lang;
        EXPECT_EQ(required, WordMask::of("A", lang)) << lang;
        // Sets one low bit per letter of the alphabet. The shift is defined only while an alphabet
        // has fewer than 32 letters.
        const std::uint32_t language = (std::uint32_t{1} << WordMask::letters(lang).size()) - 1;
        // With n letters in the alphabet and seven on the board, exactly n - 7 alphabet bits must
        // be marked as outside.
        EXPECT_EQ(std::popcount(outside & language), static_cast<int>(WordMask::letters(lang).size()) - 7) << lang;
        // The foreign bit has to count as outside, or words with letters beyond the alphabet could
        // pass the board filter.
        EXPECT_NE(outside & WordMask::kForeign, 0u) << lang;
        EXPECT_EQ(std::count(consulta.sql.begin(), consulta.sql.end(), '?'), 2) << lang;
    }
}

TEST_F(QuerysBDDTest, RandomLevelListsOnlyTheKnownWordsOfTheBoard) {
    useLanguage("en");
    // D is required, so STAR is left out though it is known, and DAY falls on its Y. DARTS fits
    // the board but is listed as unknown, so only the plain board query returns it.
    makeDictionary("EN", {"DART", "DARTS", "RAPID", "SAD", "TSAR", "STAR", "DAY"}, {"TSAR", "DARTS"});
    const std::vector<std::string> board{"D", "A", "I", "P", "R", "S", "T"};
    EXPECT_EQ(QuerysBDD::getParaulesNivellRandom(board), "DART,RAPID,SAD");
    EXPECT_EQ(QuerysBDD::knownWordsOfBoard(board, "en"), "DART,RAPID,SAD");
    EXPECT_THAT(boardWords(board), UnorderedElementsAreArray({"DART", "DARTS", "RAPID", "SAD"}));
    EXPECT_TRUE(QuerysBDD::isKnown("rapid", "en"));
    // False covers two cases: TSAR is stored but not known, while ZEBRA is not stored at all. The
    // existParaula check below tells them apart.
    EXPECT_FALSE(QuerysBDD::isKnown("tsar", "en"));
    EXPECT_FALSE(QuerysBDD::isKnown("zebra", "en"));
    EXPECT_TRUE(QuerysBDD::existParaula("tsar"));
}

struct BoardCase {
    const char* lang;
    std::vector<std::string> board;
    std::vector<std::string> dictionary;
    std::vector<std::string> expected;
};

// GoogleTest finds this overload through the parameter's namespace and uses it to print a case in
// its messages.
void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.lang << " board";
    for (const std::string& letter : c.board) *os << ' ' << letter;
}

class QuerysBDDBoardTest : public QuerysBDDTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(QuerysBDDBoardTest, ListsTheWordsOfTheBoard) {
    const BoardCase& c = GetParam();
    useLanguage(c.lang);
    makeDictionary(DataBaseAccess::getName(c.lang), c.dictionary);
    EXPECT_THAT(boardWords(c.board), UnorderedElementsAreArray(c.expected)) << c.lang;
}

// Letters may repeat, so CASTELLO fits a board with one L, while CASTELLI fails on its I. An L on
// the board does not stand for L·L: PE-A needs that unit itself. For German, STRASSE is refused
// because the required ß is not the same as SS.
INSTANTIATE_TEST_SUITE_P(
    Languages, QuerysBDDBoardTest,
    ::testing::Values(
        // A board holding Ç keeps the words with ç; L·L words need L·L.
        BoardCase{"ca", {"Ç", "A", "P", "L", "E", "S", "R"}, {"PLA+A", "PA+ES", "CA+A", "PE-A", "SALA"}, {"PLA+A", "PA+ES"}},
        BoardCase{"ca", {"A", "Ç", "P", "L", "E", "S", "R"}, {"PLA+A", "SALA", "PE-A", "ALA"}, {"PLA+A", "SALA", "ALA"}},
        BoardCase{"ca", {"A", "L·L", "L", "E", "P", "S", "R"}, {"PE-A", "SALA", "PLA+A"}, {"PE-A", "SALA"}},
        BoardCase{"ca", {"A", "N", "Y", "E", "S", "T", "R"}, {"ANY", "ANYS", "ARAN", "BANY"}, {"ANY", "ANYS", "ARAN"}},
        BoardCase{"ca", {"A", "N", "E", "S", "T", "R", "O"}, {"ANY", "ARAN", "NETA"}, {"ARAN", "NETA"}},
        BoardCase{"es", {"Ñ", "A", "O", "S", "T", "E", "R"}, {"A*O", "A*OS", "ASTRO", "NI*O"}, {"A*O", "A*OS"}},
        BoardCase{"de", {"ß", "A", "S", "T", "R", "E", "U"}, {"STRA?E", "STRASSE", "TASSE", "FU?"}, {"STRA?E"}},
        BoardCase{"it", {"C", "A", "S", "T", "E", "L", "O"}, {"CASA", "CASTELLO", "CASTELLI", "TAVOLO"}, {"CASA", "CASTELLO"}},
        BoardCase{"nl", {"H", "U", "I", "S", "E", "N", "K"}, {"HUIS", "HUIZEN", "HEKS", "KIES"}, {"HUIS", "HEKS"}},
        BoardCase{"pt", {"Ç", "A", "O", "E", "S", "T", "R"}, {"A+OES", "TERRA+O", "A+UCAR", "ROSA"}, {"A+OES", "TERRA+O"}},
        BoardCase{"en", {"D", "A", "I", "P", "R", "S", "T"}, {"SAD", "DART", "RAPID", "STAR", "DAY"}, {"SAD", "DART", "RAPID"}}));

TEST_F(QuerysBDDTest, UnusableDictionaryThrowsAndTheNextQueryRetries) {
    useLanguage("fr");
    // No archive has been made yet, so the query has to throw instead of returning an empty list,
    // which would look like a board without words.
    EXPECT_THROW(QuerysBDD::getParaules(QuerysBDD::crearConsulta({"A", "B", "C", "D", "E", "F", "G"})), SqliteException);
    EXPECT_GE(log().count("Dictionary FR.rar"), 1u);

    // The failure must not be remembered: once the archive exists, the next lookup installs it
    // with no reset in between.
    makeDictionary("FR", {"FORET"});
    EXPECT_TRUE(QuerysBDD::existParaula("forêt"));
}

TEST(QuerysBDDLikeTest, WildcardsAndTheEscapeAreEscaped) {
    // The backslash is doubled as well, since a bare one would escape the character after it. The
    // + of a stored word is no LIKE wildcard and stays as it is.
    EXPECT_EQ(QuerysBDD::likeLiteral("A%B_C\\D"), "A\\%B\\_C\\\\D");
    EXPECT_EQ(QuerysBDD::likeLiteral("PLA+A"), "PLA+A");
}

}  // namespace
