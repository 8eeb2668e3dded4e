#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What random levels are drawn from, read from a language's dictionary
// once and then held in memory: its pangrams (tutti = 1) and its known
// words with their letter masks (WordMask), all in normalized form, the
// known words in the order of the board query (ORDER BY WORD). One
// language is held at a time, for the installed context.
class RandomLevelWords {
public:
    struct Known {
        std::uint32_t mask;
        std::string word;
    };

    // The words of the language, read on the first call for it. Throws as
    // the dictionary queries do.
    static const RandomLevelWords& of(std::string_view lang);
    // Forgets what was read (a dictionary replaced).
    static void forget();

    const std::vector<std::string>& pangrams() const { return pangrams_; }
    // The known words whose mask holds the required letter and nothing
    // outside the board's mask, in order.
    std::vector<std::string> fitting(std::uint32_t boardMask, std::uint32_t requiredMask) const;

private:
    std::string lang_;
    std::vector<std::string> pangrams_;
    std::vector<Known> known_;
};
