#pragma once

#include <string>
#include <variant>

#include "game/Scripts/GameMode.h"

// The level a board screen plays, read once when the screen opens: a
// predefined level by its number or the random level by its key, with the
// words the player found in it. A mode without a word list (Daily, New)
// has no level: nothing is found or recorded and it never completes.
class PlayedLevel {
public:
    // The level the stored mode names.
    static PlayedLevel stored();
    static PlayedLevel predefined(int nivell);
    static PlayedLevel random(std::string key);
    static PlayedLevel withoutList(GameMode mode);

    GameMode mode() const { return mode_; }
    // Whether the mode has a list of words to find.
    bool hasList() const { return !std::holds_alternative<std::monostate>(key_); }
    // The predefined level's number; 0 for other modes.
    int nivell() const;

    // Words to find, words found, the found words as stored, the score.
    int target() const;
    int found() const;
    std::string foundWords() const;
    int score() const;
    // Every word found.
    bool complete() const { return hasList() && found() >= target(); }

    // Stores an accepted word with its points (the caller groups the write).
    void record(const std::string& word, int points) const;

private:
    PlayedLevel(GameMode mode, std::variant<std::monostate, int, std::string> key)
        : mode_(mode), key_(std::move(key)) {}

    GameMode mode_;
    std::variant<std::monostate, int, std::string> key_;
};
