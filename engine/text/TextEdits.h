#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The blanks trim() takes off by default.
inline constexpr std::string_view kBlanks = " \t\n\r\f\v";

// text without the given blanks at either end.
inline std::string_view trim(std::string_view text, std::string_view blanks = kBlanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Replaces every `from` in text with `to`, left to right; what a
// replacement puts in is not searched again. An empty `from` changes nothing.
inline void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// text with the ASCII letters A to Z in lower case; other bytes (UTF-8
// among them) stay as they are.
inline std::string asciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// One item of a comma-separated list of settings, "key=value": the item,
// key and value each trimmed of the given blanks. An item without "=" has
// hasValue false, its key the whole item and an empty value.
struct KeyValueItem {
    std::string_view item;
    std::string_view key;
    std::string_view value;
    bool hasValue = false;
};

// The items of "a=1, b=2,,c": empty items (a trailing comma, ",,") are
// left out.
inline std::vector<KeyValueItem> keyValueItems(std::string_view text, std::string_view blanks = kBlanks) {
    std::vector<KeyValueItem> items;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = trim(text.substr(0, comma), blanks);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (item.empty()) continue;
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            items.push_back({item, item, {}, false});
        } else {
            items.push_back({item, trim(item.substr(0, equals), blanks), trim(item.substr(equals + 1), blanks), true});
        }
    }
    return items;
}

}  // namespace engine
