#pragma once

#include <ostream>
#include <string>
#include <vector>

// `septet words ...`: checks words against the dictionaries without the
// window. args are the words after "words". Uses the installed engine
// context (data folder, asset folder, preference store) as the game does.
// Returns the exit status: 0 done, 1 a dictionary could not be used,
// 2 bad arguments (one line on err).
int runWordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
