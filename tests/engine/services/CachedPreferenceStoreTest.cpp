/*
 * Checks when CachedPreferenceStore hands its changes on for writing. NotingStore logs the calls
 * to the write hooks, so the tests can compare their order: a change reaches its record hook at
 * once, and flush() follows directly or, inside a group, when the outermost group ends. Reads are
 * answered from memory and add no call.
 */
#include "engine/services/CachedPreferenceStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Writes nothing: notes what it is handed, in order.
class NotingStore : public CachedPreferenceStore {
public:
    std::vector<std::string> calls;
    bool isSaving() const override { return true; }

protected:
    // An empty optional stands for a deleted key, so setting and deleting share this one hook.
    void recordChange(std::string_view key, std::optional<Value> value) override {
        calls.push_back((value ? "set " : "delete ") + std::string(key));
    }
    void recordDeleteAll() override { calls.emplace_back("delete all"); }
    void flush() override { calls.emplace_back("flush"); }
};

TEST(CachedPreferenceStoreTest, EachChangeOutsideAGroupIsWrittenAtOnceAndReadFromMemory) {
    NotingStore store;
    store.setInt("coins", 5);
    store.setFloat("volume", 0.5f);
    store.setString("lang", "ca");
    store.deleteKey("volume");
    store.deleteAll();
    EXPECT_EQ(store.calls, (std::vector<std::string>{"set coins", "flush", "set volume", "flush", "set lang", "flush",
                                                      "delete volume", "flush", "delete all", "flush"}));
    EXPECT_FALSE(store.hasKey("coins"));
    store.setString("lang", "en");
    EXPECT_EQ(store.getString("lang"), "en");
    EXPECT_EQ(store.getInt("lang", 7), 7) << "read as another type: the default";
}

TEST(CachedPreferenceStoreTest, TheChangesOfAGroupAreWrittenOnceWhenTheOutermostGroupEnds) {
    NotingStore store;
    store.beginGroup();
    store.setInt("words", 2);
    store.beginGroup();
    store.setInt("score", 51);
    // Ends the inner group only. The outer one is still open, so there is no flush yet, though the
    // score already reads back.
    store.endGroup();
    EXPECT_EQ(store.calls, (std::vector<std::string>{"set words", "set score"})) << "nothing written inside the group";
    EXPECT_EQ(store.getInt("score"), 51);
    store.endGroup();
    EXPECT_EQ(store.calls.back(), "flush");
    EXPECT_EQ(store.calls.size(), 3u);
}

}  // namespace
}  // namespace engine
