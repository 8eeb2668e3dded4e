#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The level resource of the current language ("dics/" + code) and its line
// cache. A line is one level: "L1,...,L7;WORD1,WORD2,...", the required
// letter first. The cache follows the language: the first read after a
// change loads the other resource.
//
// A level number outside the resource, or a line that does not hold a
// board of seven letters and a list of words, is no level: its queries give
// empty results and log the error.
class ReadFromResources {
public:
    // The cache lives in the engine context: it lasts as long as the running
    // game and every test context starts with an empty one.
    // A line taken apart once: its fault ("" for a level), its letters and
    // its words.
    struct Parsed {
        std::string fault;
        std::vector<std::string> letters;
        std::vector<std::string> words;
    };
    struct Cache {
        std::vector<std::string> loadedFile;  // the lines of fileNameLoaded
        std::vector<std::optional<Parsed>> parsed;  // by line, as each is first read
        std::string fileName;                 // the resource the latest load wanted
        std::string fileNameLoaded;           // the resource whose lines are held
    };
    static Cache& cache();

    static constexpr std::size_t kBoardLetters = 7;

    // Makes sure the cache holds the lines of the current language's resource.
    static void Load();
    // The line of level pos; "" for a number outside the resource.
    static std::string getLine(int pos);
    // The number of lines, well formed or not: level numbers are line indexes.
    static int getCount();
    // Whether level nivell exists and its line is well formed.
    static bool isNivell(int nivell);
    // The board letters and the words of a level; empty for no level.
    static std::vector<std::string> getLletres(int nivell);
    static std::vector<std::string> getParaules(int nivell);

    // The lines of a text: a line ends at LF, CR or CR LF, and a break after
    // the last line starts no further line. A leading byte-order mark is
    // dropped.
    static std::vector<std::string> splitLines(std::string_view text);
    // The fields of a text cut at every separator, empty ones kept.
    static std::vector<std::string> split(std::string_view text, char separator);
    // Why a line is no level, or "" when it is one.
    static std::string lineFault(std::string_view line);

private:
    static bool inRange(int pos);
    // The line of a level in range, taken apart on its first read.
    static const Parsed& parsed(int pos);
    // The same for any number: empty parts, the error logged, for no level.
    static const Parsed& level(int nivell);
};
