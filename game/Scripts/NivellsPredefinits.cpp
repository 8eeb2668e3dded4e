#include "game/Scripts/NivellsPredefinits.h"

#include <algorithm>
#include <string>

#include "game/BDD/WordText.h"

bool NivellsPredefinits::isTutti(std::string_view word) {
    std::u16string units = WordText::toUtf16(word);
    std::sort(units.begin(), units.end());
    return std::unique(units.begin(), units.end()) - units.begin() == 7;
}
