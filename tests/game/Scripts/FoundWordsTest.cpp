#include "game/Scripts/FoundWords.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

const Strings splitBoard{"A", "C", "D", "I", "O", "M", "B"};
const Strings splitList{"ACIDO", "CAIDA", "COMIDA", "DAMA"};

// The stored list keeps every word accepted; the split tells the list's
// words from the bonus words, each counted once.
TEST(FoundWordsTest, SplitsTheStoredWordsIntoListedAndBonus) {
    struct Case {
        const char* stored;
        Strings listed;
        Strings bonus;
        int listPoints;
    };
    const Case cases[] = {
        {"", {}, {}, 0},
        {"DAMA, ACIDO", {"DAMA", "ACIDO"}, {}, 7},
        {"DOMA, ABADIA, DAMA", {"DAMA"}, {"DOMA", "ABADIA"}, 2},
        // Found twice (a list shared by two boards of the same letters).
        {"DAMA, DAMA, DOMA, DOMA", {"DAMA"}, {"DOMA"}, 2},
        // A listed word typed with other accents or case is the listed word.
        {"ÁCIDO, acido, CAÍDA", {"ÁCIDO", "CAÍDA"}, {}, 10},
        // Blanks around the separator are no words.
        {" DAMA ,  , DOMA", {"DAMA"}, {"DOMA"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const FoundWords split = FoundWords::split(c.stored, splitList, splitBoard);
        EXPECT_EQ(split.listed, c.listed);
        EXPECT_EQ(split.bonus, c.bonus);
        EXPECT_EQ(split.listPoints, c.listPoints);
    }
}

TEST(FoundWordsTest, WhatWasFoundBeforeAMoment) {
    const FoundWords split = FoundWords::split("DAMA, DOMA, ACIDO", splitList, splitBoard, 2);
    EXPECT_EQ(split.listed, Strings{"DAMA"});
    EXPECT_EQ(split.bonus, Strings{"DOMA"});
    EXPECT_EQ(split.listPoints, 2);
}

TEST(FoundWordsTest, TheWordsLeftAreTheListsNotFoundInListOrder) {
    EXPECT_EQ(FoundWords::left("", splitList), splitList);
    EXPECT_EQ(FoundWords::left("DOMA, comida, ÁCIDO", splitList), (Strings{"CAIDA", "DAMA"}));
    EXPECT_TRUE(FoundWords::left("DAMA, CAIDA, COMIDA, ACIDO, DOMA", splitList).empty());
}

}  // namespace
