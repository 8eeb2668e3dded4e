/*
 * Checks the seeded random source: that draws repeat for a seed, stay within their range and are
 * spread evenly. Integer ranges leave out the upper end, while float ranges include both. The
 * seeds are fixed, so the statistical checks give the same result on each run and do not fail by
 * chance.
 */
#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {
namespace {

// Takes the source by reference, so the draws advance the caller's sequence and a second call
// continues it.
std::vector<int> draws(RandomSource& random, int count, int min, int max) {
    std::vector<int> result;
    for (int i = 0; i < count; ++i) result.push_back(random.range(min, max));
    return result;
}

TEST(RandomTest, SameSeedSameDrawsOtherSeedOtherDraws) {
    RandomSource a(42);
    RandomSource b(42);
    RandomSource c(43);
    auto first = draws(a, 20, 0, 1000);
    EXPECT_EQ(first, draws(b, 20, 0, 1000));
    EXPECT_NE(first, draws(c, 20, 0, 1000));
    // Both have made 20 draws by now, so they must still be in step, also for floats.
    EXPECT_EQ(a.value(), b.value());
}

// Seeded draws are made without the standard distributions, so they are the
// same with every standard library; seeded tests elsewhere rely on that.
TEST(RandomTest, SeededDrawsAreFixed) {
    RandomSource random(7);
    // A change to how draws are made shows up here first.
    EXPECT_EQ(draws(random, 8, 0, 100), (std::vector<int>{15, 50, 78, 46, 21, 28, 9, 18}));
}

TEST(RandomTest, IntegerRangeStaysInRangeAndCoversIt) {
    struct Case {
        int min, max;
    };
    // The last two ranges are wider than an int can count: from -2000000000 to 2000000000 is
    // 4000000000.
    const Case cases[] = {{0, 1}, {-3, 3}, {0, 7}, {-2000000000, 2000000000},
                          {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}};
    RandomSource random(1);
    for (const auto& c : cases) {
        std::vector<int> seen;
        for (int value : draws(random, 2000, c.min, c.max)) {
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.push_back(value);
        }
        // Widened before subtracting, which would overflow for the widest row. Only ranges of up
        // to 7 values are small enough to expect each value among 2000 draws.
        if (static_cast<long long>(c.max) - c.min <= 7) {
            for (int v = c.min; v < c.max; ++v) EXPECT_NE(std::count(seen.begin(), seen.end(), v), 0) << v;
        }
    }
}

TEST(RandomTest, EmptyIntegerRangeGivesItsMinimum) {
    RandomSource random(1);
    EXPECT_EQ(random.range(5, 5), 5);
    // A reversed range counts as empty too and gives its first argument, 7, not the smaller one.
    EXPECT_EQ(random.range(7, 3), 7);
}

TEST(RandomTest, IntegerDrawsAreEven) {
    RandomSource random(3);
    int counts[10] = {};
    for (int value : draws(random, 20000, 0, 10)) ++counts[value];
    // 20000 draws over 10 values make 2000 each on average; a tenth either way is allowed.
    for (int count : counts) {
        EXPECT_GT(count, 1800);
        EXPECT_LT(count, 2200);
    }
}

TEST(RandomTest, FloatsStayInTheirInclusiveRange) {
    RandomSource random(5);
    // Each starts at the opposite end, so the first draw replaces it unless it lies right there.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);

        float r = random.range(-2.5f, 0.1f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 0.1f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(random.range(0.3f, 0.3f), 0.3f);
    // Unlike the integer form, a reversed float range still gives a value between its two ends.
    float reversed = random.range(1.0f, -1.0f);
    EXPECT_GE(reversed, -1.0f);
    EXPECT_LE(reversed, 1.0f);
}

}  // namespace
}  // namespace engine
