#include "app/cli/CliArguments.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "engine/core/Context.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "game/BDD/WordText.h"
#include "game/Languages/Languages.h"

void CliArguments::read(const std::vector<std::string>& args, const ValueOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") help = true;
        else if (arg == "--lang") lang = takeValue(args, i);
        else if (auto option = options.find(arg); option != options.end()) option->second(takeValue(args, i));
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
    if (operands.size() > max) throw BadArguments(command + ": unexpected argument \"" + operands[max] + "\"");
}

std::string CliArguments::takeValue(const std::vector<std::string>& args, std::size_t& i) {
    if (i + 1 >= args.size()) throw BadArguments(args[i] + " needs a value");
    return args[++i];
}

std::string CliArguments::checkedLanguage(const std::string& text) {
    std::string code = WordText::toLower(text);
    if (!Languages::isGame(code)) {
        throw BadArguments("unknown language \"" + text + "\" (one of " + Languages::gameList() + ")");
    }
    return code;
}

void CliArguments::useDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    engine::ctx().setDataFolder(std::make_unique<engine::DataFolder>(folder));
    // Read as it is now: a game may be playing on this folder.
    engine::ctx().setPrefs(std::make_unique<engine::SqlitePreferenceStore>(
        folder / "prefs.sqlite", engine::SqlitePreferenceStore::Access::ReadOnly));
}

int CliArguments::run(std::string_view name, std::ostream& err, const std::function<int()>& body) {
    try {
        return body();
    } catch (const BadArguments& e) {
        err << name << ": " << e.what() << '\n';
        return kBadArguments;
    }
}
