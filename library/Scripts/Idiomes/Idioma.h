#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

// The current language (a code kept in the preferences) and the
// translation table shared by every screen: tag -> text in that language.
// A screen that carries an Idioma loads the table when it starts.
class Idioma : public engine::Component {
public:
    inline static const std::string CATALAN = "ca";
    inline static const std::string GERMAN = "de";
    inline static const std::string ENGLISH = "en";
    inline static const std::string SPANISH = "es";
    inline static const std::string FRENCH = "fr";
    inline static const std::string ITALIAN = "it";
    inline static const std::string DUTCH = "nl";
    inline static const std::string PORTUGUESE = "pt";
    inline static const std::string RUSSIAN = "ru";
    inline static const std::string HUNGARY = "hu";

    // Name of the packed translation resource.
    inline static const std::string stringName = "string";

    // The stored language, "en" when none is stored.
    static std::string getIdioma();
    static bool isSavedIdioma();
    // A language for this run only, answered by getIdioma instead of the
    // stored one and never written to the store (the command-line tools'
    // --lang); "" ends it.
    static void setSessionIdioma(const std::string& idioma);
    // Stores the code; a table already loaded reloads in it.
    static void saveIdioma(const std::string& idioma);
    // Adds the current language's texts to the table; entries are replaced,
    // never removed. A missing resource leaves the table as it is.
    static void updateTranslations();
    // The text of tag, or the tag itself when it has none; "<br>" becomes a
    // line break.
    static std::string getText(const std::string& tag);
    static std::string getTextUp(const std::string& tag);
    // The text of tag with every "{name}" of `values` replaced by its value.
    static std::string getText(const std::string& tag,
                               std::initializer_list<std::pair<std::string_view, std::string>> values);
    // Stores the language and refreshes the TextScript labels on screen.
    static void changeLanguageStatic(const std::string& lang);
    void changeLanguage(const std::string& lang);

    // Column of the language in the header line; column 1 when absent.
    static std::size_t getPosicioIdioma(std::string_view header, const std::string& idioma);
    // Fields of a line cut at tabs, empty ones included.
    static std::vector<std::string_view> splitFields(std::string_view line);

protected:
    void onStart() override;

private:
    inline static const std::string IDIOMA = "IDIOMA";
};
