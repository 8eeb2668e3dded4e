/*
 * Turns a date into display text by parsing it and filling the day and the month's name into a
 * translated form; the two public methods differ only in the tags they pass.
 */
#include "game/Scripts/DateText.h"

#include "game/Scripts/DailyPuzzle.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/ReadFromResources.h"

namespace {

std::string form(std::string_view date, const std::string& formTag, const std::string& monthsTag) {
    const auto parsed = DailyPuzzle::parseDate(date);
    if (!parsed) return std::string(date);
    const std::vector<std::string> months = ReadFromResources::split(Idioma::getText(monthsTag), '|');
    const auto month = static_cast<std::size_t>(parsed->month - 1);
    // A list with too few names gives the number instead: December with 11 names reads "12".
    const std::string name = month < months.size() ? months[month] : std::to_string(parsed->month);
    return Idioma::getText(formTag, {{"d", std::to_string(parsed->day)}, {"m", name}});
}

}  // namespace

std::string DateText::shortForm(std::string_view date) { return form(date, shortTag, shortMonthsTag); }

std::string DateText::longForm(std::string_view date) { return form(date, longTag, longMonthsTag); }
