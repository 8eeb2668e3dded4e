#pragma once

#include <string>

#include "app/cli/SessionLanguage.h"
#include "library/Scripts/Logs.h"

// Plays a command in a language for this run only (the player's stored
// language is never touched) and keeps the game's diagnostics out of the
// command's output; both come back as they were.
class CommandRun {
public:
    explicit CommandRun(const std::string& lang) : previousDebug_(Logs::isDebug()), language_(lang) {
        Logs::setDebug(false);
    }
    ~CommandRun() { Logs::setDebug(previousDebug_); }
    CommandRun(const CommandRun&) = delete;
    CommandRun& operator=(const CommandRun&) = delete;

private:
    bool previousDebug_;
    SessionLanguage language_;
};
