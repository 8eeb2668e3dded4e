#pragma once

#include <string>
#include <vector>

#include "tools/levels/BoardUnits.h"
#include "tools/words/KnownWords.h"

// Chooses the predefined levels of one language from its known words.
//
// Boards come from the known words of seven units. A board with a required
// unit becomes a candidate when enough known words fit it, one of them a
// pangram by the game's own test (it uses every unit of the board, so a
// Catalan L·L counts once); the
// most common candidates are taken, no two on the same letters and none
// sharing six letters with another, with the required letters spread out.
// The levels come ordered from easier to harder.
class LevelPicker {
public:
    struct Settings {
        std::size_t levels = 100;
        std::size_t minWords = 20;
        std::size_t maxWords = 50;
    };

    struct Level {
        // The units as the board shows them, the required one first.
        std::vector<std::string> letters;
        // The words as the player types them on the board.
        std::vector<std::string> words;
        double difficulty = 0;
    };

    LevelPicker(const std::string& lang, const KnownWords& known, Settings settings);

    // Throws std::runtime_error when the words cannot fill enough levels.
    std::vector<Level> pick() const;

    // The canonical letter key: the required letter, then the other letters'
    // characters sorted by UTF-16 code unit.
    static std::string canonicalKey(const std::vector<std::string>& letters);

private:
    struct Entry {
        std::string shown;
        BoardUnits::Mask units = 0;
        double cost = 0;
    };
    struct Candidate {
        BoardUnits::Mask board = 0;
        std::size_t required = 0;
        std::vector<const Entry*> words;
        double quality = 0;
        std::string key;
    };

    std::vector<BoardUnits::Mask> seedBoards() const;
    void addCandidates(BoardUnits::Mask board, std::vector<Candidate>& out) const;
    std::vector<Candidate> candidates() const;
    std::vector<const Candidate*> select(const std::vector<Candidate>& sorted) const;
    Level toLevel(const Candidate& candidate) const;
    std::vector<std::string> boardLetters(BoardUnits::Mask board, std::size_t required) const;

    std::string lang_;
    BoardUnits units_;
    Settings settings_;
    std::vector<Entry> entries_;
};
