/*
 * Checks how a game language is derived from the locale variables of the environment, and when it
 * is stored. The environment is passed in as a lookup function over a map, so the tests do not
 * depend on the machine's own settings.
 */
#include "app/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/core/Context.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace {

struct Case {
    std::map<std::string, std::string> environment;
    std::optional<std::string> language;
};

// Keeps a reference to the map, which must outlive the returned function. A variable that is
// absent gives null, as getenv does, which is not the same as one set to "".
SystemLanguage::Environment from(const std::map<std::string, std::string>& values) {
    return [&values](const char* name) -> const char* {
        auto it = values.find(name);
        return it == values.end() ? nullptr : it->second.c_str();
    };
}

// LC_ALL comes before LC_MESSAGES and LANG. An empty value is passed over, but "C" counts as set
// and hides the German LANG behind it.
TEST(SystemLanguageTest, TheFirstLocaleVariableSetNamesTheLanguage) {
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "pt_BR.UTF-8"}}, "pt"},
        {{{"LANG", "ca_ES.UTF-8@valencia"}}, "ca"},
        {{{"LANG", "nl"}}, "nl"},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, "fr"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "it_IT"}, {"LANG", "de_DE"}}, "it"},
        {{{"LANG", "C"}}, std::nullopt},
        {{{"LANG", "C.UTF-8"}}, std::nullopt},
        {{{"LANG", "POSIX"}}, std::nullopt},
        {{{"LANG", "ru_RU.UTF-8"}}, std::nullopt},  // an interface language, not a game language
        {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
        SCOPED_TRACE(shown);
        EXPECT_EQ(SystemLanguage::fromLocale(from(c.environment)), c.language);
    }
}

TEST(SystemLanguageTest, OnlyAFirstStartTakesIt) {
    engine::ScopedContext scope;
    const std::map<std::string, std::string> german{{"LANG", "de_DE.UTF-8"}};
    SystemLanguage::takeOnFirstStart(from(german));
    EXPECT_EQ(Idioma::getIdioma(), "de");

    Idioma::saveIdioma("fr");
    SystemLanguage::takeOnFirstStart(from(german));
    EXPECT_EQ(Idioma::getIdioma(), "fr") << "the player's choice stays";

    // A new context has no saved language, so this is a first start again.
    engine::ScopedContext fresh;
    SystemLanguage::takeOnFirstStart(from({{"LANG", "C"}}));
    EXPECT_FALSE(Idioma::isSavedIdioma()) << "the menu then stores Spanish";
}

}  // namespace
