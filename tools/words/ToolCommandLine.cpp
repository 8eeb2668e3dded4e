/*
 * Runs CLI11 over the arguments after the program name and rewrites its parse errors as
 * std::runtime_error.
 */
#include "tools/words/ToolCommandLine.h"

#include <CLI/CLI.hpp>

#include <stdexcept>
#include <vector>

void ToolCommandLine::parse(CLI::App& app, int argc, char** argv) {
    // Called without a name, this removes the built-in help flag, so --help is an unknown option
    // unless the tool defines it.
    app.set_help_flag();
    // Lets unmatched words through parsing, so that the check at the end can name the first one.
    app.allow_extras();
    try {
        // CLI11 takes the words last first.
        app.parse(std::vector<std::string>(std::make_reverse_iterator(argv + argc), std::make_reverse_iterator(argv + 1)));
    } catch (const CLI::ArgumentMismatch& e) {
        // ArgumentMismatch derives from ParseError, so this handler has to come first. Only the
        // text before the first colon, the option's name, is kept.
        const std::string message = e.what();
        throw std::runtime_error("missing value after " + message.substr(0, message.find(':')));
    } catch (const CLI::ParseError& e) {
        throw std::runtime_error(e.what());
    }
    if (!app.remaining().empty()) throw std::runtime_error("unknown option " + app.remaining().front());
}
