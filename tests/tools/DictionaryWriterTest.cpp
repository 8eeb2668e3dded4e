/*
 * Checks that the dictionary's version depends on its rows alone and that the same version reaches
 * both places that carry it. Both tests start from the same two constant rows: the first computes
 * versions in memory, the second writes a real database and a text file into the fixture's
 * temporary folder and reads them back.
 */
#include "tools/dictionary/DictionaryWriter.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <fstream>
#include <iterator>

#include "tools/ToolFixture.h"

namespace {

using Row = DictionaryWriter::Row;

class DictionaryWriterTest : public ToolFixture {};

// In field order word, tutti, mask, known, spelled. Only DIA has a spelling, so that the first
// test can take one away.
const std::vector<Row> kRows = {{"CASA", false, 5, true, ""}, {"DIA", false, 9, true, "día"}};

// The version tells any change of what the game reads from its
// neighbour: a word, a mark, a spelling.
TEST_F(DictionaryWriterTest, TheVersionChangesWithAnyWordMarkOrSpelling) {
    const std::string version = DictionaryWriter::contentVersion(kRows);
    EXPECT_EQ(version.size(), 16u);
    EXPECT_EQ(DictionaryWriter::contentVersion(kRows), version);
    // Five copies, each altered in one field, so a field the version ignored fails under its own
    // index, such as 2 for the mask.
    std::vector<std::vector<Row>> changed(5, kRows);
    changed[0][0].word = "CASAS";
    changed[1][0].tutti = true;
    changed[2][0].mask = 6;
    changed[3][0].known = false;
    changed[4][1].spelled = "";
    for (std::size_t i = 0; i < changed.size(); ++i)
        EXPECT_NE(DictionaryWriter::contentVersion(changed[i]), version) << "change " << i;
    EXPECT_NE(DictionaryWriter::contentVersion({kRows[0]}), version);
}

// The database holds its version, the file shipped beside the archive the
// same one.
TEST_F(DictionaryWriterTest, TheDatabaseAndTheVersionFileHoldTheSameVersion) {
    // Opened below directly as an SQLite database, despite its .rar name.
    const std::filesystem::path database = root() / "ES.rar";
    const std::string version = DictionaryWriter::writeDatabase(database, kRows);
    DictionaryWriter::writeVersion(root() / "ES.version.txt", version);

    EXPECT_EQ(version, DictionaryWriter::contentVersion(kRows));
    SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
    SQLite::Statement about(db, "SELECT value FROM about WHERE name = 'version'");
    ASSERT_TRUE(about.executeStep());
    EXPECT_EQ(about.getColumn(0).getString(), version);
    std::ifstream in(root() / "ES.version.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), version + "\n");
    EXPECT_FALSE(std::filesystem::exists(root() / "ES.version.txt.tmp"));
}

}  // namespace
