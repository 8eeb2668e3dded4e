#pragma once

#include <string_view>

// The predefined levels of the current language. For now it holds the
// pangram test; the level resource reader joins it with the level screens.
class NivellsPredefinits {
public:
    // A pangram ("tutti"): exactly seven distinct characters, compared as
    // UTF-16 code units, case-sensitive.
    static bool isTutti(std::string_view word);
};
