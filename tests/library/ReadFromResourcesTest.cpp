/*
 * Feeds level texts to ReadFromResources and checks what it returns as lines, letters and words. A
 * resource named after the language, such as dics/en, holds one level per line: seven
 * comma-separated letters, a semicolon, then the words. The reader keeps the split lines in a
 * cache that belongs to the engine context and follows the stored language. Bad levels come back
 * empty, and the tests count the errors they leave in the memory log.
 */
#include "library/Scripts/ReadFromResources.h"

#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "library/LevelResources.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"
#include "support/MemoryLog.h"

namespace {

using Lines = std::vector<std::string>;

// A well-formed level of seven letters and four words, used wherever a test needs a good line.
constexpr const char* kLevel = "R,A,E,T,S,L,I;ARTS,STAR,TRAILS,REALIST";

class ReadFromResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        log_ = &septet_test::installMemoryLog(*scope_);
        Idioma::saveIdioma("en");
    }

    std::size_t errors() const {
        std::size_t n = 0;
        for (const auto& e : log_->entries()) n += e.level == engine::LogLevel::Error ? 1 : 0;
        return n;
    }

    // Members are initialized in the order declared, so the context is open before
    // installLevelResources runs.
    engine::ScopedContext scope_;
    LevelResources& resources_ = installLevelResources();
    engine::MemoryLogSink* log_ = nullptr;
};

struct LinesCase {
    const char* name;
    const char* text;
    Lines lines;
};

// GoogleTest finds this overload in the namespace of the type and prints the case name in place of
// the raw bytes.
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class ReadFromResourcesLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(ReadFromResourcesLinesTest, SplitsAtEveryKindOfLineBreak) {
    EXPECT_EQ(ReadFromResources::splitLines(GetParam().text), GetParam().lines);
}

// CR LF is one break, while "a\r\rb" has two and gives three lines. One final break adds no line,
// so "a\nb\n\n" ends in a single empty one, and an empty text has no lines at all. The byte-order
// mark stands in a literal of its own because the "a" after it is a hex digit and would be read as
// part of the last escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadFromResourcesLinesTest,
    ::testing::Values(LinesCase{"lf", "a\nb", {"a", "b"}}, LinesCase{"crlf", "a\r\nb", {"a", "b"}},
                      LinesCase{"cr", "a\rb", {"a", "b"}}, LinesCase{"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                      LinesCase{"final break starts no line", "a\nb\n", {"a", "b"}},
                      LinesCase{"final crlf starts no line", "a\r\nb\r\n", {"a", "b"}},
                      LinesCase{"extra empty line counts", "a\nb\n\n", {"a", "b", ""}},
                      LinesCase{"cr cr is two breaks", "a\r\rb", {"a", "", "b"}},
                      LinesCase{"lines are not trimmed", " a \n\tb", {" a ", "\tb"}},
                      LinesCase{"byte-order mark dropped", "\xEF\xBB\xBF" "a\nb", {"a", "b"}},
                      LinesCase{"empty text", "", {}}));

TEST_F(ReadFromResourcesTest, ReadsTheLevelResourceOfTheCurrentLanguage) {
    resources_.set("dics/en", std::string(kLevel) + "\r\nE,J,A,V,L,P,I;JAVA,LAVA\r\n");
    EXPECT_EQ(ReadFromResources::getCount(), 2);
    EXPECT_EQ(ReadFromResources::getLine(1), "E,J,A,V,L,P,I;JAVA,LAVA");
    EXPECT_EQ(ReadFromResources::getLletres(0), (Lines{"R", "A", "E", "T", "S", "L", "I"}));
    EXPECT_EQ(ReadFromResources::getParaules(0), (Lines{"ARTS", "STAR", "TRAILS", "REALIST"}));
    EXPECT_EQ(ReadFromResources::cache().fileNameLoaded, "dics/en");
}

TEST_F(ReadFromResourcesTest, KeepsMultiCharacterUnitsAndIgnoresTextAfterASecondSemicolon) {
    // Letters are cut at commas and not at characters, so "L·L" and "NY" count as one each and the
    // board still has seven.
    resources_.set("dics/en", "L·L,A,E,NY,S,Ç,I;L·LAÇ;whatever follows");
    EXPECT_EQ(ReadFromResources::getLletres(0), (Lines{"L·L", "A", "E", "NY", "S", "Ç", "I"}));
    EXPECT_EQ(ReadFromResources::getParaules(0), (Lines{"L·LAÇ"}));
}

TEST_F(ReadFromResourcesTest, TheCacheFollowsTheLanguageAndIsReadOncePerLanguage) {
    // Two levels in English and one in French let the count tell which resource is cached.
    resources_.set("dics/en", std::string(kLevel) + "\n" + kLevel);
    resources_.set("dics/fr", kLevel);
    EXPECT_EQ(ReadFromResources::getCount(), 2);
    EXPECT_EQ(ReadFromResources::getCount(), 2);
    ReadFromResources::getLletres(1);
    EXPECT_EQ(resources_.loads("dics/en"), 1);

    Idioma::saveIdioma("fr");
    EXPECT_EQ(ReadFromResources::getCount(), 1);
    EXPECT_EQ(ReadFromResources::cache().fileNameLoaded, "dics/fr");
    EXPECT_EQ(resources_.loads("dics/fr"), 1);

    Idioma::saveIdioma("en");
    EXPECT_EQ(ReadFromResources::getCount(), 2);
    // The cache holds one language at a time, so returning to English loads it a second time.
    EXPECT_EQ(resources_.loads("dics/en"), 2);
}

TEST_F(ReadFromResourcesTest, AMissingResourceHasNoLevelsAndIsAskedForAgain) {
    EXPECT_EQ(ReadFromResources::getCount(), 0);
    EXPECT_EQ(ReadFromResources::getCount(), 0);
    // An empty result does not count as cached, even though the file name is remembered: two
    // calls, two loads.
    EXPECT_EQ(resources_.loads("dics/en"), 2);
    EXPECT_EQ(ReadFromResources::cache().fileNameLoaded, "dics/en");
    EXPECT_TRUE(ReadFromResources::getLletres(0).empty());
    EXPECT_FALSE(ReadFromResources::isNivell(0));
}

TEST_F(ReadFromResourcesTest, EachEngineContextStartsWithAnEmptyCache) {
    resources_.set("dics/en", kLevel);
    ASSERT_EQ(ReadFromResources::getCount(), 1);
    // The new context becomes the current one while the first still exists, and no dics/en has
    // been set in it.
    engine::ScopedContext other;
    EXPECT_TRUE(ReadFromResources::cache().loadedFile.empty());
    EXPECT_EQ(ReadFromResources::cache().fileNameLoaded, "");
    EXPECT_EQ(ReadFromResources::getCount(), 0);
}

TEST_F(ReadFromResourcesTest, ALevelNumberOutsideTheResourceIsNoLevel) {
    resources_.set("dics/en", kLevel);
    // With a single level, 0 is the only valid number; 1 is the first past the end.
    for (int n : {-1, 1, 1000}) {
        log_->clear();
        EXPECT_FALSE(ReadFromResources::isNivell(n)) << n;
        EXPECT_EQ(ReadFromResources::getLine(n), "") << n;
        EXPECT_TRUE(ReadFromResources::getLletres(n).empty()) << n;
        EXPECT_TRUE(ReadFromResources::getParaules(n).empty()) << n;
        // Four calls leave three errors, and in the malformed test three calls leave two; both
        // counts fit isNivell answering without an entry.
        EXPECT_EQ(errors(), 3u) << n;
    }
    EXPECT_TRUE(ReadFromResources::isNivell(0));
}

struct MalformedCase {
    const char* name;
    const char* line;
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes through WithParamInterface because TestWithParam would bring in a second
// ::testing::Test base.
class ReadFromResourcesMalformedTest : public ReadFromResourcesTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(ReadFromResourcesMalformedTest, IsNoLevelAndLogsTheError) {
    // The bad line sits between two good ones. It still counts as a level, so the one after it
    // keeps number 2.
    resources_.set("dics/en", std::string(kLevel) + "\n" + GetParam().line + "\n" + kLevel);
    ASSERT_EQ(ReadFromResources::getCount(), 3);
    log_->clear();
    EXPECT_FALSE(ReadFromResources::isNivell(1));
    EXPECT_TRUE(ReadFromResources::getLletres(1).empty());
    EXPECT_TRUE(ReadFromResources::getParaules(1).empty());
    EXPECT_EQ(errors(), 2u);
    EXPECT_EQ(log_->count("malformed"), 2u);
    // The levels around it stay.
    EXPECT_TRUE(ReadFromResources::isNivell(0));
    EXPECT_EQ(ReadFromResources::getParaules(2).size(), 4u);
}

// Together the cases set the rules: a semicolon, exactly seven letters, at least one word, no
// empty entry and no blank on either side.
INSTANTIATE_TEST_SUITE_P(Lines, ReadFromResourcesMalformedTest,
                         ::testing::Values(MalformedCase{"empty line", ""}, MalformedCase{"no semicolon", "R,A,E,T,S,L,I"},
                                           MalformedCase{"six letters", "R,A,E,T,S,L;ARTS"},
                                           MalformedCase{"eight letters", "R,A,E,T,S,L,I,O;ARTS"},
                                           MalformedCase{"empty letter", "R,A,,T,S,L,I;ARTS"},
                                           MalformedCase{"no words", "R,A,E,T,S,L,I;"},
                                           MalformedCase{"trailing comma", "R,A,E,T,S,L,I;ARTS,STAR,"},
                                           MalformedCase{"blank in a word", "R,A,E,T,S,L,I;ARTS, STAR"},
                                           MalformedCase{"blank in the board", "R,A,E,T,S,L,I ;ARTS"}));

}  // namespace
