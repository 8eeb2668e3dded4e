#include "game/BDD/QuerysBDD.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game/BDD/DataBaseAccess.h"
#include "game/BDD/DictionaryFixture.h"
#include "game/BDD/SqliteException.h"
#include "game/BDD/WordText.h"

namespace {

using ::testing::UnorderedElementsAreArray;

class QuerysBDDTest : public DictionaryFixture {
protected:
    std::vector<std::string> boardWords(const std::vector<std::string>& board) {
        return QuerysBDD::getParaules(QuerysBDD::crearConsulta(board));
    }
    // The letters a board query excludes, read from its bound patterns.
    static std::vector<std::string> excluded(const QuerysBDD::Consulta& consulta) {
        std::vector<std::string> letters;
        for (std::size_t i = 1; i < consulta.parametres.size(); ++i) {
            const std::string& pattern = consulta.parametres[i];
            letters.push_back(pattern.substr(1, pattern.size() - 2));
        }
        return letters;
    }
};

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
    EXPECT_TRUE(QuerysBDD::existParaula("casa"));
}

TEST_F(QuerysBDDTest, BoardQueryOfTheSpanishExample) {
    useLanguage("es");
    QuerysBDD::Consulta consulta = QuerysBDD::crearConsulta({"C", "A", "S", "T", "R", "O", "L"});
    EXPECT_EQ(consulta.parametres.front(), "%C%");
    EXPECT_THAT(excluded(consulta), UnorderedElementsAreArray({"E", "I", "U", "B", "D", "F", "G", "H", "J", "K", "M",
                                                               "N", "*", "P", "Q", "V", "W", "X", "Y", "Z"}));
    EXPECT_EQ(std::count(consulta.sql.begin(), consulta.sql.end(), '?'), 21);
    EXPECT_EQ(consulta.sql.find("CASTROL"), std::string::npos);
}

struct BoardCase {
    const char* lang;
    std::vector<std::string> board;
    std::vector<std::string> dictionary;
    std::vector<std::string> expected;
};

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

TEST_F(QuerysBDDTest, EveryGameLanguageHasAQueryAlphabet) {
    for (const char* lang : {"ca", "de", "en", "es", "fr", "it", "nl", "pt"}) {
        useLanguage(lang);
        EXPECT_GE(excluded(QuerysBDD::crearConsulta({"A", "E", "I", "O", "U", "B", "C"})).size(), 18u) << lang;
    }
}

TEST_F(QuerysBDDTest, LetterOnTheBoardAddsNoExclusion) {
    useLanguage("en");
    std::vector<std::string> letters = excluded(QuerysBDD::crearConsulta({"D", "A", "I", "P", "R", "S", "T"}));
    for (const char* onBoard : {"D", "A", "I", "P", "R", "S", "T"}) {
        EXPECT_EQ(std::count(letters.begin(), letters.end(), onBoard), 0) << onBoard;
    }
    EXPECT_EQ(letters.size(), 19u);
}

TEST_F(QuerysBDDTest, UnusableDictionaryThrowsAndTheNextQueryRetries) {
    useLanguage("fr");
    EXPECT_THROW(QuerysBDD::getParaules(QuerysBDD::crearConsulta({"A", "B", "C", "D", "E", "F", "G"})), SqliteException);
    EXPECT_GE(log().count("Dictionary FR.rar"), 1u);

    makeDictionary("FR", {"FORET"});
    EXPECT_TRUE(QuerysBDD::existParaula("forêt"));
}

TEST(QuerysBDDLikeTest, WildcardsAndTheEscapeAreEscaped) {
    EXPECT_EQ(QuerysBDD::likeLiteral("A%B_C\\D"), "A\\%B\\_C\\\\D");
    EXPECT_EQ(QuerysBDD::likeLiteral("PLA+A"), "PLA+A");
}

}  // namespace
