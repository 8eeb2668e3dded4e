/*
 * Checks the conversion between UTF-8 bytes and code points in both directions. A table tries
 * decode on single sequences at the edges of each length and just beyond them, then a loop sends
 * the whole range of code points through encode and back. The last tests cover whole strings,
 * where a bad byte does not stop the reading but turns into a replacement character.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    char32_t value;  // what decode reads; unused when the bytes are invalid
    bool valid;
};

// Found by the test framework through the type's namespace. It prints the label, since the bytes
// of many cases are not valid text.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Utf8DecodeTest : public testing::TestWithParam<DecodeCase> {};

// Each sequence is read alone and followed by a letter: a valid one is read
// whole either way, an invalid one leaves at and out as they were.
TEST_P(Utf8DecodeTest, ReadsOneCharacterOrNothing) {
    const DecodeCase& c = GetParam();
    // The added letter shows that a sequence cut short does not take the next byte as its own, and
    // that a valid one stops where it should.
    for (const std::string& text : {c.bytes, c.bytes + "z"}) {
        std::size_t at = 0;
        // No case in the table decodes to '?', so finding it afterwards means that decode left out
        // alone.
        char32_t out = U'?';
        ASSERT_EQ(Utf8::decode(text, at, out), c.valid) << text.size();
        EXPECT_EQ(out, c.valid ? c.value : U'?');
        EXPECT_EQ(at, c.valid ? c.bytes.size() : 0u);
    }
}

// Valid rows sit on the limits of each length, for example 0xDF 0xBF gives (0x1F << 6) | 0x3F =
// 0x7FF, the most that two bytes hold. The overlong rows spell a value that fits a shorter form:
// 0xC1 0xBF would be 0x7F, which is one byte. The NUL case is built by count because a literal
// would end at it and be empty.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8DecodeTest,
    testing::Values(DecodeCase{"ascii", "a", U'a', true}, DecodeCase{"nul", std::string(1, '\0'), 0, true},
                    DecodeCase{"two bytes lowest", "\xC2\x80", 0x80, true},
                    DecodeCase{"two bytes highest", "\xDF\xBF", 0x7FF, true},
                    DecodeCase{"three bytes lowest", "\xE0\xA0\x80", 0x800, true},
                    DecodeCase{"before surrogates", "\xED\x9F\xBF", 0xD7FF, true},
                    DecodeCase{"after surrogates", "\xEE\x80\x80", 0xE000, true},
                    DecodeCase{"four bytes lowest", "\xF0\x90\x80\x80", 0x10000, true},
                    DecodeCase{"highest code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, true},
                    DecodeCase{"lone continuation", "\x80", 0, false},
                    DecodeCase{"overlong two bytes", "\xC1\xBF", 0, false},
                    DecodeCase{"overlong three bytes", "\xE0\x9F\xBF", 0, false},
                    DecodeCase{"overlong four bytes", "\xF0\x8F\xBF\xBF", 0, false},
                    DecodeCase{"surrogate", "\xED\xA0\x80", 0, false},
                    DecodeCase{"past the highest", "\xF4\x90\x80\x80", 0, false},
                    DecodeCase{"lead F5", "\xF5\x80\x80\x80", 0, false},
                    DecodeCase{"lead FF", "\xFF", 0, false},
                    DecodeCase{"missing continuation", "\xC3(", 0, false},
                    DecodeCase{"two bytes cut short", "\xC3", 0, false},
                    DecodeCase{"three bytes cut short", "\xE2\x82", 0, false},
                    DecodeCase{"four bytes cut short", "\xF0\x9F\x98", 0, false}));

TEST(Utf8Test, EveryCodePointButSurrogatesRoundTrips) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        std::string bytes;
        Utf8::encode(c, bytes);
        std::size_t at = 0;
        char32_t back = 0;
        const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
        // Whatever encode writes for a surrogate, decode must not read it back as a character.
        ASSERT_EQ(Utf8::decode(bytes, at, back), !surrogate) << std::hex << static_cast<unsigned>(c);
        if (surrogate) continue;
        ASSERT_EQ(back, c);
        ASSERT_EQ(at, bytes.size());
        // Each code point must take the shortest form: one byte below 0x80, two below 0x800, three
        // below 0x10000, else four.
        ASSERT_EQ(bytes.size(), c < 0x80 ? 1u : c < 0x800 ? 2u : c < 0x10000 ? 3u : 4u);
    }
}

TEST(Utf8Test, WholeStringsBothWays) {
    const std::u32string text = U"Plaça ñ Ж 😀";
    EXPECT_EQ(Utf8::fromCodePoints(text), "Plaça ñ Ж 😀");
    EXPECT_EQ(Utf8::toCodePoints("Plaça ñ Ж 😀"), text);
    EXPECT_EQ(Utf8::toCodePoints(""), U"");
}

TEST(Utf8Test, EachByteOfAnInvalidSequenceReadsAsOneReplacement) {
    const char32_t r = Utf8::kReplacement;
    // The literal is split because "b" is a hex digit and would otherwise become part of the \xFF
    // escape.
    EXPECT_EQ(Utf8::toCodePoints("a\xFF" "b"), (std::u32string{U'a', r, U'b'}));
    // The lead byte starts an overlong form and is refused alone; reading goes on one byte later,
    // where each 0x80 is a stray continuation. That makes three replacements, not one for the
    // whole sequence.
    EXPECT_EQ(Utf8::toCodePoints("\xE0\x80\x80z"), (std::u32string{r, r, r, U'z'}));
    EXPECT_EQ(Utf8::toCodePoints("x\xC3"), (std::u32string{U'x', r}));
    // Only the lead byte is replaced: the "(" after it is kept as a character, and the valid pair
    // that follows is read whole.
    EXPECT_EQ(Utf8::toCodePoints("\xC3(\xC3\xA7"), (std::u32string{r, U'(', U'ç'}));
}

}  // namespace
}  // namespace engine
