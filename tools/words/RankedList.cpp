/*
 * Loads word lists from disk and returns them in file order, so an index in the vector is a word's
 * rank. Both file readers take the whole text through readAll, and the JSON one passes it on to
 * parseWordObjects, which also works on text already in memory. A file that cannot be opened, or
 * JSON of the wrong shape, ends in std::runtime_error.
 */
#include "tools/words/RankedList.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string() + " (see tools/levels/README.md)");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::vector<std::string> RankedList::readLines(const std::filesystem::path& file) {
    std::istringstream in(readAll(file));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // Binary mode can leave the \r of CRLF line ends, so "the\r\n" would give "the\r" without
        // this. Empty lines are kept.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> RankedList::readWordObjects(const std::filesystem::path& file, std::size_t limit) {
    return parseWordObjects(readAll(file), limit);
}

std::vector<std::string> RankedList::parseWordObjects(std::string_view json, std::size_t limit) {
    nlohmann::json list;
    try {
        list = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(std::string("malformed word list: ") + e.what());
    }
    if (!list.is_array()) throw std::runtime_error("malformed word list: an array of objects expected");
    std::vector<std::string> words;
    for (const nlohmann::json& entry : list) {
        // The limit applies after the whole text is parsed: broken JSON throws even beyond it, but
        // a misshapen entry past it goes unnoticed.
        if (words.size() >= limit) break;
        // A non-object entry yields end(), so the test below rejects it before word is
        // dereferenced.
        const auto word = entry.is_object() ? entry.find("word") : entry.end();
        if (word == entry.end() || !word->is_string()) {
            throw std::runtime_error("malformed word list: entry " + std::to_string(words.size()) + " has no \"word\"");
        }
        words.push_back(word->get<std::string>());
    }
    return words;
}
