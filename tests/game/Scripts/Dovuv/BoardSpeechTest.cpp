/*
 * Checks the sentences BoardSpeech builds for reading a letter board aloud: its state, its found
 * words, its hint grid and the word being typed. The fixture installs a one-language string table
 * and selects that language, and the expected sentences are composed from its templates. The
 * functions take plain data and return text, so no scene is opened.
 */
#include "game/Scripts/Dovuv/BoardSpeech.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "game/Scripts/HintGrid.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace {

class BoardSpeechTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected texts follow these rows word for word, so changing a template here means
        // changing the sentences below. The single language column matches the language saved
        // afterwards.
        installStrings(
            "tag\ten\n"
            "spoken_letters\tLetters: {first} required, then {rest}\n"
            "spoken_found\t{found} of {total} found\n"
            "rank\tRank\n"
            "rank_2\tReader\n"
            "score\tScore\n"
            "lletres\tletters\n"
            "bonus_word\t1 bonus word\n"
            "bonus_words\t{n} bonus words\n"
            "spoken_no_words\tNo words found yet\n"
            "spoken_hint_row\tWords starting with {letter}: {counts}\n"
            "spoken_hint_length\t{length}-letter {count}\n"
            "spoken_hint_starts\tTwo-letter starts: {starts}\n"
            "hint_totals\tWords: {words} · Points: {points} · Pangrams: {pangrams}\n"
            "no_words_left\tNo words left to reveal\n"
            "spoken_word\tWord: {word}\n"
            "spoken_word_empty\tNo letters typed\n");
        Idioma::saveIdioma("en");
    }

    engine::ScopedContext scope;
};

// The first letter is the required one; the state text sets it apart from the other six.
const std::vector<std::string> spokenBoard{"R", "A", "E", "T", "S", "L", "I"};

TEST_F(BoardSpeechTest, TheStateSaysTheLettersTheCountTheRankAndTheScore) {
    struct Case {
        int found, total, rank, score;
        const char* said;
    };
    // A part without a value loses its whole sentence: rank -1 drops the rank, and a total of 0
    // drops the count of found words. The score is said even when it is 0.
    const Case cases[] = {
        {2, 37, 2, 9, "Letters: R required, then A, E, T, S, L, I. 2 of 37 found. Rank: Reader. Score: 9"},
        {2, 37, -1, 9, "Letters: R required, then A, E, T, S, L, I. 2 of 37 found. Score: 9"},
        {0, 0, -1, 0, "Letters: R required, then A, E, T, S, L, I. Score: 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(BoardSpeech::stateText(spokenBoard, c.found, c.total, c.rank, c.score), c.said);
}

TEST_F(BoardSpeechTest, FoundWordsAreListedByLengthThenTheBonusWords) {
    FoundWords found;
    found.listed = {"STAR", "RAT", "REALIST", "ARTS"};
    found.bonus = {"TSAR", "ARS"};
    EXPECT_EQ(BoardSpeech::foundText(found),
              "3 letters: RAT. 4 letters: ARTS, STAR. 7 letters: REALIST. 2 bonus words: ARS, TSAR");
    // The callback gets a list of words and returns one text for each. It is applied after sorting
    // and to bonus words as well, so the order stays ARTS, STAR.
    const auto marked = [](const std::vector<std::string>& words) {
        std::vector<std::string> out;
        for (const std::string& w : words) out.push_back("<" + w + ">");
        return out;
    };
    found.bonus = {"TSAR"};
    EXPECT_EQ(BoardSpeech::foundText(found, marked),
              "3 letters: <RAT>. 4 letters: <ARTS>, <STAR>. 7 letters: <REALIST>. 1 bonus word: <TSAR>")
        << "each word as the board shows it";
    EXPECT_EQ(BoardSpeech::foundText(FoundWords{}), "No words found yet");
}

TEST_F(BoardSpeechTest, TheHintGridIsReadARowPerFirstLetterThenItsTotalsAndStarts) {
    const HintGrid grid({"ARTS", "STAR", "TRAILS", "REALIST", "RATS"}, spokenBoard);
    EXPECT_EQ(BoardSpeech::hintText(grid),
              "Words starting with A: 4-letter 1. Words starting with R: 4-letter 1, 7-letter 1. "
              "Words starting with S: 4-letter 1. Words starting with T: 6-letter 1. "
              "Words: 5, Points: " + std::to_string(grid.points()) + ", Pangrams: " + std::to_string(grid.pangrams()) +
                  ". Two-letter starts: AR 1, RA 1, RE 1, ST 1, TR 1");
    EXPECT_EQ(BoardSpeech::hintText(HintGrid({}, spokenBoard)), "No words left to reveal");
}

TEST_F(BoardSpeechTest, TheWordSoFar) {
    EXPECT_EQ(BoardSpeech::wordText("STA"), "Word: STA");
    EXPECT_EQ(BoardSpeech::wordText(""), "No letters typed");
}

}  // namespace
