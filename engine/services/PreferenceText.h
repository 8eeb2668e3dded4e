#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/MemoryPreferenceStore.h"

namespace engine {

// Every value of a preference store as one text, for a store whose
// storage keeps strings (the browser's). The first line names the form
// ("septet-prefs 1"); then one line a value: its kind (i, f or s), the key
// and the value, separated by tabs. A tab, a line break, a backslash, any
// other control character and every byte past ASCII is written as \xHH,
// so any key or value, valid UTF-8 or not, reads back byte for byte and
// the text stays ASCII. Floats are written with nine significant digits,
// which read back as the same float; NaN and the infinities by name.
class PreferenceText {
public:
    static constexpr std::string_view header = "septet-prefs 1";

    struct Read {
        MemoryPreferenceStore values;
        // One line for each part that could not be read: a text of another
        // form, or a line that does not hold a value of its kind. The
        // values of the other lines are kept.
        std::vector<std::string> faults;
    };

    static std::string write(const MemoryPreferenceStore& values);
    static Read read(std::string_view text);
};

}  // namespace engine
