/*
 * Joins the translations of several tags into one string and puts it in the widget that TextScript
 * would pick for the same object.
 */
#include "library/Scripts/Idiomes/TextScriptNew.h"

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Idiomes/TextCase.h"
#include "library/Scripts/Idiomes/TextScript.h"
#include "engine/text/TextEdits.h"

namespace {

std::string trimmedText(const std::string& s) { return std::string(engine::trim(s)); }

}  // namespace

void TextScriptNew::setLenguage() {
    if (tagsName.empty()) {
        // Reported whatever the debug switch says: a label set up without tags.
        engine::log().write(engine::LogLevel::Warning, "idioma tagName == \"\" " + gameObject().name());
        return;
    }
    engine::Text* widget = TextScript::labelWidget(gameObject());
    if (!widget) return;
    std::string result;
    for (std::size_t i = 0; i < tagsName.size(); ++i) {
        std::string part = TextScript::textOfTag(tagsName[i], mayusculas);
        // The first part is left alone, so "Level" and "Completed" give "Level completed".
        if (i > 0 && !mayusculas) part = TextCase::toLower(part);
        result += part;
        if (espacios) result += ' ';
    }
    // With espacios set, the loop adds a blank after the last part too, and trimming takes it off.
    widget->setText(trimmedText(result));
}

void TextScriptNew::onEnable() { setLenguage(); }
