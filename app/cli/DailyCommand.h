#pragma once

#include <ostream>
#include <string>
#include <vector>

// `septet daily ...`: today's puzzle of a language without the window.
// args are the words after "daily"; --lang L chooses the language for this
// run only. Returns the exit status: 0 done, 1 no board could be read,
// 2 bad arguments or a date outside the puzzles' range (one line on err).
int runDailyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
