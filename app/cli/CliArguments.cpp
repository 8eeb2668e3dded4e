#include "app/cli/CliArguments.h"
#include "app/QuotedText.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <system_error>

#include "engine/core/Context.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "game/BDD/WordText.h"
#include "game/Languages/Languages.h"

namespace {

// The option a CLI11 error names: its message starts with "--name: ".
std::string optionOf(const CLI::ParseError& error) {
    const std::string message = error.what();
    return message.substr(0, message.find(':'));
}

}  // namespace

void CliArguments::read(const std::vector<std::string>& args, const ValueOptions& options) {
    CLI::App app;
    // Without a name this removes CLI11's built-in help flag, which would end the parse with an
    // exception; help is an ordinary flag here, and -h arrives among the leftover words.
    app.set_help_flag();
    // Words CLI11 does not know stay in order: they are the command, its
    // operands and the unknown options.
    app.allow_extras();
    app.add_flag("--help", help);
    app.add_option_function<std::string>("--lang", [this](const std::string& value) { lang = value; })
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    for (const auto& option : options) {
        // A named reference, as lambdas may not capture structured bindings.
        const auto& take = option.second;
        // The vector form gathers repeated options into one call, values in order. One value per
        // occurrence keeps the next word free to be an operand.
        app.add_option_function<std::vector<std::string>>(
               option.first, [&take](const std::vector<std::string>& values) {
                   for (const std::string& value : values) take(value);
               })
            ->allow_extra_args(false);
    }
    for (const std::string& arg : parse(app, args)) {
        if (arg == "-h") help = true;
        else if (arg.size() > 1 && arg.rfind("--", 0) == 0) throw BadArguments("unknown option " + arg);
        else if (command.empty()) command = arg;
        else operands.push_back(arg);
    }
}

std::string CliArguments::language() const {
    if (!lang) throw BadArguments(command + " needs --lang L");
    return checkedLanguage(*lang);
}

void CliArguments::expectOperands(std::size_t min, std::size_t max) const {
    if (operands.size() < min) throw BadArguments(command + ": missing argument (see --help)");
    if (operands.size() > max) throw BadArguments(command + ": unexpected argument " + quotedText(operands[max]));
}

std::vector<std::string> CliArguments::parse(CLI::App& app, const std::vector<std::string>& args) {
    // ArgumentMismatch is itself a ParseError, so its handler must stand first or the general one
    // would take it.
    try {
        // CLI11 takes the words last first.
        app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
    } catch (const CLI::ArgumentMismatch& e) {
        throw BadArguments(optionOf(e) + " needs a value");
    } catch (const CLI::ParseError& e) {
        throw BadArguments(e.what());
    }
    return app.remaining();
}

std::string CliArguments::checkedLanguage(const std::string& text) {
    std::string code = WordText::toLower(text);
    if (!Languages::isGame(code)) {
        throw BadArguments("unknown language " + quotedText(text) + " (one of " + Languages::gameList() + ")");
    }
    return code;
}

void CliArguments::useDataFolder(const std::filesystem::path& folder) {
    if (std::string error = engine::DataFolder::prepare(folder); !error.empty()) throw BadArguments(error);
    engine::ctx().setDataFolder(std::make_unique<engine::DataFolder>(folder));
    // Read as it is now: a game may be playing on this folder.
    engine::ctx().setPrefs(std::make_unique<engine::SqlitePreferenceStore>(
        folder / "prefs.sqlite", engine::SqlitePreferenceStore::Access::ReadOnly));
}

int CliArguments::run(std::string_view name, std::ostream& err, const std::function<int()>& body) {
    try {
        return body();
    } catch (const BadArguments& e) {
        // Every echoed value is quoted already; this bounds what is left.
        err << name << ": " << printableLine(e.what()) << '\n';
        return kBadArguments;
    }
}
