#pragma once

#include <string>
#include <string_view>

// A "YYYY-MM-DD" date as the player reads it in the interface language:
// the short form of lists and cards ("3 ene", "3. Jan.") and the long form
// of headings ("3 de enero"). The forms and month names are texts of the
// translation table ("date_short", "date_long", "months_short",
// "months_long"; months joined by "|"), so every language's dates live in
// one place. A text that is no date comes back unchanged.
class DateText {
public:
    static std::string shortForm(std::string_view date);
    static std::string longForm(std::string_view date);

    inline static const std::string shortTag = "date_short";
    inline static const std::string longTag = "date_long";
    inline static const std::string shortMonthsTag = "months_short";
    inline static const std::string longMonthsTag = "months_long";
};
