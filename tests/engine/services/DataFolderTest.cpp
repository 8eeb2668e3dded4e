/*
 * Checks file access by relative name under one root folder, and the choice of that root from the
 * environment. Reads, writes and removals run in a temporary folder, with the root one level below
 * it so that a write escaping upwards would be noticed. Names that are not accepted give no path,
 * and reads report failure as an empty optional, which keeps a missing file apart from an empty
 * one.
 */
#include "engine/services/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public testing::Test {
protected:
    septet_test::TempFolder temp;
    // Must stay below temp: members are initialised in order of declaration, and this one takes
    // its path from temp.
    DataFolder data{temp / "data"};
};

TEST_F(DataFolderTest, PathOfKeepsNamesInsideTheFolder) {
    EXPECT_EQ(data.pathOf("prefs.db"), temp / "data/prefs.db");
    EXPECT_EQ(data.pathOf("dics/en.txt"), temp / "data/dics/en.txt");
    // A name may not be empty, absolute, hold a backslash or climb out. "dics/../../x" starts
    // inside, but its second ".." leaves the root.
    for (std::string_view name : {"", "..", "../prefs.db", "/etc/passwd", "dics/../../x", "a\\b"}) {
        EXPECT_EQ(data.pathOf(name), std::nullopt) << name;
    }
}

TEST_F(DataFolderTest, WriteThenReadCreatesFoldersAndKeepsBytes) {
    // The length is given because the text holds a NUL; without it the string would end after
    // "zip".
    const std::string bytes("zip\0\r\n\xff", 7);
    ASSERT_TRUE(data.write("dics/ca/words.zip", bytes));
    EXPECT_TRUE(data.exists("dics/ca/words.zip"));
    EXPECT_EQ(data.read("dics/ca/words.zip"), bytes);

    // The new content is shorter than the old, so bytes left over from the first write would show
    // up in the read.
    ASSERT_TRUE(data.write("dics/ca/words.zip", "short"));
    EXPECT_EQ(data.read("dics/ca/words.zip"), "short");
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
    // The failed write below "plain" must leave the file itself as it was.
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
        // Copied into a string at once, because the setenv or unsetenv below may invalidate the
        // pointer from getenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolderRootTest, DefaultRootFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        fs::path expected;
    };
    // A data home counts only if it is an absolute path; a relative or empty one is treated as
    // unset and the home folder is used. With no home, or an empty one, the root falls back to
    // /tmp.
    const Case cases[] = {
        {"/xdg/data", "/home/ana", "/xdg/data/septet"},
        {"relative/data", "/home/ana", "/home/ana/.local/share/septet"},
        {"", "/home/ana", "/home/ana/.local/share/septet"},
        {std::nullopt, "/home/ana", "/home/ana/.local/share/septet"},
        {std::nullopt, std::nullopt, "/tmp/septet"},
        {std::nullopt, "", "/tmp/septet"},
    };
    for (const auto& c : cases) {
        // Both guards end with the loop body, so a row starts from the real environment and not
        // from the values of the row before.
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataFolder::defaultRoot("septet"), c.expected)
            << "XDG_DATA_HOME=" << c.dataHome.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
    }
}

}  // namespace
}  // namespace engine
