#pragma once

#include <string>
#include <string_view>
#include <vector>

// The regular diminutives of Spanish (gato → gatito, café → cafecito,
// árbol → arbolito), Catalan (nen → nenet, casa → caseta, tros → trosset)
// and Portuguese (doce → docinho, irmão → irmãozinho, café → cafezinho),
// with their plurals. Word lists leave most of them out; a player types
// them every day. They are candidates of a base the caller has checked.
class Diminutives {
public:
    static bool hasRules(std::string_view lang) { return lang == "es" || lang == "ca" || lang == "pt"; }
    // The diminutives of a lower-case base form as written ("" none).
    static std::vector<std::string> of(std::string_view lang, const std::string& base);
};
