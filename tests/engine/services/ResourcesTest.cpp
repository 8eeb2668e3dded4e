/*
 * Checks how asset names become files: first the name rule alone, then a FolderResources over a
 * small asset tree built afresh for each test. Text, picture and sound lookups add an extension to
 * the name, while byte lookups take the file name whole. A lookup that finds nothing, or is
 * refused, gives nullopt. One file lies beside the asset folder, so that the escaping names have
 * something real to hit.
 */
#include "engine/services/Resources.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace engine {
namespace {

TEST(ResourcesTest, SafeRelativeNames) {
    // Dots matter only when a whole path segment is "." or "..", so "a..b", "..." and ".hidden"
    // pass.
    const std::string_view safe[] = {"string", "dics/en", "CA.zip", "a..b", "...", ".hidden", "a/b/c.txt"};
    for (auto name : safe) EXPECT_TRUE(isSafeRelativeName(name)) << name;

    // The last name carries its length because a string_view made from the literal alone would end
    // at the NUL and test plain "a".
    const std::string_view unsafe[] = {"",      "/etc/passwd", "..",   "../secret", "dics/../../x", "a/./b", ".",
                                       "./a",   "a//b",        "a/",   "a\\b",      "..\\x",        "C:\\x",
                                       std::string_view("a\0b", 3)};
    for (auto name : unsafe) EXPECT_FALSE(isSafeRelativeName(name)) << name;
}

class FolderResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        folder.write("assets/string.txt", "tag\ten\nhello\tHello\n");
        folder.write("assets/dics/en.txt", "apple\nbanana\n");
        folder.write("assets/CA.zip", binary);
        folder.write("assets/ic_launcher.png", "png");
        folder.write("assets/click.wav", "wav");
        folder.write("assets/click.opus", "opus");
        folder.write("assets/key.opus", "opus");
        // A folder bearing a text file's name: loadText("folder") meets an entry that exists but
        // is not a file.
        std::filesystem::create_directories(folder / "assets/folder.txt");
        folder.write("secret.txt", "outside the assets");
    }
    septet_test::TempFolder folder;
    // The explicit length keeps the constructor from stopping at the NUL; the CR LF pair would
    // show any text translation.
    const std::string binary = std::string("PK\0\x03\r\n\x1a\xff", 8);
    FolderResources resources{folder / "assets"};
};

TEST_F(FolderResourcesTest, TextByNameWithAndWithoutFolders) {
    EXPECT_EQ(resources.loadText("string"), "tag\ten\nhello\tHello\n");
    EXPECT_EQ(resources.loadText("dics/en"), "apple\nbanana\n");
    EXPECT_EQ(resources.loadText("dics/fr"), std::nullopt);
    EXPECT_EQ(resources.loadText("string.txt"), std::nullopt);  // the extension is added
    EXPECT_EQ(resources.loadText("folder"), std::nullopt);      // a folder is no text
}

TEST_F(FolderResourcesTest, BytesByFileNameAreExact) {
    EXPECT_EQ(resources.loadBytes("CA.zip"), binary);
    EXPECT_EQ(resources.loadBytes("CA"), std::nullopt);
    EXPECT_EQ(resources.loadBytes("dics/en.txt"), "apple\nbanana\n");
}

TEST_F(FolderResourcesTest, PictureAndSoundPaths) {
    EXPECT_EQ(resources.picturePath("ic_launcher"), folder / "assets/ic_launcher.png");
    // Both click.wav and click.opus exist, and the wave is preferred.
    EXPECT_EQ(resources.soundPath("click"), folder / "assets/click.wav");
    EXPECT_EQ(resources.soundPath("key"), folder / "assets/key.opus");  // no wave: the compressed sound
    EXPECT_EQ(resources.soundPath("ic_launcher"), std::nullopt);
    EXPECT_EQ(resources.picturePath("click"), std::nullopt);
}

// The file outside the asset folder exists; no name reaches it.
TEST_F(FolderResourcesTest, NamesLeavingTheFolderAreRefused) {
    EXPECT_EQ(resources.loadText("../secret"), std::nullopt);
    EXPECT_EQ(resources.loadText("dics/../../secret"), std::nullopt);
    EXPECT_EQ(resources.loadBytes("../secret.txt"), std::nullopt);
    // Joining an absolute path onto a folder with operator/ replaces the folder, so a check for
    // ".." alone would let this one through.
    EXPECT_EQ(resources.loadBytes((folder / "secret.txt").string()), std::nullopt);
    EXPECT_EQ(resources.locate("../secret.txt"), std::nullopt);
}

}  // namespace
}  // namespace engine
