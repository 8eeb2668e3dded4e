/*
 * Checks floatText and readFloat first apart, against fixed spellings and malformed input, then as
 * a pair that must give back the same float.
 */
#include "app/FloatText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// The forms std::to_chars writes: the fewest digits that read back, fixed
// unless the scientific form is shorter. The web build's own formatting
// must write the same.
TEST(FloatTextTest, WritesTheShortestFormThatReadsBack) {
    // 1e6 is written "1e+06" because that takes five characters against seven, while 123456 stays
    // fixed. 0.001 and "1e-03" are equally long, and the fixed form wins the tie.
    const std::pair<float, std::string> cases[] = {
        {0.5f, "0.5"},           {0.1f, "0.1"},        {1200.0f, "1200"},          {123456.0f, "123456"},
        {16777216.0f, "16777216"}, {1e6f, "1e+06"},    {0.001f, "0.001"},          {1e-4f, "1e-04"},
        {1.5e-5f, "1.5e-05"},    {-2.25f, "-2.25"},    {0.0f, "0"},                {-0.0f, "-0"},
        {3.4028235e38f, "3.4028235e+38"}, {1.0f / 3.0f, "0.33333334"},
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(floatText(value), text) << text;
    }
}

TEST(FloatTextTest, ReadsOnlyTextThatIsWhollyANumber) {
    // A leading plus, outer blanks, hexadecimal and trailing letters are all refused. "1e50" is
    // well formed but beyond the largest float, so it gives no value rather than infinity.
    const std::pair<std::string, std::optional<float>> cases[] = {
        {"0.5", 0.5f},   {"-3", -3.0f},         {"1e+06", 1e6f},      {"1200", 1200.0f},
        {"", std::nullopt},  {"+1", std::nullopt},  {" 1", std::nullopt}, {"1 ", std::nullopt},
        {"0x10", std::nullopt}, {"1.5x", std::nullopt}, {"abc", std::nullopt}, {"1e50", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(readFloat(text), value) << '"' << text << '"';
    }
}

TEST(FloatTextTest, WhatIsWrittenReadsBackAsTheSameFloat) {
    for (float value : {0.7f, 12.345f, 1e-7f, 6.02e23f, 540.25f, -0.015625f, 98765.43f}) {
        const std::optional<float> back = readFloat(floatText(value));
        // Stops the test before an empty optional would be dereferenced.
        ASSERT_TRUE(back.has_value()) << floatText(value);
        EXPECT_EQ(*back, value) << floatText(value);
    }
}

}  // namespace
