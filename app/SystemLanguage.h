#pragma once

#include <functional>
#include <optional>
#include <string>

// The language the desktop's locale asks programs to speak: the first of
// LC_ALL, LC_MESSAGES and LANG that is set, as the C library reads them
// ("de_DE.UTF-8" is "de"), when it names one of the game's languages.
// "C", "POSIX" and the rest give none.
namespace SystemLanguage {

using Environment = std::function<const char*(const char* name)>;

std::optional<std::string> fromLocale(const Environment& environment);

// A first start (no language stored yet) takes the locale's language.
void takeOnFirstStart(const Environment& environment);

}  // namespace SystemLanguage
