/*
 * Checks that preferences live as one text item in the page's storage and survive reopening, a
 * full quota, blocked storage and damaged text. Outside a group a change rewrites the item before
 * the setter returns; inside nested groups the write waits for the outermost end. Reads come from
 * memory, so they keep working when writes fail. If the existing item could neither be read nor
 * set aside, the store goes on in memory and leaves that item alone.
 */
#include "engine/web/WebPreferenceStore.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Context.h"
#include "engine/services/PreferenceGroup.h"
#include "engine/web/PageStandIns.h"
#include "support/MemoryLog.h"

namespace engine {
namespace {

namespace page = septet_test::page;

class WebPreferenceStoreTest : public testing::Test {
protected:
    void SetUp() override { page::reset(); }
    ScopedContext scope;
    // Set up from scope, so it must be declared after it, and before a test opens a store whose
    // messages it wants to count.
    MemoryLogSink& log = septet_test::installMemoryLog(*scope);
};

TEST_F(WebPreferenceStoreTest, EachChangeIsStoredBeforeTheSetterReturns) {
    {
        WebPreferenceStore store;
        EXPECT_TRUE(store.isSaving());
        store.setInt("coins", 120);
        EXPECT_EQ(page::writes(), 1);
        store.setFloat("volume", 0.3f);
        store.setString("player", "Zoë");
        store.setInt("gone", 1);
        store.deleteKey("gone");
        // Five changes, five writes: deleting a key counts like setting one. Checking inside the
        // block shows that saving does not wait for the destructor.
        EXPECT_EQ(page::writes(), 5);
    }
    // Lines are ordered by key, not by the order of the calls. Bytes beyond ASCII are escaped, and
    // the float has nine significant digits, enough for 0.3f to read back exactly.
    EXPECT_EQ(page::item("septet.prefs"), "septet-prefs 1\ni\tcoins\t120\ns\tplayer\tZo\\xc3\\xab\nf\tvolume\t0.300000012\n");
    WebPreferenceStore reopened;
    EXPECT_EQ(reopened.getInt("coins"), 120);
    EXPECT_EQ(reopened.getFloat("volume"), 0.3f);
    EXPECT_EQ(reopened.getString("player"), "Zoë");
    EXPECT_FALSE(reopened.hasKey("gone"));
    EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(WebPreferenceStoreTest, AGroupIsOneWriteAtItsOutermostEnd) {
    WebPreferenceStore store;
    {
        PreferenceGroup outer(store);
        store.setString("word", "CASA");
        {
            PreferenceGroup inner(store);
            store.setInt("points", 7);
        }
        // The inner group has ended but the outer one is still open, so nothing may have reached
        // storage yet.
        EXPECT_EQ(page::writes(), 0);
        EXPECT_FALSE(page::hasItem("septet.prefs"));
    }
    EXPECT_EQ(page::writes(), 1);
    WebPreferenceStore reopened;
    EXPECT_EQ(reopened.getString("word"), "CASA");
    EXPECT_EQ(reopened.getInt("points"), 7);
}

TEST_F(WebPreferenceStoreTest, AGroupThatDoesNotFitLeavesStorageAsItWas) {
    WebPreferenceStore store;
    store.setString("word", "CASA");
    const std::string before = page::item("septet.prefs");
    // "PORTA" alone would fit in the 40 spare characters, but the 100-character note does not.
    // Finding the old item afterwards therefore shows that no part of the group was written.
    page::setQuota(static_cast<int>(before.size()) + 40);
    {
        PreferenceGroup group(store);
        store.setString("word", "PORTA");
        store.setString("notes", std::string(100, 'n'));
    }
    EXPECT_EQ(page::item("septet.prefs"), before);
    EXPECT_FALSE(store.isSaving());
    EXPECT_EQ(store.getString("word"), "PORTA");
}

TEST_F(WebPreferenceStoreTest, AFullQuotaKeepsChangesInMemoryUntilAWriteSucceeds) {
    WebPreferenceStore store;
    store.setInt("coins", 1);
    // Even coins alone is refused now: the 25-character text and the 12-character item name make
    // 37, over 30.
    page::setQuota(30);
    store.setString("notes", std::string(100, 'n'));
    store.setInt("coins", 2);
    EXPECT_FALSE(store.isSaving());
    EXPECT_EQ(store.getInt("coins"), 2);
    EXPECT_EQ(store.getString("notes"), std::string(100, 'n'));
    // One message for the same refusal, however many changes it refuses.
    EXPECT_EQ(log.count("QuotaExceededError"), 1u);
    EXPECT_EQ(log.count("kept in memory, trying again at the next change"), 1u);

    page::setQuota(1000);
    // A write holds the whole store, so this success also saves the notes that were refused
    // earlier.
    store.setInt("coins", 3);
    EXPECT_TRUE(store.isSaving());
    EXPECT_EQ(log.count("every change is saved again"), 1u);
    WebPreferenceStore reopened;
    EXPECT_EQ(reopened.getInt("coins"), 3);
    EXPECT_EQ(reopened.getString("notes"), std::string(100, 'n'));
}

TEST_F(WebPreferenceStoreTest, StorageTurnedOffPlaysOnInMemoryAndWritesNothing) {
    page::setItem("septet.prefs", "septet-prefs 1\ni\tcoins\t9\n");
    page::setStorageOff(true);
    WebPreferenceStore store;
    EXPECT_FALSE(store.isSaving());
    EXPECT_EQ(log.count("cannot read the browser's storage (SecurityError"), 1u);
    store.setInt("coins", 4);
    EXPECT_EQ(store.getInt("coins"), 4);

    // Storage that comes back later is not written over: what it holds was
    // never read.
    page::setStorageOff(false);
    // The block lasts for the life of this store, even though storage would accept a write by now.
    store.setInt("coins", 5);
    EXPECT_EQ(page::item("septet.prefs"), "septet-prefs 1\ni\tcoins\t9\n");
    EXPECT_FALSE(store.isSaving());
}

TEST_F(WebPreferenceStoreTest, ADamagedItemIsSetAsideAndItsGoodValuesKept) {
    const std::string damaged = "septet-prefs 1\ni\tcoins\t12\ni\tlevel\tmany\ns\tword\tCASA\n";
    page::setItem("septet.prefs", damaged);
    WebPreferenceStore store;
    EXPECT_TRUE(store.isSaving());
    EXPECT_EQ(store.getInt("coins"), 12);
    EXPECT_EQ(store.getString("word"), "CASA");
    EXPECT_FALSE(store.hasKey("level"));
    // The whole original text is copied, not just the bad line, so nothing is lost when the next
    // change rewrites the item.
    EXPECT_EQ(page::item("septet.prefs.damaged"), damaged);
    EXPECT_EQ(log.count("is damaged (line 3 holds no value: \"i\\x09level\\x09many\"); copied it to septet.prefs.damaged"), 1u)
        << (log.entries().empty() ? "" : log.entries()[0].message);
    store.setInt("coins", 13);
    EXPECT_EQ(page::item("septet.prefs"), "septet-prefs 1\ni\tcoins\t13\ns\tword\tCASA\n");
}

TEST_F(WebPreferenceStoreTest, AnItemOfAnotherFormIsSetAsideAndTheStoreStartsEmpty) {
    // Without the header line nothing is parsed, so coins stays unknown although the text mentions
    // it.
    page::setItem("septet.prefs", "{\"coins\": 12}");
    WebPreferenceStore store;
    EXPECT_FALSE(store.hasKey("coins"));
    EXPECT_EQ(page::item("septet.prefs.damaged"), "{\"coins\": 12}");
    EXPECT_EQ(log.count("does not start with \"septet-prefs 1\""), 1u);
}

TEST_F(WebPreferenceStoreTest, ADamagedItemThatCannotBeSetAsideIsNeverWrittenOver) {
    page::setItem("septet.prefs", "septet-prefs 1\ni\tcoins\t12\nbroken\n");
    // The item takes 45 characters, 33 of text and 12 of name, so 5 are left and the copy cannot
    // be made.
    page::setQuota(50);
    WebPreferenceStore store;
    EXPECT_EQ(store.getInt("coins"), 12);
    EXPECT_FALSE(store.isSaving());
    EXPECT_EQ(log.count("cannot be set aside (QuotaExceededError"), 1u);
    // More room later does not lift the block: the new value stays in memory and the damaged text
    // remains the only stored copy.
    page::setQuota(1000);
    store.setInt("coins", 13);
    EXPECT_EQ(page::item("septet.prefs"), "septet-prefs 1\ni\tcoins\t12\nbroken\n");
}

TEST_F(WebPreferenceStoreTest, DeleteAllEmptiesStorageInOneWrite) {
    WebPreferenceStore store;
    store.setInt("coins", 1);
    store.setString("word", "CASA");
    store.deleteAll();
    // The item stays behind with its header alone, which the next store reads as a valid, empty
    // set.
    EXPECT_EQ(page::item("septet.prefs"), "septet-prefs 1\n");
    EXPECT_FALSE(WebPreferenceStore().hasKey("coins"));
}

}  // namespace
}  // namespace engine
