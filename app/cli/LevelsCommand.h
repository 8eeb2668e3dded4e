#pragma once

#include <ostream>
#include <string>
#include <vector>

// `septet levels ...`: the predefined and random levels of a language
// without the window. args are the words after "levels". Uses the installed
// engine context (data folder, asset folder, preference store) as the game
// does; --lang L chooses the language for this run only, and the player's
// stored language is back as it was when the command returns.
// Returns the exit status: 0 done, 1 the levels or the dictionary failed,
// 2 bad arguments (one line on err).
int runLevelsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
