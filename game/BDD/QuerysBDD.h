#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The dictionary queries and the word forms they work in. Every operation
// without a language works on the current one (Idioma::getIdioma).
//
// A dictionary that cannot be installed or read makes a query throw
// SqliteException, after the failure has been logged and the unusable file
// removed, so the next query installs it again.
class QuerysBDD {
public:
    // An SQL text on table `word` with the values bound to its parameters,
    // in order.
    struct Consulta {
        std::string sql;
        std::vector<std::string> parametres;
    };

    // Whether the dictionary holds the word (compared in normalized form).
    static bool existParaula(std::string_view word);
    static bool existParaula(std::string_view word, std::string_view lang);

    // Whether the dictionary holds the word as a known word: one a level may
    // ask for (common, never offensive).
    static bool isKnown(std::string_view word, std::string_view lang);

    // How each word is written in the dictionary, in lower case (día for
    // DIA), in the order given; "" for a word written as its normalized form
    // turned back, and for a word the dictionary lacks.
    static std::vector<std::string> getSpellings(const std::vector<std::string>& words, std::string_view lang);

    static std::string clearText(std::string_view paraula);
    static std::string reclearText(std::string_view paraula);

    // The board query: the words that hold the required letter (element 0)
    // and no letter of the language that is missing from the board, in
    // byte order. The board and the alphabet are compared in normalized
    // form, through each word's letter mask (WordMask).
    static Consulta crearConsulta(const std::vector<std::string>& lletres);
    static Consulta crearConsulta(const std::vector<std::string>& lletres, std::string_view lang);
    // The same among the known words only: the common words a random level
    // asks for, never an offensive one.
    static Consulta crearConsultaConegudes(const std::vector<std::string>& lletres, std::string_view lang);

    // Runs a query; the WORD values of its rows, in the order returned.
    static std::vector<std::string> getParaules(const Consulta& consulta);
    static std::vector<std::string> getParaules(const Consulta& consulta, std::string_view lang);
    // The same for a query that selects `mask` and `WORD`: each row's pair.
    static std::vector<std::pair<std::uint32_t, std::string>> getWordMasks(const Consulta& consulta,
                                                                          std::string_view lang);

    // The text matched literally by LIKE ... ESCAPE '\'.
    static std::string likeLiteral(std::string_view text);

    // ---- Random levels ----
    // A new random level identifier: the distinct letters of a random
    // pangram (tutti = 1, held in memory once read, RandomLevelWords) in
    // display form, in shuffled order, as a canonical
    // letter key; so the required letter is one of the pangram's letters,
    // each as likely as its number of occurrences. "" when the dictionary
    // holds no pangram.
    static std::string getLletresTuttiRandom();
    static std::string getLletresTuttiRandom(std::string_view lang);
    // The word list of a random board (its letters as one-character
    // strings): the known words of the board query (tested in memory,
    // RandomLevelWords) in display form, in
    // byte order of their normalized form, joined by ","; "" when the board
    // forms no known word. Any other dictionary word typed on the board is
    // still accepted.
    static std::string getParaulesNivellRandom(const std::vector<std::string>& lletres);
    static std::string getParaulesNivellRandom(const std::vector<std::string>& lletres, std::string_view lang);
    // The same list for one board, asked of the dictionary itself: for a
    // single board, without reading every known word into memory first.
    static std::string knownWordsOfBoard(const std::vector<std::string>& lletres, std::string_view lang);
};
