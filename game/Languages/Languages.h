#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/Languages/Alphabets.h"

// The one table of the languages: the game languages, each with a
// dictionary, an alphabet and levels of its own, and the languages the
// interface is translated into. An interface language without a dictionary
// plays the English game.
class Languages {
public:
    struct Entry {
        std::string_view code;
        // The language's name in English, lower case: the word lists and
        // frequency lists of the content tools are named for it.
        std::string_view name;
        // The base name of the dictionary file ("CA" for CA.zip).
        std::string_view dictionary;
        std::span<const std::string_view> alphabet;
        // The base name of the hunspell dictionary the content tools read.
        std::string_view hunspell;
        // True for a game language; false for an interface language only.
        bool game;
    };

    static constexpr std::array<Entry, 10> kAll{{
        {"ca", "catalan", "CA", Alphabets::lletresCA, "ca", true},
        {"de", "german", "DE", Alphabets::lletresDE, "de_DE", true},
        {"en", "english", "EN", Alphabets::lletresEN, "en_US", true},
        {"es", "spanish", "ES", Alphabets::lletresES, "es_ES", true},
        {"fr", "french", "FR", Alphabets::lletresFR, "fr", true},
        {"it", "italian", "IT", Alphabets::lletresIT, "it_IT", true},
        {"nl", "dutch", "NL", Alphabets::lletresNL, "nl", true},
        {"pt", "portuguese", "PT", Alphabets::lletresPT, "pt_PT", true},
        {"ru", "russian", "EN", Alphabets::lletresEN, "en_US", false},
        {"hu", "hungarian", "EN", Alphabets::lletresEN, "en_US", false},
    }};

    // The entry of a code; the English one for a code that is no language.
    static constexpr const Entry& of(std::string_view code) {
        for (const Entry& entry : kAll) {
            if (entry.code == code) return entry;
        }
        return kAll[2];
    }
    // The game a code plays: a game language its own; an interface
    // language only the game language of its dictionary (English).
    static constexpr std::string_view playedGame(std::string_view code) {
        const Entry& entry = of(code);
        if (entry.game) return entry.code;
        for (const Entry& other : kAll) {
            if (other.game && other.dictionary == entry.dictionary) return other.code;
        }
        return kAll[2].code;
    }
    static constexpr bool isInterface(std::string_view code) {
        for (const Entry& entry : kAll) {
            if (entry.code == code) return true;
        }
        return false;
    }
    static constexpr bool isGame(std::string_view code) {
        for (const Entry& entry : kAll) {
            if (entry.code == code) return entry.game;
        }
        return false;
    }

    // The codes of the game languages, in the table's order.
    static std::vector<std::string> gameCodes() {
        std::vector<std::string> codes;
        for (const Entry& entry : kAll) {
            if (entry.game) codes.emplace_back(entry.code);
        }
        return codes;
    }
    // The codes of the game languages, or of all languages, with the
    // separator between them, as the help texts list them: "ca de en ...".
    // Header-only, like the whole table, so that the content tools read it.
    static std::string gameList(std::string_view separator = " ") { return joined(true, separator); }
    static std::string interfaceList(std::string_view separator = " ") { return joined(false, separator); }

private:
    static std::string joined(bool gameOnly, std::string_view separator) {
        std::string list;
        for (const Entry& entry : kAll) {
            if (gameOnly && !entry.game) continue;
            if (!list.empty()) list += separator;
            list += entry.code;
        }
        return list;
    }
};
