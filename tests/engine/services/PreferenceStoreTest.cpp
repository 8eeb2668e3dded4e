// The behaviour every preference store shares, run on each of them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "TempFolder.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/SqlitePreferenceStore.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/PageStandIns.h"
#include "engine/web/WebPreferenceStore.h"
#endif

namespace engine {
namespace {

// The makers let one set of tests run on different stores: the fixture default-constructs a maker
// and calls make() once per test. What a store needs around it, such as a folder, lives in the
// maker.
struct MemoryStoreMaker {
    std::unique_ptr<PreferenceStore> make() { return std::make_unique<MemoryPreferenceStore>(); }
};

struct SqliteStoreMaker {
    // Held by the maker and not by make(), because the database file has to exist for as long as
    // the store is in use.
    septet_test::TempFolder folder;
    std::unique_ptr<PreferenceStore> make() {
        auto store = std::make_unique<SqlitePreferenceStore>(folder / "prefs.db");
        // Makes sure the shared tests run on a store that reports itself as persistent.
        EXPECT_TRUE(store->isPersistent());
        return store;
    }
};

// Gives each test a fresh store of the type under test, seen only through the common interface.
template <class Maker>
class PreferenceStoreTest : public testing::Test {
protected:
    Maker maker;
    // Must come after maker, which it is built from. Destruction runs the other way round, so the
    // store is gone before the maker removes its folder.
    std::unique_ptr<PreferenceStore> subject = maker.make();
};

#ifdef __EMSCRIPTEN__
// The browser's store, on the page that page-stand-ins.js puts around the
// web build's tests.
struct WebStoreMaker {
    // The reset runs when the maker is constructed, before the store is made, so entries from an
    // earlier test are not seen.
    WebStoreMaker() { septet_test::page::reset(); }
    std::unique_ptr<PreferenceStore> make() { return std::make_unique<WebPreferenceStore>(); }
};
using Stores = testing::Types<MemoryStoreMaker, SqliteStoreMaker, WebStoreMaker>;
#else
using Stores = testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
#endif
// Every TYPED_TEST below runs once for each maker in the list, so a new store needs only a maker
// and an entry there.
TYPED_TEST_SUITE(PreferenceStoreTest, Stores);

TYPED_TEST(PreferenceStoreTest, MissingKeyGivesTheCallersDefault) {
    // The explicit this-> is needed because the base class depends on the template parameter, and
    // a bare name would not be looked up in it.
    auto& store = *this->subject;
    EXPECT_FALSE(store.hasKey("coins"));
    EXPECT_EQ(store.getInt("coins"), 0);
    EXPECT_EQ(store.getInt("coins", 250), 250);
    EXPECT_EQ(store.getFloat("volume", 0.75f), 0.75f);
    EXPECT_EQ(store.getString("language"), "");
    EXPECT_EQ(store.getString("language", "en"), "en");
}

TYPED_TEST(PreferenceStoreTest, ValuesReadBackAndLaterSetsReplaceThem) {
    auto& store = *this->subject;
    store.setInt("coins", 120);
    store.setFloat("volume", 0.3f);
    store.setString("language", "pt");
    EXPECT_EQ(store.getInt("coins"), 120);
    EXPECT_EQ(store.getFloat("volume"), 0.3f);
    EXPECT_EQ(store.getString("language"), "pt");

    store.setInt("coins", -7);
    store.setString("language", "");
    // The default differs from the stored value, so a lost key would give 1 and not pass
    // unnoticed.
    EXPECT_EQ(store.getInt("coins", 1), -7);
    // An empty string is a value, not a missing key.
    EXPECT_TRUE(store.hasKey("language"));
    EXPECT_EQ(store.getString("language", "en"), "");
}

TYPED_TEST(PreferenceStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
    auto& store = *this->subject;
    store.setInt("int", 5);
    store.setFloat("float", 5.0f);
    store.setString("string", "5");

    // Stores do not convert between types: the int 5 is not read as 5.0, nor the text "5" as 5. A
    // key of another type acts like a missing one and gives the caller's default.
    EXPECT_EQ(store.getFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.getString("int", "none"), "none");
    EXPECT_EQ(store.getInt("float", -1), -1);
    EXPECT_EQ(store.getString("float", "none"), "none");
    EXPECT_EQ(store.getInt("string", -1), -1);
    EXPECT_EQ(store.getFloat("string", -1.0f), -1.0f);

    // Setting another type changes the key's type.
    store.setString("int", "now text");
    EXPECT_EQ(store.getInt("int", -1), -1);
    EXPECT_EQ(store.getString("int"), "now text");
}

TYPED_TEST(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
    auto& store = *this->subject;
    store.setInt("a", 1);
    store.setString("b", "two");
    store.setFloat("c", 3.0f);

    store.deleteKey("a");
    // Deleting a key that does not exist is allowed and leaves the others alone.
    store.deleteKey("never set");
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_EQ(store.getInt("a", 9), 9);
    EXPECT_TRUE(store.hasKey("b"));

    store.deleteAll();
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_FALSE(store.hasKey("c"));
    store.setInt("a", 4);  // still usable afterwards
    EXPECT_EQ(store.getInt("a"), 4);
}

TYPED_TEST(PreferenceStoreTest, ExtremeValuesReadBackExactly) {
    auto& store = *this->subject;
    // Values that a detour through short decimal text or a narrower range would damage: 0.1 has no
    // exact binary form, and the smallest denormal would easily become 0.
    const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity()};
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        std::string key = "f" + std::to_string(i);
        store.setFloat(key, floats[i]);
        // The default 1.0 is not among the values, so a key that failed to store cannot look
        // right.
        float back = store.getFloat(key, 1.0f);
        EXPECT_EQ(back, floats[i]) << key;
        // -0.0 == 0.0 is true, so the comparison above would miss a lost sign.
        EXPECT_EQ(std::signbit(back), std::signbit(floats[i])) << key;
    }
    store.setInt("min", std::numeric_limits<int>::min());
    store.setInt("max", std::numeric_limits<int>::max());
    EXPECT_EQ(store.getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.getInt("max"), std::numeric_limits<int>::max());

    // The length 3 keeps the NUL and the "b". A store that treats the value as a C string would
    // give back just "a".
    const std::string withNul("a\0b", 3);
    store.setString("nul", withNul);
    EXPECT_EQ(store.getString("nul"), withNul);
}

}  // namespace
}  // namespace engine
