#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A word as the player sees it and as a board types it. The game stores and
// compares words as typed (DIA, IL·LUSIO, TSCHUSS); everywhere a word is
// shown, it is written as the dictionary spells it, in upper case (DÍA,
// IL·LUSIÓ, TSCHÜSS).
class WordSpelling {
public:
    // Turns words as stored into the texts shown for them, in order.
    using Shown = std::function<std::vector<std::string>(const std::vector<std::string>&)>;
    // The texts of the language's dictionary (shown below).
    static Shown of(std::string lang);
    // The words as they are stored (for text that is no dictionary's).
    static std::vector<std::string> asStored(const std::vector<std::string>& words) { return words; }

    // The shown text of a word kept in typed or normalized form: its
    // dictionary spelling upper-cased, or its typed form when the
    // dictionary lacks it or cannot be read.
    static std::string shown(std::string_view word, std::string_view lang);
    // The same for many words, in one visit to the dictionary.
    static std::vector<std::string> shown(const std::vector<std::string>& words, std::string_view lang);

    // The word as a board of the language types it: upper case, accents the
    // dictionary folds left out, letters no board shows spelled plainly
    // (DÍA gives DIA, NÃO gives NAO, PLAÇA stays).
    static std::string typed(std::string_view word, std::string_view lang);
};
