// The JSON word lists of the npm packages: an array of strings (the
// offensive lists) and an array of {"word": ..., "count": ...} objects in
// rank order (the subtitle frequencies).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/words/RankedList.h"
#include "tools/words/StringListJson.h"

namespace {

using ::testing::ElementsAre;

TEST(WordListJsonTest, StringListReadsEveryStringWithItsEscapes) {
    EXPECT_THAT(StringListJson::parse(R"( [ "vacca", "figa di legno", "a\"b\\c", "\u00e0 la", "x\ny" ] )"),
                ElementsAre("vacca", "figa di legno", "a\"b\\c", "\xC3\xA0 la", "x\ny"));
    EXPECT_THAT(StringListJson::parse("[]"), ElementsAre());
}

TEST(WordListJsonTest, AnythingButAnArrayOfStringsIsAnError) {
    // The cases are empty input, an unclosed array, a trailing comma, an object, a number among
    // strings, text after the array and an unclosed string.
    for (const char* json : {"", "[\"a\"", "[\"a\",]", "{\"a\": 1}", "[\"a\", 2]", "[\"a\"] x", "[\"unterminated]"}) {
        EXPECT_THROW(StringListJson::parse(json), std::runtime_error) << json;
    }
}

TEST(WordListJsonTest, RankedObjectsGiveTheirWordsInOrderUpToTheLimit) {
    // The second object puts "count" before "word", so key order must not matter.
    const std::string json = R"([{"word": "you", "count": 3}, {"count": 2, "word": "I"}, {"word": "it\"s", "count": 1}])";
    EXPECT_THAT(RankedList::parseWordObjects(json, 10), ElementsAre("you", "I", "it\"s"));
    EXPECT_THAT(RankedList::parseWordObjects(json, 2), ElementsAre("you", "I"));
}

TEST(WordListJsonTest, RankedObjectsWithoutAWordAreAnError) {
    // The limit of 10 exceeds the length of each input, so reading cannot stop at the limit before
    // it meets the error.
    for (const char* json : {"[{\"word\": \"a\"}, {\"count\": 1}]", "[\"a\"]", "{\"word\": \"a\"}", "[{\"word\": 1}]",
                             "[{\"word\": \"a\""}) {
        EXPECT_THROW(RankedList::parseWordObjects(json, 10), std::runtime_error) << json;
    }
}

}  // namespace
