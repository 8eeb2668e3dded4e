/*
 * Checks which paths the RegularFile functions accept, using real links, FIFOs, folders and files
 * made in a temporary folder. The first test puts each refused kind through refusal, open and
 * read, then looks at the link targets to see that nothing passed through. The second follows the
 * accepted paths, from truncating an existing file to creating a new one. The last plants one link
 * at a time at the names SQLite derives from a database's name.
 */
#include "engine/services/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(RegularFileTest, RefusesALinkAFifoAndAFolderInEveryModeWithoutWaiting) {
    septet_test::TempFolder temp;
    std::ofstream(temp / "theirs") << "another user's file";
    fs::create_symlink(temp / "theirs", temp / "link");
    fs::create_symlink(temp / "nowhere", temp / "dangling");
    // Nobody holds the other end, so a plain blocking open for reading would wait here forever: a
    // regression shows as a hang, not as a failed expectation.
    ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
    fs::create_directory(temp / "folder");
    struct Case {
        const char* name;
        const char* why;
    } cases[] = {
        {"link", "is a link"}, {"dangling", "is a link"}, {"fifo", "is a FIFO"}, {"folder", "is a folder"}};
    for (const auto& c : cases) {
        EXPECT_EQ(RegularFile::refusal(temp / c.name), c.why) << c.name;
        for (const auto mode : {RegularFile::Mode::Read, RegularFile::Mode::ReadWrite, RegularFile::Mode::Truncate}) {
            // A fresh string for each mode, so that a reason left by the previous open cannot
            // satisfy the check.
            std::string why;
            EXPECT_EQ(RegularFile::open(temp / c.name, mode, why), -1) << c.name;
            EXPECT_EQ(why, c.why) << c.name << " mode " << static_cast<int>(mode);
        }
        std::string why;
        EXPECT_EQ(RegularFile::read(temp / c.name, why), std::nullopt) << c.name;
    }
    EXPECT_EQ(septet_test::readFile(temp / "theirs"), "another user's file");
    EXPECT_FALSE(fs::exists(temp / "nowhere")) << "a dangling link made its target";
}

TEST(RegularFileTest, OpensRegularFilesAndMakesMissingOnes) {
    septet_test::TempFolder temp;
    std::ofstream(temp / "log") << "old lines";
    std::string why;
    EXPECT_EQ(RegularFile::read(temp / "log", why), "old lines");
    int fd = RegularFile::open(temp / "log", RegularFile::Mode::Truncate, why);
    ASSERT_GE(fd, 0) << why;
    ASSERT_EQ(::write(fd, "new", 3), 3);
    ::close(fd);
    // Three bytes replace nine: without truncation the file would read "new lines".
    EXPECT_EQ(septet_test::readFile(temp / "log"), "new");

    fd = RegularFile::open(temp / "fresh", RegularFile::Mode::ReadWrite, why);
    ASSERT_GE(fd, 0) << why;
    ::close(fd);
    EXPECT_TRUE(fs::is_regular_file(temp / "fresh"));
    EXPECT_EQ(RegularFile::refusal(temp / "fresh"), "");
    // A missing path is not refused, since open must be able to create it; read is what reports
    // it, with the system's own text.
    EXPECT_EQ(RegularFile::refusal(temp / "missing"), "");
    EXPECT_EQ(RegularFile::read(temp / "missing", why), std::nullopt);
    EXPECT_EQ(why, "No such file or directory");
}

TEST(RegularFileTest, ADatabaseIsRefusedForAnyOfItsJournals) {
    septet_test::TempFolder temp;
    std::ofstream(temp / "prefs.sqlite") << "x";
    EXPECT_EQ(RegularFile::databaseRefusal(temp / "prefs.sqlite"), "");
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        const fs::path name = (temp / "prefs.sqlite").string() + journal;
        fs::create_symlink(temp / "elsewhere", name);
        EXPECT_EQ(RegularFile::databaseRefusal(temp / "prefs.sqlite"), name.string() + " is a link");
        // Removed before the next round, so each refusal can come only from the journal under
        // test.
        fs::remove(name);
    }
}

}  // namespace
}  // namespace engine
