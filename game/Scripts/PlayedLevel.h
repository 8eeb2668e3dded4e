#pragma once

#include <string>
#include <variant>
#include <vector>

#include "game/Scripts/FoundWords.h"
#include "game/Scripts/GameMode.h"

// The level a board screen plays, read once when the screen opens: a
// predefined level by its number, the random level by its key or the daily
// puzzle by its date, with the words the player found in it. A mode
// without a word list (New) has no level: nothing is found or recorded and
// it never completes.
class PlayedLevel {
public:
    // The level the stored mode names.
    static PlayedLevel stored();
    static PlayedLevel predefined(int nivell);
    static PlayedLevel random(std::string key);
    static PlayedLevel daily(std::string date);
    static PlayedLevel withoutList(GameMode mode);

    GameMode mode() const { return mode_; }
    // Whether the mode has a list of words to find.
    bool hasList() const { return !std::holds_alternative<std::monostate>(key_); }
    // The predefined level's number; 0 for other modes.
    int nivell() const;

    // The daily puzzle's date; "" for other modes.
    std::string date() const;
    // A daily puzzle of a day before today: its answers may be shown.
    bool isPast() const;

    // The level's words; none without a list.
    std::vector<std::string> words() const;
    // The board's letters, the required one first; none without a list.
    std::vector<std::string> letters() const;
    // The level's words not found yet, in level order.
    std::vector<std::string> wordsLeft() const;
    // The points of every word of the level on the board.
    int maxScore(const std::vector<std::string>& lletres) const;

    // The found words split into the list's words and bonus words.
    FoundWords split() const;
    // Words to find; the list's words found (bonus words are not counted);
    // the found words as stored; the score (bonus words' points included).
    int target() const;
    int found() const;
    std::string foundWords() const;
    int score() const;
    // The points the rank is measured by: the list's words found, and on a
    // puzzle whose answers were shown only those found before.
    int rankPoints() const;
    // Every word of the list found; bonus words never complete a level.
    bool complete() const { return hasList() && target() > 0 && wordsLeft().empty(); }

    // Whether the player asked to see the answers of this past puzzle.
    bool answersShown() const;
    // Shows them from now on (stored); only a past puzzle's can be shown.
    void showAnswers() const;

    // Stores an accepted word with its points (the caller groups the write).
    void record(const std::string& word, int points) const;

private:
    struct DailyDate {
        std::string date;
    };
    using Key = std::variant<std::monostate, int, std::string, DailyDate>;
    PlayedLevel(GameMode mode, Key key) : mode_(mode), key_(std::move(key)) {}

    GameMode mode_;
    Key key_;
};
