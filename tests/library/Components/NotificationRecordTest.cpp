/*
 * Pins down the forms a notification of six strings takes: fromJson() reads it from an answer,
 * store() turns it into one string and read() takes that apart again. fromJson() refuses a wrong
 * shape with a reason, while read() also accepts older records, even with fewer fields. Package
 * names are a check of their own: a field such as "p.q[2J" passes the parser, so a caller has to
 * ask isPackageName() itself.
 */
#include "library/Scripts/Components/NotificationRecord.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

TEST(NotificationRecordTest, TheBodyIsReadAsAJsonArrayOfSixStrings) {
    std::string error;
    auto plain = NotificationRecord::fromJson(R"(["7","3","games.other","Try it","img1",""])", error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(*plain, (Fields{"7", "3", "games.other", "Try it", "img1", ""}));
    // A text holding "," with quotes and escapes is decoded, not split.
    auto tricky = NotificationRecord::fromJson(R"(["a","5","p.q","say \"hi\",\"there\" \u00e9\n","",""])", error);
    ASSERT_TRUE(tricky) << error;
    EXPECT_EQ((*tricky)[3], "say \"hi\",\"there\" \xc3\xa9\n");
}

TEST(NotificationRecordTest, ControlCharactersAreTakenOutOfEveryField) {
    std::string error;
    // Characters are removed, not the sequences they begin: the escape goes but "[2J" stays. A tab
    // becomes a space so that words do not run together, and a line feed is kept.
    auto fields = NotificationRecord::fromJson(
        R"(["id\u0000x","5","p.q\u001b[2J","one\u0000two\tthree\nfour\u007f\u0085\u00e9","img\r",""])", error);
    ASSERT_TRUE(fields) << error;
    EXPECT_EQ(*fields, (Fields{"idx", "5", "p.q[2J", "onetwo three\nfour\xc3\xa9", "img", ""}));
}

TEST(NotificationRecordTest, AnythingElseIsRefusedWithAReason) {
    // Five strings, seven strings, a number among them and an object are valid JSON of the wrong
    // shape; the last case lacks its closing bracket and so is not JSON.
    const std::pair<std::string, std::string> cases[] = {
        {"<html>error</html>", "the answer is not JSON"},
        {"", "the answer is not JSON"},
        {R"(["1","5","p.q","x",""])", "the answer is not an array of six strings"},
        {R"(["1","5","p.q","x","","",""])", "the answer is not an array of six strings"},
        {R"(["1",5,"p.q","x","",""])", "the answer is not an array of six strings"},
        {R"({"id":"1"})", "the answer is not an array of six strings"},
        {R"(["1","5","p.q","x","","")", "the answer is not JSON"},
    };
    for (const auto& [body, reason] : cases) {
        std::string error;
        EXPECT_FALSE(NotificationRecord::fromJson(body, error)) << body;
        EXPECT_EQ(error, reason) << body;
    }
}

TEST(NotificationRecordTest, AStoredRecordKeepsAnyTextInItsFields) {
    // A plain join with semicolons would not survive this: "a;b;;c" alone would come back as four
    // fields. Six empty fields must come back as six, not as an empty list.
    for (const Fields& fields : {Fields{"1", "5", "p.q", "a;b;;c", "", ""}, Fields{"id\\;", "5", "", "ends in \\", "", ""},
                                 Fields{"", "", "", "", "", ""}, Fields{"~2", "5", "p.q", "text", "i", "iVBORw0KGgo="}}) {
        EXPECT_EQ(NotificationRecord::read(NotificationRecord::store(fields)), fields);
    }
}

TEST(NotificationRecordTest, RecordsOfTheOlderFormAreStillRead) {
    // Five semicolons make six fields, the last two empty. In this form a backslash is ordinary
    // text, a short record is not filled up to six, and an empty string gives no fields.
    EXPECT_EQ(NotificationRecord::read("12;5;games.x;Hello;;"), (Fields{"12", "5", "games.x", "Hello", "", ""}));
    EXPECT_EQ(NotificationRecord::read("a\\b;2"), (Fields{"a\\b", "2"}));
    EXPECT_TRUE(NotificationRecord::read("").empty());
}

TEST(NotificationRecordTest, PackageNamesAreLettersDigitsUnderscoresAndDots) {
    for (const char* good : {"games.septet.words", "com.a_b.C9", "a.b"}) EXPECT_TRUE(NotificationRecord::isPackageName(good));
    // At least one dot is needed, and each part between dots must hold something.
    for (const char* bad : {"", "single", ".a.b", "a..b", "a.b.", "a.b;c", "a.b&x=1", "javascript:x.y", "a b.c", "a/b.c"})
        EXPECT_FALSE(NotificationRecord::isPackageName(bad)) << bad;
}

}  // namespace
