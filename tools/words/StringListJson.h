#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Reads a JSON file that holds one array of strings, such as the lists of
// offensive words. Throws std::runtime_error on anything else.
class StringListJson {
public:
    static std::vector<std::string> read(const std::filesystem::path& file);
    static std::vector<std::string> parse(std::string_view json);
};
