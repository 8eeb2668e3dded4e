/*
 * Checks the text form of a preference store by writing stores out and reading texts back. A
 * header line comes first, then one line per value with its kind, key and value separated by tabs.
 * Reading returns the values it could take together with a list of faults, so damage is reported
 * instead of thrown: a wrong header loses everything, a wrong line only itself.
 */
#include "engine/services/PreferenceText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(PreferenceTextTest, EveryValueReadsBackWithItsType) {
    MemoryPreferenceStore values;
    values.setInt("lowest", std::numeric_limits<int>::min());
    values.setInt("highest", std::numeric_limits<int>::max());
    values.setFloat("volume", 0.1f);
    values.setFloat("tiny", std::numeric_limits<float>::denorm_min());
    values.setFloat("huge", -std::numeric_limits<float>::infinity());
    values.setFloat("negative zero", -0.0f);
    // A NaN is unequal even to itself, so it is checked with isnan further down.
    values.setFloat("broken", std::numeric_limits<float>::quiet_NaN());
    values.setString("player", "Zoë 🦉");
    // Tab and newline are also the separators of the format, so they need escaping. The backslash
    // needs it too: left as it is, the "\x41" in this value would be read back as "A".
    values.setString("lines", "a\tb\nc\\x41\r");
    values.setString("not utf-8", std::string("\xff\xfe\x80", 3));
    values.setString("empty", "");
    values.setString("looks like an int", "5");
    // The 16 counts the NUL at the end, which belongs to the key; keys are escaped just like
    // values.
    values.setString(std::string("key\twith\nbreaks\0", 16), "v");

    const std::string text = PreferenceText::write(values);
    // The written text is plain ASCII with tab and newline as its only control characters, even
    // for the owl and the invalid UTF-8 above. The bytes are taken as unsigned so that those from
    // 0x80 up do not turn negative.
    for (unsigned char c : text) EXPECT_TRUE(c == '\n' || c == '\t' || (c >= 0x20 && c < 0x7f)) << int(c);

    const PreferenceText::Read back = PreferenceText::read(text);
    EXPECT_TRUE(back.faults.empty());
    EXPECT_EQ(back.values.getInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(back.values.getInt("highest"), std::numeric_limits<int>::max());
    EXPECT_EQ(back.values.getFloat("volume"), 0.1f);
    EXPECT_EQ(back.values.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(back.values.getFloat("huge"), -std::numeric_limits<float>::infinity());
    // The default is positive, so a missing key would fail here as well.
    EXPECT_TRUE(std::signbit(back.values.getFloat("negative zero", 1.0f)));
    EXPECT_TRUE(std::isnan(back.values.getFloat("broken")));
    EXPECT_EQ(back.values.getString("player"), "Zoë 🦉");
    EXPECT_EQ(back.values.getString("lines"), "a\tb\nc\\x41\r");
    EXPECT_EQ(back.values.getString("not utf-8"), std::string("\xff\xfe\x80", 3));
    EXPECT_TRUE(back.values.hasKey("empty"));
    // The kind is stored with the value, so text made of digits stays a string and an int read
    // gives the default.
    EXPECT_EQ(back.values.getInt("looks like an int", -1), -1);
    EXPECT_EQ(back.values.getString(std::string("key\twith\nbreaks\0", 16)), "v");
}

TEST(PreferenceTextTest, AnEmptyStoreIsTheHeaderAlone) {
    EXPECT_EQ(PreferenceText::write(MemoryPreferenceStore()), "septet-prefs 1\n");
    const auto back = PreferenceText::read("septet-prefs 1\n");
    EXPECT_TRUE(back.faults.empty());
    EXPECT_FALSE(back.values.hasKey(""));
}

TEST(PreferenceTextTest, TextOfAnotherFormGivesNoValuesAndOneFault) {
    // The header must match exactly: another number after the name or capital letters are refused,
    // even when the lines below could be read.
    for (const char* text : {"", "{\"coins\": 3}", "septet-prefs 2\ni\tcoins\t3\n", "SEPTET-PREFS 1\n"}) {
        const auto back = PreferenceText::read(text);
        // Stops the test here if there is no fault, since the next line reads the first one.
        ASSERT_EQ(back.faults.size(), 1u) << text;
        EXPECT_NE(back.faults[0].find("does not start with"), std::string::npos);
        EXPECT_FALSE(back.values.hasKey("coins"));
    }
}

TEST(PreferenceTextTest, ADamagedLineIsSkippedAndTheOthersKept) {
    struct Case {
        const char* line;
        const char* why;
    };
    // Each line breaks one rule. 99999999999 is well formed but above the largest int, 2147483647,
    // and is refused rather than cut down; "\n" written as an escape is refused because the
    // hexadecimal form is expected.
    const Case cases[] = {
        {"i\tcoins", "no value field"},
        {"", "empty line"},
        {"x\tcoins\t3", "unknown kind"},
        {"i\tcoins\t3.5", "not an int"},
        {"i\tcoins\t99999999999", "past the range of an int"},
        {"i\tcoins\t", "empty int"},
        {"f\tcoins\tfast", "not a float"},
        {"f\tcoins\t-nan", "a NaN of another spelling"},
        {"s\tco\\xZZins\tv", "a bad escape"},
        {"s\tcoins\tv\\x4", "an escape cut short"},
        {"s\tcoins\tv\\n", "an escape of another form"},
        {"s\tcoins\tZo\xc3\xab", "a raw byte past ASCII"},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("septet-prefs 1\ni\tbefore\t1\n") + c.line + "\ns\tafter\t2\n";
        const auto back = PreferenceText::read(text);
        ASSERT_EQ(back.faults.size(), 1u) << c.why;
        EXPECT_NE(back.faults[0].find("line 3"), std::string::npos) << back.faults[0];
        EXPECT_FALSE(back.values.hasKey("coins")) << c.why;
        EXPECT_EQ(back.values.getInt("before"), 1) << c.why;
        EXPECT_EQ(back.values.getString("after"), "2") << c.why;
    }
}

}  // namespace
}  // namespace engine
