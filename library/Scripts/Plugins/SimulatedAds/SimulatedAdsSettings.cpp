/*
 * Turns key=value text into settings through a table with one row a key, which holds the accepted
 * values and the function that stores them. Parsing starts from the defaults and takes the items
 * one by one; a bad item adds a problem and leaves the settings as they were. describe goes the
 * other way and writes the settings as text.
 */
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdsSettings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "engine/core/Context.h"
#include "engine/text/TextEdits.h"

namespace {

using Settings = SimulatedAdsSettings;

struct SettingWord {
    const char* word;
    std::function<void(Settings&)> apply;
};

// One row a key: what it accepts, and how a value is taken.
struct Key {
    const char* name;
    const char* accepts;
    // Returns false when the value is not one it accepts.
    std::function<bool(Settings&, std::string_view)> take;
};

// The match is exact and case-sensitive: "yes" is taken, "Yes" is not. When nothing matches,
// settings is left untouched and the caller reports the value.
bool pick(Settings& settings, std::string_view value, const std::vector<SettingWord>& choices) {
    for (const SettingWord& choice : choices)
        if (value == choice.word) {
            choice.apply(settings);
            return true;
        }
    return false;
}

// Gives a number from 0 to 60, else nothing. "1.5" gives 1.5 and "1e1" gives 10; "61" is out of
// range, and "1e999" overflows to infinity and fails the finite test.
std::optional<double> seconds(std::string_view value) {
    // strtod (the web build's libc++ has no from_chars for double), held to
    // a plain decimal form: no blanks, signs other than minus, hex or names.
    if (value.empty() || value.find_first_not_of("0123456789.-eE") != std::string_view::npos) return std::nullopt;
    // strtod needs a terminating null, which a string_view does not promise, hence the copy.
    const std::string text(value);
    char* rest = nullptr;
    const double result = std::strtod(text.c_str(), &rest);
    // The whole text must be used up: "1-2" has only permitted characters, but strtod stops at the
    // minus, so it is refused.
    if (rest != text.c_str() + text.size() || !std::isfinite(result)) return std::nullopt;
    if (result < 0.0 || result > Settings::maxDelaySeconds) return std::nullopt;
    return result;
}

// Built on the first call and kept. The order of the rows is the order in which the
// unknown-setting message lists the keys.
const std::vector<Key>& keys() {
    static const std::vector<Key> table = {
        {"consent", "required, not-required or error",
         [](Settings& s, std::string_view v) {
             return pick(s, v,
                         {{"required", [](Settings& t) { t.consent = Settings::Consent::Required; }},
                          {"not-required", [](Settings& t) { t.consent = Settings::Consent::NotRequired; }},
                          {"error", [](Settings& t) { t.consent = Settings::Consent::Error; }}});
         }},
        {"fill", "yes or no",
         [](Settings& s, std::string_view v) {
             return pick(s, v, {{"yes", [](Settings& t) { t.fill = true; }}, {"no", [](Settings& t) { t.fill = false; }}});
         }},
        {"fail", "none, load or show",
         [](Settings& s, std::string_view v) {
             return pick(s, v,
                         {{"none", [](Settings& t) { t.fail = Settings::Fail::None; }},
                          {"load", [](Settings& t) { t.fail = Settings::Fail::Load; }},
                          {"show", [](Settings& t) { t.fail = Settings::Fail::Show; }}});
         }},
        {"delay", "a number of seconds from 0 to 60",
         [](Settings& s, std::string_view v) {
             auto value = seconds(v);
             // Stored only when valid, so a refused delay keeps the value it had.
             if (value) s.delaySeconds = *value;
             return value.has_value();
         }},
    };
    return table;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Ends in one of three ways: the item is not key=value, its key is found and the value taken or
// refused, or its key is unknown. For example fill=maybe adds: SEPTET_SIM_ADS: fill="maybe" is not
// yes or no; ignored.
void takeSetting(Settings& settings, const engine::KeyValueItem& item, std::vector<std::string>& problems) {
    const std::string prefix = Settings::environmentVariable + ": ";
    if (!item.hasValue) {
        problems.push_back(prefix + quoted(item.item) + " is not key=value; ignored");
        return;
    }
    const std::string_view name = item.key;
    const std::string_view value = item.value;
    for (const Key& key : keys()) {
        if (name != key.name) continue;
        if (!key.take(settings, value))
            problems.push_back(prefix + key.name + "=" + quoted(value) + " is not " + key.accepts + "; ignored");
        return;
    }
    std::string known;
    for (const Key& key : keys()) known += (known.empty() ? "" : ", ") + std::string(key.name);
    problems.push_back(prefix + "unknown setting " + quoted(name) + " (known: " + known + "); ignored");
}

const char* word(Settings::Consent consent) {
    switch (consent) {
        case Settings::Consent::Required: return "required";
        case Settings::Consent::NotRequired: return "not-required";
        case Settings::Consent::Error: return "error";
    }
    // Reached only by a value outside the enum; it gives the default's word, as the other overload
    // does.
    return "required";
}

const char* word(Settings::Fail fail) {
    switch (fail) {
        case Settings::Fail::None: return "none";
        case Settings::Fail::Load: return "load";
        case Settings::Fail::Show: return "show";
    }
    return "none";
}

}  // namespace

// Items are applied in turn, so for a repeated key the last valid one wins: "fill=no,fill=yes"
// leaves fill true. Messages are added to problems without clearing what it held.
SimulatedAdsSettings SimulatedAdsSettings::parse(std::string_view text, std::vector<std::string>& problems) {
    Settings settings;
    // Empty items (a trailing comma, ",,") say nothing.
    for (const engine::KeyValueItem& item : engine::keyValueItems(text, " \t\r\n")) takeSetting(settings, item, problems);
    return settings;
}

SimulatedAdsSettings SimulatedAdsSettings::fromText(std::string_view text) {
    std::vector<std::string> problems;
    Settings settings = parse(text, problems);
    for (const std::string& problem : problems) engine::log().write(engine::LogLevel::Warning, problem);
    return settings;
}

SimulatedAdsSettings SimulatedAdsSettings::fromEnvironment() {
    // getenv gives null for an unset variable, which must not be made into a string_view.
    const char* text = std::getenv(environmentVariable.c_str());
    return text ? fromText(text) : Settings{};
}

std::string SimulatedAdsSettings::describe() const {
    char delay[32];
    // %g drops trailing zeros and keeps six significant digits, so 0.3 prints as 0.3 and 0.1234567
    // as 0.123457. The defaults give consent=required,fill=yes,fail=none,delay=0.3.
    std::snprintf(delay, sizeof delay, "%g", delaySeconds);
    return std::string("consent=") + word(consent) + ",fill=" + (fill ? "yes" : "no") + ",fail=" + word(fail) +
           ",delay=" + delay;
}
