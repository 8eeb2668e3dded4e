#pragma once

#include <array>
#include <span>
#include <string_view>

// The seven letters of one board.
//
// The class-wide alphabets are the letter units of each game language, the
// five vowels first: the position of a letter in its array is the index the
// letter frequency tables use, so the order is fixed. They are defined here
// in the header so that the dictionary builder, which links no game code,
// reads the very same arrays.
class LettersGame {
public:
    using Alphabet = std::span<const std::string_view>;

    static constexpr std::array<std::string_view, 27> lletresES{
        "A", "E", "I", "O", "U", "B", "C", "D", "F", "G", "H", "J", "K", "L",
        "M", "N", "Ñ", "P", "Q", "R", "S", "T", "V", "W", "X", "Y", "Z"};
    static constexpr std::array<std::string_view, 28> lletresCA{
        "A", "E", "I", "O", "U", "B", "C", "Ç", "D", "F", "G", "H", "J", "K",
        "L", "L·L", "M", "N", "NY", "P", "Q", "R", "S", "T", "V", "W", "X", "Z"};
    static constexpr std::array<std::string_view, 26> lletresEN{
        "A", "E", "I", "O", "U", "B", "C", "D", "F", "G", "H", "J", "K",
        "L", "M", "N", "P", "Q", "R", "S", "T", "V", "W", "X", "Y", "Z"};
    static constexpr std::array<std::string_view, 25> lletresIT{
        "A", "E", "I", "O", "U", "B", "C", "D", "F", "G", "H", "J", "K",
        "L", "M", "N", "P", "Q", "R", "S", "T", "V", "W", "Y", "Z"};
    static constexpr std::array<std::string_view, 27> lletresFR{
        "A", "E", "I", "O", "U", "B", "C", "Ç", "D", "F", "G", "H", "J", "K",
        "L", "M", "N", "P", "Q", "R", "S", "T", "V", "W", "X", "Y", "Z"};
    static constexpr std::array<std::string_view, 27> lletresPT{
        "A", "E", "I", "O", "U", "B", "C", "Ç", "D", "F", "G", "H", "J", "K",
        "L", "M", "N", "P", "Q", "R", "S", "T", "V", "W", "X", "Y", "Z"};
    static constexpr std::array<std::string_view, 27> lletresDE{
        "A", "E", "I", "O", "U", "B", "C", "D", "F", "G", "H", "J", "K", "L",
        "M", "N", "P", "Q", "R", "S", "T", "V", "W", "X", "Y", "Z", "ß"};
    static constexpr std::array<std::string_view, 26> lletresNL{
        "A", "E", "I", "O", "U", "B", "C", "D", "F", "G", "H", "J", "K",
        "L", "M", "N", "P", "Q", "R", "S", "T", "V", "W", "X", "Y", "Z"};
    // The Catalan alphabet for the board query: one character per element,
    // "+" for Ç, "Y" for NY and no element for L·L.
    static constexpr std::array<std::string_view, 27> lletresCAQuery{
        "A", "E", "I", "O", "U", "B", "C", "+", "D", "F", "G", "H", "J", "K",
        "L", "M", "N", "Y", "P", "Q", "R", "S", "T", "V", "W", "X", "Z"};

    // The query alphabet of the current game language.
    static Alphabet getLletres();

    // The query alphabet of a language: the Catalan one for "ca", each other
    // game language's own alphabet, and the English one for any other code
    // (such a code also gets the English dictionary).
    static constexpr Alphabet getLletres(std::string_view lang) {
        if (lang == "ca") return lletresCAQuery;
        return alphabetOf(lang);
    }

    // The letter units a board of the language can show.
    static constexpr Alphabet alphabetOf(std::string_view lang) {
        if (lang == "ca") return lletresCA;
        if (lang == "de") return lletresDE;
        if (lang == "es") return lletresES;
        if (lang == "fr") return lletresFR;
        if (lang == "it") return lletresIT;
        if (lang == "nl") return lletresNL;
        if (lang == "pt") return lletresPT;
        return lletresEN;
    }

    // Board letters, drawing and shuffling come with the game screen.
};
