#include "app/CommandLine.h"

#include <algorithm>

CommandLine::CommandLine(int argc, char** argv) : args_(argv + 1, argv + argc) {}

bool CommandLine::takeOption(const std::string& name, std::optional<std::string>& value, std::string& error) {
    for (std::size_t i = 0; i < args_.size(); ++i) {
        const std::string& arg = args_[i];
        if (arg == name) {
            if (i + 1 >= args_.size()) {
                error = name + " needs a value";
                return false;
            }
            value = args_[i + 1];
            args_.erase(args_.begin() + static_cast<long>(i), args_.begin() + static_cast<long>(i) + 2);
            return true;
        }
        if (arg.rfind(name + "=", 0) == 0) {
            value = arg.substr(name.size() + 1);
            args_.erase(args_.begin() + static_cast<long>(i));
            return true;
        }
    }
    return true;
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
    auto it = std::find(args_.begin(), args_.end(), name);
    if (it == args_.end()) return false;
    args_.erase(it);
    return true;
}
