#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/DataFolder.h"
#include "game/BDD/DictionaryFixture.h"
#include "game/BDD/ZipEntryUnpacker.h"

namespace {

class ZipEntryUnpackerTest : public DictionaryFixture {
protected:
    // 300 KB that do not repeat, so the archive is large too.
    static std::string entryBytes() {
        std::string bytes(300u << 10, '\0');
        unsigned state = 12345;
        for (char& byte : bytes) {
            state = state * 1103515245u + 12345u;
            byte = static_cast<char>(state >> 16);
        }
        return bytes;
    }
    std::vector<std::string> dataFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data())) names.push_back(entry.path().filename());
        return names;
    }
};

// A zero budget unpacks one block a step: the entry comes in over several
// steps, and its name appears only once every byte is in.
TEST_F(ZipEntryUnpackerTest, UnpacksInSlicesAndNamesTheFileOnlyWhenComplete) {
    const std::string bytes = entryBytes();
    makeArchive("ES.zip", {{"ES.rar", bytes}});
    const engine::DataFolder folder(data());
    auto unpacker = ZipEntryUnpacker::fromBytes(readFile(assets() / "ES.zip"), "ES.zip", "ES.rar", folder, 1u << 20);
    EXPECT_EQ(unpacker->size(), bytes.size());

    int steps = 0;
    while (!unpacker->step(std::chrono::nanoseconds(0))) {
        ++steps;
        EXPECT_FALSE(folder.exists("ES.rar")) << "after step " << steps;
        EXPECT_GT(unpacker->written(), 0u);
        EXPECT_LE(unpacker->written(), bytes.size());
    }
    EXPECT_GE(steps, 3);
    ASSERT_TRUE(unpacker->result().ok()) << unpacker->result().error;
    EXPECT_TRUE(unpacker->result().written);
    EXPECT_EQ(readFile(data() / "ES.rar"), bytes);
    EXPECT_EQ(dataFiles(), std::vector<std::string>{"ES.rar"});
}

// Dropped halfway (the page closed, the context gone), it leaves nothing.
TEST_F(ZipEntryUnpackerTest, ADroppedUnpackingLeavesNoFile) {
    makeArchive("ES.zip", {{"ES.rar", entryBytes()}});
    const engine::DataFolder folder(data());
    auto unpacker = ZipEntryUnpacker::fromFile(assets() / "ES.zip", "ES.rar", folder, 1u << 20);
    ASSERT_FALSE(unpacker->step(std::chrono::nanoseconds(0)));
    EXPECT_FALSE(dataFiles().empty());
    unpacker.reset();
    EXPECT_TRUE(dataFiles().empty());
}

// The limit holds across slices, whatever the archive says of the size.
TEST_F(ZipEntryUnpackerTest, ALargerEntryFailsCleanly) {
    makeArchive("ES.zip", {{"ES.rar", entryBytes()}});
    const engine::DataFolder folder(data());
    auto unpacker = ZipEntryUnpacker::fromFile(assets() / "ES.zip", "ES.rar", folder, 100u << 10);
    EXPECT_TRUE(unpacker->step(std::chrono::hours(1)));
    EXPECT_FALSE(unpacker->result().ok());
    EXPECT_NE(unpacker->result().error.find("more than 102400"), std::string::npos) << unpacker->result().error;
    EXPECT_TRUE(dataFiles().empty());
}

}  // namespace
