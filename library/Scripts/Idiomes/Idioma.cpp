/*
 * Turns tags into texts of the current language from a table of tab-separated lines, whose header
 * names the language of each column. The table is shared through the engine context and filled on
 * a screen's start or at the first getText. A session language takes precedence over the stored
 * one. Changing the language stores the code, reloads a filled table over the old entries and then
 * refreshes the labels.
 */
#include "library/Scripts/Idiomes/Idioma.h"

#include <map>
#include <memory>

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Idiomes/TextCase.h"
#include "library/Scripts/Idiomes/TextScript.h"
#include "engine/text/TextEdits.h"

namespace {

// The table lives in the engine context, so it lasts as long as the
// running game and each test context starts with an empty one.
struct TranslationTable {
    std::map<std::string, std::string, std::less<>> texts;
    std::string sessionLanguage;
};

TranslationTable& table() {
    engine::Context& c = engine::ctx();
    if (auto* existing = c.service<TranslationTable>()) return *existing;
    auto created = std::make_shared<TranslationTable>();
    c.provide(created);
    return *created;
}

// The next line of text from at; a line ends at LF, CR or CR LF.
std::string_view nextLine(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
        at = text.size();
        return text.substr(start);
    }
    at = end + 1;
    // CR LF counts as one line end, or each such line would be followed by an empty one: in
    // "a\r\nb" the first call returns "a" and moves at to 3.
    if (text[end] == '\r' && at < text.size() && text[at] == '\n') ++at;
    return text.substr(start, end - start);
}

template <class Widget>
void refreshLabelsOn() {
    for (Widget* widget : engine::world().findObjectsOfType<Widget>())
        if (auto* label = widget->gameObject().template getComponent<TextScript>()) label->setLenguage();
}

}  // namespace

std::string Idioma::getIdioma() {
    const std::string& session = table().sessionLanguage;
    return session.empty() ? engine::prefs().getString(IDIOMA, ENGLISH) : session;
}

void Idioma::setSessionIdioma(const std::string& idioma) {
    table().sessionLanguage = idioma;
    // The reload reads the language through getIdioma, so the session value has to be set first;
    // with "" the stored language is loaded again.
    updateTranslations();
}

bool Idioma::isSavedIdioma() { return engine::prefs().hasKey(IDIOMA); }

void Idioma::saveIdioma(const std::string& idioma) {
    engine::prefs().setString(IDIOMA, idioma);
    // A table not loaded yet loads in the new language when first read.
    if (!table().texts.empty()) updateTranslations();
}

std::vector<std::string_view> Idioma::splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) break;
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    // The rest after the last tab is a field too, so a result has at least one field, even for an
    // empty line, and fields[0] can be read without a check.
    fields.push_back(line.substr(start));
    return fields;
}

std::size_t Idioma::getPosicioIdioma(std::string_view header, const std::string& idioma) {
    const auto fields = splitFields(header);
    const std::string wanted = TextCase::toLower(idioma);
    // Column 0 holds the tags, so the search starts at 1. Case is ignored: with the header
    // "tag\ten\tes", "ES" gives 2, and an unlisted code gives 1.
    for (std::size_t k = 1; k < fields.size(); ++k)
        if (TextCase::toLower(fields[k]) == wanted) return k;
    return 1;
}

void Idioma::updateTranslations() {
    const auto resource = engine::ctx().resources().loadText(stringName);
    if (!resource) return;
    const std::string_view text = *resource;
    std::size_t at = 0;
    // The header has to be read first: nextLine moves at past it, so the loop below sees only
    // entries.
    const std::size_t column = getPosicioIdioma(nextLine(text, at), getIdioma());
    auto& texts = table().texts;
    while (at < text.size()) {
        const auto fields = splitFields(nextLine(text, at));
        // Blank or short lines have no field in this column and are skipped, so a text already
        // held for such a tag stays.
        if (fields.size() <= column) continue;
        texts.insert_or_assign(std::string(engine::trim(fields[0])), std::string(fields[column]));
    }
}

std::string Idioma::getText(const std::string& tag) {
    if (table().texts.empty()) updateTranslations();
    const auto& texts = table().texts;
    const auto it = texts.find(tag);
    // A blank translation counts as missing, so the tag itself is shown.
    std::string result = (it != texts.end() && !engine::trim(it->second).empty()) ? it->second : tag;
    engine::replaceAll(result, "<br>", "\n");
    return result;
}

std::string Idioma::getText(const std::string& tag,
                            std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string result = getText(tag);
    // The values go in one after another, so a value that contains a later "{name}" has it
    // replaced as well. A "<br>" inside a value stays as it is, since getText has already run.
    for (const auto& [name, value] : values) engine::replaceAll(result, "{" + std::string(name) + "}", value);
    return result;
}

std::string Idioma::getTextUp(const std::string& tag) { return TextCase::toUpper(getText(tag)); }

void Idioma::changeLanguageStatic(const std::string& lang) {
    // Saving comes first, so that a loaded table holds the new language before the labels are
    // refreshed.
    saveIdioma(lang);
    refreshLabelsOn<engine::Text>();
    refreshLabelsOn<engine::Button>();
}

void Idioma::changeLanguage(const std::string& lang) { changeLanguageStatic(lang); }

void Idioma::onStart() { updateTranslations(); }
