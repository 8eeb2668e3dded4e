#include "app/CommandLine.h"

#include <CLI/CLI.hpp>


CommandLine::CommandLine(int argc, char** argv) : args_(argv + 1, argv + argc) {}

namespace {

// Runs app, which knows one option, over args; args keep the words it does
// not know, in order. False with "NAME needs a value" when the option lacks
// its value.
bool parseOne(CLI::App& app, const std::string& name, std::vector<std::string>& args, std::string& error) {
    app.set_help_flag();
    app.allow_extras();
    try {
        // CLI11 takes the words last first.
        std::vector<std::string> words(args.rbegin(), args.rend());
        app.parse(words);
    } catch (const CLI::ParseError&) {
        error = name + " needs a value";
        return false;
    }
    args = app.remaining();
    return true;
}

}  // namespace

bool CommandLine::takeOption(const std::string& name, std::optional<std::string>& value, std::string& error) {
    CLI::App app;
    app.add_option_function<std::string>(name, [&value](const std::string& given) { value = given; })
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeFirst);
    return parseOne(app, name, args_, error);
}

bool CommandLine::takeOption(const std::string& name, std::optional<std::filesystem::path>& value,
                             std::string& error) {
    std::optional<std::string> text;
    if (!takeOption(name, text, error)) return false;
    if (text) {
        if (text->empty()) {
            error = name + " needs a value";
            return false;
        }
        value = *text;
    }
    return true;
}

bool CommandLine::takeFlag(const std::string& name) {
    CLI::App app;
    bool given = false;
    app.add_flag(name, given);
    std::string error;
    return parseOne(app, name, args_, error) && given;
}
