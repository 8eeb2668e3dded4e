#pragma once

#include <string>

namespace CLI {
class App;
}

// The command line of a content tool, read with CLI11 into the options
// defined on the app. Throws std::runtime_error with "missing value after
// --name" when an option lacks its value, "unknown option WORD" for the
// first word no option takes, or CLI11's message for a value it cannot
// convert.
class ToolCommandLine {
public:
    static void parse(CLI::App& app, int argc, char** argv);
};
