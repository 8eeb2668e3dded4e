/*
 * Picks the game's language from the environment's locale variables and stores it when no language
 * has been saved yet.
 */
#include "app/SystemLanguage.h"

#include <cctype>

#include "game/Languages/Languages.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace SystemLanguage {

std::optional<std::string> fromLocale(const Environment& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        // An empty variable counts as unset, so the next name is tried.
        if (!value || !*value) continue;
        // The first one set decides, even when it names no game language.
        std::string code;
        // Stops at the first character that is not a letter: "pt_BR.UTF-8" gives "pt".
        for (const char* c = value; *c && std::isalpha(static_cast<unsigned char>(*c)); ++c)
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        if (Languages::isGame(code)) return code;
        return std::nullopt;
    }
    return std::nullopt;
}

void takeOnFirstStart(const Environment& environment) {
    if (Idioma::isSavedIdioma()) return;
    if (auto code = fromLocale(environment)) Idioma::saveIdioma(*code);
}

}  // namespace SystemLanguage
