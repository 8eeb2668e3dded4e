/*
 * Checks DataFolder on a real temporary folder: which names it accepts as paths below its root,
 * how files are written, read and removed, and how the root is chosen and prepared. Refused names
 * and missing files give an empty optional or false, while prepare() returns a message that is
 * empty when it has no complaint. ScopedEnv changes the environment that the choice of root
 * depends on.
 */
#include "engine/services/DataFolder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <stdlib.h>

#include <fstream>
#include <optional>

#include "TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public testing::Test {
protected:
    septet_test::TempFolder temp;
    DataFolder data{temp / "data"};
};

TEST_F(DataFolderTest, PathOfKeepsNamesInsideTheFolder) {
    EXPECT_EQ(data.pathOf("prefs.db"), temp / "data/prefs.db");
    EXPECT_EQ(data.pathOf("dics/en.txt"), temp / "data/dics/en.txt");
    for (std::string_view name : {"", "..", "../prefs.db", "/etc/passwd", "dics/../../x", "a\\b"}) {
        EXPECT_EQ(data.pathOf(name), std::nullopt) << name;
    }
}

TEST_F(DataFolderTest, WriteThenReadCreatesFoldersAndKeepsBytes) {
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // three letters, the zero, \r, \n and \xff make 7.
    const std::string bytes("zip\0\r\n\xff", 7);
    ASSERT_TRUE(data.write("dics/ca/words.zip", bytes));
    EXPECT_TRUE(data.exists("dics/ca/words.zip"));
    EXPECT_EQ(data.read("dics/ca/words.zip"), bytes);

    // Five bytes over seven: a write replaces the whole file, so no tail of the longer content may
    // remain.
    ASSERT_TRUE(data.write("dics/ca/words.zip", "short"));
    EXPECT_EQ(data.read("dics/ca/words.zip"), "short");
    // An empty file still counts as a file: it reads back as empty text, not as the nullopt of a
    // missing one.
    ASSERT_TRUE(data.write("empty", ""));
    EXPECT_EQ(data.read("empty"), "");

    // Nothing but the written file is left beside it.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(temp / "data/dics/ca")) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"words.zip"});
}

TEST_F(DataFolderTest, RefusedAndImpossibleWrites) {
    EXPECT_FALSE(data.write("../outside.txt", "x"));
    EXPECT_FALSE(fs::exists(temp / "outside.txt"));

    ASSERT_TRUE(data.write("plain", "x"));
    EXPECT_FALSE(data.write("plain/inside.txt", "y"));  // its folder is a file
    EXPECT_EQ(data.read("plain"), "x");
}

TEST_F(DataFolderTest, ReadAndRemoveOfMissingThings) {
    EXPECT_EQ(data.read("missing"), std::nullopt);
    EXPECT_FALSE(data.exists("missing"));
    EXPECT_FALSE(data.remove("missing"));
    EXPECT_EQ(data.read(".."), std::nullopt);

    ASSERT_TRUE(data.write("dics/en.txt", "words"));
    EXPECT_EQ(data.read("dics"), std::nullopt);  // a folder is not read as a file

    EXPECT_TRUE(data.remove("dics/en.txt"));
    EXPECT_FALSE(data.exists("dics/en.txt"));
    EXPECT_EQ(data.read("dics/en.txt"), std::nullopt);
}

// Sets or clears an environment variable for one test and puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string, because the pointer from getenv may no longer be good once the
        // variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // An empty old_ means the variable was not set at all, which is not the same as set to
        // empty text, so it is removed again.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(DataFolderTest, PrepareMakesAPrivateFolderAndRefusesOneOthersCanWrite) {
    EXPECT_EQ(DataFolder::prepare(temp / "a" / "septet"), "");
    struct stat info {};
    ASSERT_EQ(::stat((temp / "a" / "septet").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    fs::create_directory(temp / "open");
    // Set after the creation, since the umask would take bits off a new folder's mode.
    fs::permissions(temp / "open", fs::perms::all);
    EXPECT_NE(DataFolder::prepare(temp / "open").find("may be written by every user"), std::string::npos);
    std::ofstream(temp / "file") << "x";
    EXPECT_NE(DataFolder::prepare(temp / "file").find("is not a folder"), std::string::npos);
    fs::create_directory(temp / "theirs");
    // Giving a folder to another user normally needs root, so without that right this check is
    // passed over.
    if (::chown((temp / "theirs").c_str(), 54321, 54321) == 0) {
        EXPECT_NE(DataFolder::prepare(temp / "theirs").find("belongs to another user"), std::string::npos);
    }
    // A folder that cannot be made is left to the stores to report.
    EXPECT_EQ(DataFolder::prepare(temp / "file" / "below"), "");
}

TEST(DataFolderRootTest, DefaultRootFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        fs::path expected;
    };
    // Without HOME the user's own home, from the password database; never
    // a shared folder.
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_NE(user, nullptr);
    // Copied into a path at once, since getpwuid returns a static record that a later call may
    // overwrite.
    const fs::path own = fs::path(user->pw_dir) / ".local" / "share" / "septet";
    const Case cases[] = {
        {"/xdg/data", "/home/ana", "/xdg/data/septet"},
        {"relative/data", "/home/ana", "/home/ana/.local/share/septet"},
        {"", "/home/ana", "/home/ana/.local/share/septet"},
        {std::nullopt, "/home/ana", "/home/ana/.local/share/septet"},
        {std::nullopt, std::nullopt, own},
        {std::nullopt, "", own},
        {"relative", "relative", own},
    };
    for (const auto& c : cases) {
        // Both objects end with each pass of the loop, so the next case starts from the
        // environment as it was.
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataFolder::defaultRoot("septet").value_or("(none)"), c.expected)
            << "XDG_DATA_HOME=" << c.dataHome.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
    }
}

}  // namespace
}  // namespace engine
