#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The arguments of the binary, from which options are taken one by one
// (with CLI11); what is left is the command and its own arguments, in order.
class CommandLine {
public:
    CommandLine(int argc, char** argv);
    explicit CommandLine(std::vector<std::string> args) : args_(std::move(args)) {}

    // Takes "--name VALUE" or "--name=VALUE" wherever it stands; when it
    // stands more than once, the first counts. False with a message when the
    // value is missing.
    bool takeOption(const std::string& name, std::optional<std::filesystem::path>& value, std::string& error);
    bool takeOption(const std::string& name, std::optional<std::string>& value, std::string& error);
    // Takes a flag without a value wherever it stands.
    bool takeFlag(const std::string& name);

    const std::vector<std::string>& remaining() const { return args_; }

private:
    std::vector<std::string> args_;
};
