#include "tools/words/RankedList.h"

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

// The JSON string that starts at the quote at text[i]; i ends past it. Only
// the escapes of quotes and backslashes occur in the lists.
std::string readString(std::string_view text, std::size_t& i) {
    std::string value;
    for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        value += text[i];
    }
    if (i >= text.size()) throw std::runtime_error("unterminated string in a word list");
    ++i;
    return value;
}

}  // namespace

std::vector<std::string> RankedList::readLines(const std::filesystem::path& file) {
    std::istringstream in(readAll(file));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> RankedList::readWordObjects(const std::filesystem::path& file, std::size_t limit) {
    return parseWordObjects(readAll(file), limit);
}

std::vector<std::string> RankedList::parseWordObjects(std::string_view json, std::size_t limit) {
    constexpr std::string_view kKey = "\"word\"";
    std::vector<std::string> words;
    std::size_t at = json.find(kKey);
    while (at != std::string_view::npos && words.size() < limit) {
        std::size_t i = json.find('"', json.find(':', at + kKey.size()));
        if (i == std::string_view::npos) throw std::runtime_error("malformed word list");
        words.push_back(readString(json, i));
        at = json.find(kKey, i);
    }
    return words;
}
