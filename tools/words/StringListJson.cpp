/*
 * Turns a JSON array of strings into a vector in the same order; read only loads the text and
 * leaves the checks to parse, so an empty file fails as malformed JSON instead of giving an empty
 * list.
 */
#include "tools/words/StringListJson.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <stdexcept>

std::vector<std::string> StringListJson::parse(std::string_view json) {
    nlohmann::json list;
    try {
        list = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(std::string("JSON: ") + e.what());
    }
    if (!list.is_array()) throw std::runtime_error("JSON: an array of strings expected");
    std::vector<std::string> items;
    items.reserve(list.size());
    for (const nlohmann::json& item : list) {
        // One wrong item rejects the whole list. The size so far is the item's zero-based index:
        // ["a", 5] reports item 1.
        if (!item.is_string()) throw std::runtime_error("JSON: item " + std::to_string(items.size()) + " is no string");
        items.push_back(item.get<std::string>());
    }
    return items;
}

std::vector<std::string> StringListJson::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(text);
}
