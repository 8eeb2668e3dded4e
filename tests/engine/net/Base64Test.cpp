/*
 * Checks Base64 encoding and decoding against known pairs, by round trips over binary data, and
 * with malformed text that decoding must refuse.
 */
#include "engine/net/Base64.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64Test, EncodesTheStandardVectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(engine::Base64::encode(bytes), text);
        EXPECT_EQ(engine::Base64::decode(text), bytes) << text;
    }
}

TEST(Base64Test, EveryByteValueGoesBothWays) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // 37 leaves 1 when divided by 3, so the lengths 0, 37, 74 and so on run through all three
    // padding cases.
    for (std::size_t len = 0; len <= all.size(); len += 37) {
        const std::string part = all.substr(0, len);
        EXPECT_EQ(engine::Base64::decode(engine::Base64::encode(part)), part);
    }
}

TEST(Base64Test, RefusesWhatIsNotBase64) {
    // "Zh==" and "Zm9=" have the right shape but leave non-zero bits under the padding, so two
    // texts would otherwise decode to the same bytes.
    for (const char* text : {"Zg=", "Zg", "Z===", "Zh==", "Zm9=", "Zm9v!A==", "====", "Zg==Zg==", "Zm 9v", "iVBORw0KGgo-"})
        EXPECT_FALSE(engine::Base64::decode(text)) << text;
}

}  // namespace
