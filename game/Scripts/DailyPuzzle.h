#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/WallClock.h"
#include "game/Scripts/DailyBoard.h"

// Today's puzzle: one board per game language and local date, the same for
// every player of a release. An interface language without a game of its
// own takes the board of the game it plays (English). The boards of a language (DailyBoards, from
// the known words of its dictionary) are taken one a day from firstDate on
// and start over once all are used, so a board comes back only after as
// many days as the language has boards (content tests hold every language
// to at least a year).
//
// Dates are "YYYY-MM-DD"; only firstDate to lastDate have a puzzle.
class DailyPuzzle {
public:
    static constexpr std::string_view firstDate = "2024-01-01";
    static constexpr std::string_view lastDate = "2099-12-31";
    static constexpr int sliceMilliseconds = 8;

    // A real calendar date written "YYYY-MM-DD"; nullopt otherwise.
    static std::optional<engine::DateTime> parseDate(std::string_view text);
    static std::string dateText(const engine::DateTime& date);
    // Whether the date has a puzzle.
    static bool inRange(const engine::DateTime& date);
    // The local date of the wall clock.
    static std::string today();
    // The date `days` days after (before, for a negative number) date.
    static std::string addDays(std::string_view date, int days);
    // Days from firstDate to date.
    static std::int64_t dayNumber(const engine::DateTime& date);

    // The board of a language and date in range; an empty board out of
    // range, or when the dictionary cannot be read (logged here).
    static DailyBoard boardOf(std::string_view lang, std::string_view date);
    // The boards of a language in the order of the days (read once; a
    // build that prepare started is waited for and taken).
    static const std::vector<DailyBoard>& boards(std::string_view lang);
    // Starts building a language's boards on a thread of their own (the
    // dictionary installed first when it is missing), unless they are read
    // or on their way; they come back through the main-thread dispatcher.
    // A web build without threads builds them on the main thread, a slice
    // of at most sliceMilliseconds each frame. Main thread.
    static void prepare(std::string_view lang);
    // Whether a build that prepare started has not come back yet.
    static bool isPreparing(std::string_view lang);
    // Forgets the boards read, for a context with other dictionaries.
    static void forgetBoards();
    // Takes a language's boards as read, for a context with a dictionary
    // of its own.
    static void provideBoards(const std::string& lang, std::vector<DailyBoard> boards);

private:
    static std::map<std::string, std::vector<DailyBoard>, std::less<>>& cache();
    // Takes the outcome of a build that prepare started.
    static void takeBuilt(std::string_view lang);
    // One slice of a build on the main thread, then the next on the next
    // frame; the outcome is taken once it is done.
    static void buildSlice(const std::string& lang);
};
