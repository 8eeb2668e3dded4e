// Checks the dictionaries the build made (the archives in the staged asset
// folder): they install, answer for accented and special letters and for
// inflected forms, hold only words a player can type, accept offensive words
// but never mark them known, and mark as tutti exactly the boards that give
// a random level of 20 to 120 known words.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/BDD/DataBaseAccess.h"
#include "game/BDD/DictionaryFixture.h"
#include "game/BDD/QuerysBDD.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/LettersGame.h"

namespace {

struct Language {
    const char* lang;
    // Accepted and refused as typed.
    std::vector<const char*> known;
    std::vector<const char*> unknown;
    // Accepted, but never asked for by a random level.
    std::vector<const char*> offensive;
};

void PrintTo(const Language& l, std::ostream* os) { *os << l.lang; }

class DictionaryContentTest : public DictionaryFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        DictionaryFixture::SetUp();
        scope_->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
        useLanguage(GetParam().lang);
    }

    // The characters of the language's units in normalized form (the
    // Catalan NY gives N and Y).
    std::set<std::string> letters() const {
        std::set<std::string> all;
        for (std::string_view unit : LettersGame::alphabetOf(GetParam().lang)) {
            for (const std::string& c : WordText::characters(WordText::clearText(unit))) all.insert(c);
        }
        return all;
    }

    static std::vector<std::string> column(SQLite::Statement& query) {
        std::vector<std::string> words;
        while (query.executeStep()) words.push_back(query.getColumn(0).getString());
        return words;
    }

    std::vector<std::string> select(const std::string& sql) {
        SQLite::Database db = DataBaseAccess::getConnection2();
        SQLite::Statement query(db, sql);
        return column(query);
    }

    // Seven distinct letters in display form, each a one-character unit.
    bool isCandidate(const std::string& word) const {
        std::set<std::string> shown;
        for (const std::string& c : WordText::characters(WordText::reclearText(word))) shown.insert(c);
        const auto alphabet = LettersGame::alphabetOf(GetParam().lang);
        return shown.size() == 7 && std::all_of(shown.begin(), shown.end(), [&](const std::string& c) {
                   return std::find(alphabet.begin(), alphabet.end(), c) != alphabet.end();
               });
    }

    // How many known words the board of a word forms with each of its
    // letters required: those that hold that letter and no letter off the
    // board.
    std::vector<int> levelSizes(const std::string& word) {
        std::vector<std::string> board = WordText::characters(word);
        std::sort(board.begin(), board.end());
        board.erase(std::unique(board.begin(), board.end()), board.end());
        std::string sql = "SELECT ";
        for (std::size_t i = 0; i < board.size(); ++i) sql += (i ? ", " : "") + std::string("sum(instr(WORD, ?) > 0)");
        sql += " FROM word WHERE known = 1";
        std::vector<std::string> off;
        for (const std::string& letter : letters()) {
            if (std::find(board.begin(), board.end(), letter) != board.end()) continue;
            sql += " AND instr(WORD, ?) = 0";
            off.push_back(letter);
        }
        SQLite::Database db = DataBaseAccess::getConnection2();
        SQLite::Statement query(db, sql);
        int parameter = 1;
        for (const std::string& letter : board) query.bind(parameter++, letter);
        for (const std::string& letter : off) query.bind(parameter++, letter);
        std::vector<int> sizes;
        if (query.executeStep()) {
            for (int i = 0; i < query.getColumnCount(); ++i) sizes.push_back(query.getColumn(i).getInt());
        }
        return sizes;
    }

    static bool finishable(const std::vector<int>& sizes) {
        return sizes.size() == 7 && std::all_of(sizes.begin(), sizes.end(), [](int n) { return n >= 20 && n <= 120; });
    }
};

TEST_P(DictionaryContentTest, InstallsAndAnswersAsPeopleSpell) {
    const auto alphabet = LettersGame::alphabetOf(GetParam().lang);
    for (const char* word : GetParam().known) {
        EXPECT_TRUE(QuerysBDD::existParaula(WordText::spellAsTyped(word, alphabet))) << word;
    }
    for (const char* word : GetParam().unknown) {
        EXPECT_FALSE(QuerysBDD::existParaula(WordText::spellAsTyped(word, alphabet))) << word;
    }
    EXPECT_FALSE(std::filesystem::exists(DataBaseAccess::getDBInstallPathZip(GetParam().lang)));
}

TEST_P(DictionaryContentTest, OffensiveWordsAreAcceptedButNeverKnown) {
    const std::string lang = GetParam().lang;
    const auto alphabet = LettersGame::alphabetOf(lang);
    for (const char* word : GetParam().offensive) {
        const std::string typed = WordText::spellAsTyped(word, alphabet);
        EXPECT_TRUE(QuerysBDD::existParaula(typed)) << word;
        EXPECT_FALSE(QuerysBDD::isKnown(typed, lang)) << word;
    }
    EXPECT_EQ(select("SELECT WORD FROM word WHERE tutti = 1 AND known = 0 LIMIT 5"), std::vector<std::string>{});
    // The table random boards read holds exactly the known words.
    EXPECT_EQ(select("SELECT count(*) FROM word JOIN known_word USING (WORD) WHERE word.known = 1"),
              select("SELECT count(*) FROM known_word"));
    EXPECT_EQ(select("SELECT count(*) FROM word WHERE known = 1"), select("SELECT count(*) FROM known_word"));
}

TEST_P(DictionaryContentTest, EveryWordIsTypableOnABoard) {
    EXPECT_GT(std::stoi(select("SELECT count(*) FROM word").at(0)), 50000);
    // Every character is one of the alphabet's (inside [...] of GLOB, * and ?
    // are plain characters and a final - is one too).
    std::string allowed;
    for (const std::string& c : letters()) {
        if (c != "-") allowed += c;
    }
    if (letters().count("-")) allowed += "-";
    EXPECT_EQ(select("SELECT WORD FROM word WHERE WORD GLOB '*[^" + allowed + "]*' LIMIT 5"), std::vector<std::string>{});
    // A Y of the Catalan alphabet only stands in NY.
    if (std::string(GetParam().lang) == "ca") {
        EXPECT_EQ(select("SELECT WORD FROM word WHERE replace(WORD, 'NY', '') GLOB '*Y*' LIMIT 5"), std::vector<std::string>{});
    }
    // Three characters or more as the player types them (L·L counts three).
    EXPECT_EQ(select("SELECT WORD FROM word WHERE length(WORD) + 2 * (length(WORD) - length(replace(WORD, '-', ''))) < 3 LIMIT 5"),
              std::vector<std::string>{});
}

TEST_P(DictionaryContentTest, TuttiMarksTheFinishableBoards) {
    const std::vector<std::string> tutti = select("SELECT WORD FROM word WHERE tutti = 1 ORDER BY WORD");
    ASSERT_GE(tutti.size(), 100u);
    for (const std::string& word : tutti) ASSERT_TRUE(isCandidate(word)) << word;

    std::vector<std::string> others;
    for (const std::string& word : select("SELECT WORD FROM word WHERE tutti = 0 AND known = 1 AND length(WORD) >= 7 ORDER BY WORD")) {
        if (others.size() < 3 && isCandidate(word) && std::hash<std::string>{}(word) % 50 == 0) others.push_back(word);
    }
    ASSERT_EQ(others.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string& yes = tutti[k * tutti.size() / 3];
        EXPECT_TRUE(finishable(levelSizes(yes))) << yes;
        EXPECT_FALSE(finishable(levelSizes(others[k]))) << others[k];
    }
}

TEST_P(DictionaryContentTest, BoardQueryAgreesWithTheTuttiCount) {
    const std::string word = select("SELECT WORD FROM word WHERE tutti = 1 ORDER BY WORD LIMIT 1").at(0);
    std::vector<std::string> board = WordText::characters(WordText::reclearText(word));
    std::sort(board.begin(), board.end());
    board.erase(std::unique(board.begin(), board.end()), board.end());

    const std::vector<std::string> listed =
        QuerysBDD::getParaules(QuerysBDD::crearConsultaConegudes(board, GetParam().lang));
    // levelSizes counts in the order of the normalized letters, as sorted.
    std::vector<std::string> normalized = WordText::characters(word);
    std::sort(normalized.begin(), normalized.end());
    normalized.erase(std::unique(normalized.begin(), normalized.end()), normalized.end());
    const auto at = std::find(normalized.begin(), normalized.end(), WordText::clearText(board[0])) - normalized.begin();
    EXPECT_EQ(static_cast<int>(listed.size()), levelSizes(word).at(static_cast<std::size_t>(at)));
    EXPECT_NE(std::find(listed.begin(), listed.end(), word), listed.end());
}

// Random levels as the game draws them: every list holds 20 to 120 words,
// each a known word of the dictionary.
TEST_P(DictionaryContentTest, RandomLevelsAskForTwentyToAHundredAndTwentyKnownWords) {
    const std::string lang = GetParam().lang;
    for (int draw = 0; draw < 15; ++draw) {
        const std::string id = GamePref::generarUnNouNivellRandom();
        ASSERT_FALSE(id.empty()) << lang;
        const std::vector<std::string> words = GamePref::getAllNivellRandomWords(id);
        EXPECT_GE(words.size(), 20u) << id;
        EXPECT_LE(words.size(), 120u) << id;
        for (const std::string& word : words) ASSERT_TRUE(QuerysBDD::isKnown(word, lang)) << id << " " << word;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Built, DictionaryContentTest,
    ::testing::Values(
        Language{"ca",
                 {"plaça", "col·lega", "any", "anys", "internet", "sisplau", "cases", "vaig"},
                 {"plaza", "colega", "Barcelona", "d'aigua"},
                 {"merda", "putes", "collons"}},
        Language{"de",
                 {"Straße", "Haus", "schön", "über", "Häuser", "ging", "nackt", "Jungs"},
                 {"strasse", "DNA"},
                 {"Scheiße", "Neger", "Hurensohn"}},
        Language{"en",
                 {"rapid", "darts", "façade", "colour", "favourite", "centre", "escort", "nude", "butt"},
                 {"Paris", "don't", "ab", "dvd"},
                 {"fuck", "fucks", "fuckers"}},
        Language{"es",
                 {"año", "plaza", "niño", "casas", "perros", "comí", "estoy", "tengo", "rodillas", "dámelo", "martillo",
                  "concha", "asno", "infierno", "siete", "pizza"},
                 {"Madrid", "ano's", "barcelona", "revisándomelo"},
                 {"puta", "putas", "cabrones", "ano"}},
        Language{"fr",
                 {"forêt", "œuvre", "garçon", "baiser", "pédale", "tanche", "mangeaient"},
                 {"Marseille", "aujourd'hui", "arc-en-ciel"},
                 {"salopes", "enculés"}},
        Language{"it",
                 {"città", "casa", "perché", "pesce", "regina", "tirare", "vacca", "dimmi", "vederlo", "mangiavano"},
                 {"Roma", "taxi", "portarglielo"},
                 {"cazzo", "stronzi"}},
        Language{"nl",
                 {"huis", "fiets", "pot", "gat", "nicht", "muts", "asbak", "huizen"},
                 {"Amsterdam", "auto's", "sms"},
                 {"kanker", "hoeren"}},
        Language{"pt",
                 {"ações", "coração", "mãe", "contato", "câmera", "comer", "cerveja", "saco", "aranha", "torneira", "mama"},
                 {"Lisboa", "anti-herói"},
                 {"porra", "caralho"}}));

}  // namespace
