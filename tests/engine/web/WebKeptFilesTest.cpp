/*
 * Checks how a file is carried from one browser session to the next as Base64 text in the page's
 * storage. keep() stores the file and bringBack() writes it out again when the data folder lacks
 * it; both report trouble as a text rather than by throwing. A fresh WebKeptFiles stands for a new
 * session. Within one object, a failed bringBack() affects later keeps, so the order of calls
 * matters.
 */
#include "engine/web/WebKeptFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/net/Base64.h"
#include "engine/services/TempFolder.h"
#include "engine/web/PageStandIns.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
namespace page = septet_test::page;

// Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
// string.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class WebKeptFilesTest : public testing::Test {
protected:
    void SetUp() override { page::reset(); }
    septet_test::TempFolder folder;
    fs::path file = folder / "scores.sqlite";
    // Built from file, which is built from folder, so these three members must stay declared in
    // this order.
    std::string item = WebKeptFiles::itemName(file);
};

TEST_F(WebKeptFilesTest, AKeptFileComesBackByteForByteInTheNextSession) {
    std::string bytes;
    // Covers every byte value, including NUL and bytes that are not valid UTF-8, which text
    // storage could not carry unencoded.
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    folder.write("scores.sqlite", bytes);
    EXPECT_EQ(WebKeptFiles().keep(file), "");
    EXPECT_EQ(page::item(item), Base64::encode(bytes));

    // The next page starts with an empty data folder.
    fs::remove(file);
    EXPECT_EQ(WebKeptFiles().bringBack(file), "");
    EXPECT_EQ(contents(file), bytes);
}

TEST_F(WebKeptFilesTest, TheFolderSFileWinsOverTheKeptCopy) {
    page::setItem(item, Base64::encode("older"));
    folder.write("scores.sqlite", "newer");
    EXPECT_EQ(WebKeptFiles().bringBack(file), "");
    EXPECT_EQ(contents(file), "newer");
}

TEST_F(WebKeptFilesTest, NothingKeptBringsNothingBack) {
    EXPECT_EQ(WebKeptFiles().bringBack(file), "");
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(WebKeptFilesTest, ADamagedCopyIsSetAsideAndTheFileStartsAfresh) {
    page::setItem(item, "not base64 at all!");
    WebKeptFiles kept;
    EXPECT_EQ(kept.bringBack(file), "the stored copy of " + file.string() + " is damaged; copied it to " + item + ".damaged");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(page::item(item + ".damaged"), "not base64 at all!");
    folder.write("scores.sqlite", "fresh");
    // The same object may store again because the damaged text is already held under the other
    // name.
    EXPECT_EQ(kept.keep(file), "");
    EXPECT_EQ(page::item(item), Base64::encode("fresh"));
}

// A copy that was not brought back is never written over: the next
// session may still read it.
TEST_F(WebKeptFilesTest, ACopyThatWasNotBroughtBackIsNotWrittenOver) {
    struct Case {
        const char* name;
        void (*arrange)(const std::string& item);
        const char* reason;
    };
    const Case cases[] = {
        {"damaged and no room to set it aside",
         [](const std::string& name) {
             page::setItem(name, "%%%%");
             // Room for exactly the item already there, its name plus the four characters of
             // "%%%%", so a second copy cannot fit.
             page::setQuota(static_cast<int>(name.size()) + 4);
         },
         "is damaged and cannot be set aside (QuotaExceededError"},
        {"storage turned off", [](const std::string&) { page::setStorageOff(true); },
         "cannot read the browser's storage for"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page::reset();
        c.arrange(item);
        // One object has to make both calls below, since it remembers that the copy was not
        // brought back.
        WebKeptFiles kept;
        EXPECT_NE(kept.bringBack(file).find(c.reason), std::string::npos);
        EXPECT_FALSE(fs::exists(file));
        // Storage works again and has ample room before keep() runs, so the refusal can come only
        // from the failed bringBack().
        page::setStorageOff(false);
        page::setQuota(1 << 20);
        folder.write("scores.sqlite", "fresh");
        EXPECT_EQ(kept.keep(file), "the stored copy of " + file.string() + " was not brought back and is not written over");
        EXPECT_NE(page::item(item), Base64::encode("fresh"));
        // A file left in the folder would win over the stored copy, and the next case would never
        // reach the storage failure it sets up.
        fs::remove(file);
    }
}

TEST_F(WebKeptFilesTest, AKeepTheBrowserRefusesGivesItsReasonAndLeavesTheOldCopy) {
    page::setItem(item, Base64::encode("before"));
    folder.write("scores.sqlite", std::string(400, 'x'));
    // 400 bytes become 536 Base64 characters (134 groups of 4), well over 300, while the short old
    // copy fits.
    page::setQuota(300);
    const std::string why = WebKeptFiles().keep(file);
    // Finding the text at position 0 makes this a prefix check, which leaves the browser's own
    // wording after the colon open.
    EXPECT_EQ(why.rfind("the browser refused to store " + file.string() + " (QuotaExceededError: ", 0), 0u) << why;
    EXPECT_EQ(page::item(item), Base64::encode("before"));
}

TEST_F(WebKeptFilesTest, AFileTooLargeForTheBrowserIsRefused) {
    // One byte over the limit, 262144 + 1, so the boundary itself is tested and not just a very
    // large file.
    folder.write("scores.sqlite", std::string(WebKeptFiles::largestFile + 1, 'x'));
    EXPECT_EQ(WebKeptFiles().keep(file), file.string() + " has 262145 bytes, more than the 262144 the browser's "
                                                         "storage keeps for a file");
    EXPECT_FALSE(page::hasItem(item));
    EXPECT_EQ(WebKeptFiles().keep(folder / "missing.sqlite"), "cannot read " + (folder / "missing.sqlite").string() +
                                                                 " to store it");
}

}  // namespace
}  // namespace engine
