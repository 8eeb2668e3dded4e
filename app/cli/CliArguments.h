#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

// The words of a `septet words` or `septet levels` command line: the command
// word, its operands, --lang and --help, with the checks and exit statuses
// those commands share.
class CliArguments {
public:
    // A command line that cannot be run; run() prints its message.
    class BadArguments : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr int kFailed = 1;
    static constexpr int kBadArguments = 2;

    // The options other than --lang that take a value, each with what it
    // does with the value, in the order the options stand.
    using ValueOptions = std::map<std::string, std::function<void(const std::string&)>, std::less<>>;

    std::string command;
    // The last --lang given.
    std::optional<std::string> lang;
    std::vector<std::string> operands;
    bool help = false;

    // Reads args with CLI11: --help or -h, --lang V (the last one counts),
    // the value options, each as often as given; any other word of two or
    // more characters that starts with "--" is an unknown option; the first
    // remaining word is the command, the rest its operands, in order.
    void read(const std::vector<std::string>& args, const ValueOptions& options);
    // The language of --lang, lower case, which the command needs.
    std::string language() const;
    // Fails unless the command has between min and max operands.
    void expectOperands(std::size_t min, std::size_t max) const;

    // Parses args with app, which allows extras, and gives the words it
    // does not know, in order; an option without its value fails with
    // "--name needs a value".
    static std::vector<std::string> parse(CLI::App& app, const std::vector<std::string>& args);
    // A game language code in any case, in lower case.
    static std::string checkedLanguage(const std::string& text);
    // The saved game of another folder: its data folder and its preference
    // store, read-only, as every `septet levels` command reads it.
    static void useDataFolder(const std::filesystem::path& folder);
    // The status body returns, or kBadArguments after writing
    // "name: message" on err when it throws BadArguments.
    static int run(std::string_view name, std::ostream& err, const std::function<int()>& body);
};
