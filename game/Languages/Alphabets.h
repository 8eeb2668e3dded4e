#pragma once

#include <array>
#include <string_view>

// The letter units of each game language, the five vowels first: the
// position of a letter in its array is the index the letter frequency tables
// use, so the order is fixed. They are defined in the header so that the
// dictionary builder, which links no game code, reads the very same arrays.
struct Alphabets {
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
};
