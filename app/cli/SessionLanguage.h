#pragma once

#include <string>

#include "library/Scripts/Idiomes/Idioma.h"

// Makes a language the current one for its lifetime, for this run only: the
// player's stored language is never touched, and the run's language ends
// with it.
class SessionLanguage {
public:
    explicit SessionLanguage(const std::string& lang) { Idioma::setSessionIdioma(lang); }
    ~SessionLanguage() { Idioma::setSessionIdioma(""); }
    SessionLanguage(const SessionLanguage&) = delete;
    SessionLanguage& operator=(const SessionLanguage&) = delete;
};
