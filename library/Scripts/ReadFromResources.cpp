/*
 * Turns the current language's text resource into levels that are read by line index. The level
 * queries first call Load, which keeps the held lines or replaces them when the resource name
 * changes, and a level number passes inRange before parsed indexes with it. A line is checked and
 * cut only on its first read, and the result stays in the cache that the engine context holds.
 */
#include "library/Scripts/ReadFromResources.h"

#include <memory>

#include "engine/core/Context.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"

namespace {

constexpr std::string_view kResourceFolder = "dics/";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool hasBlank(std::string_view text) { return text.find_first_of(" \t") != std::string_view::npos; }

}  // namespace

// Made on the first call and handed to the context, so later calls in the same context find that
// one again.
ReadFromResources::Cache& ReadFromResources::cache() {
    engine::Context& c = engine::ctx();
    if (auto* existing = c.service<Cache>()) return *existing;
    auto created = std::make_shared<Cache>();
    c.provide(created);
    return *created;
}

void ReadFromResources::Load() {
    Cache& c = cache();
    c.fileName = std::string(kResourceFolder) + Idioma::getIdioma();
    // Without lines the cache doesn't count as loaded, so a missing or empty resource is tried
    // again on each call.
    if (!c.loadedFile.empty() && c.fileNameLoaded == c.fileName) return;
    c.loadedFile.clear();
    c.parsed.clear();
    const auto text = engine::ctx().resources().loadText(c.fileName);
    Logs::debug(std::string("entra: ") + (text ? "True" : "False"));
    if (text) {
        c.loadedFile = splitLines(*text);
        // One unfilled slot per line, so the same index serves both vectors.
        c.parsed.resize(c.loadedFile.size());
        Logs::debug("Mida translations: " + std::to_string(c.loadedFile.size()));
    }
    // Set even when nothing was loaded, since the error messages name the resource from it.
    c.fileNameLoaded = c.fileName;
}

std::string ReadFromResources::getLine(int pos) {
    Load();
    if (!inRange(pos)) {
        Logs::error("No level " + std::to_string(pos) + " in " + cache().fileNameLoaded + " (" +
                    std::to_string(cache().loadedFile.size()) + " levels)");
        return "";
    }
    return cache().loadedFile[static_cast<std::size_t>(pos)];
}

int ReadFromResources::getCount() {
    Load();
    return static_cast<int>(cache().loadedFile.size());
}

bool ReadFromResources::isNivell(int nivell) {
    Load();
    return inRange(nivell) && parsed(nivell).fault.empty();
}

std::vector<std::string> ReadFromResources::getLletres(int nivell) { return level(nivell).letters; }

std::vector<std::string> ReadFromResources::getParaules(int nivell) { return level(nivell).words; }

// The result refers into the cache or to the shared empty value. A Load that changes the resource
// clears the cache's entries, so the callers copy the part they want at once.
const ReadFromResources::Parsed& ReadFromResources::level(int nivell) {
    static const Parsed none;
    Load();
    if (!inRange(nivell)) {
        // Logs the number outside the resource.
        getLine(nivell);
        return none;
    }
    const Parsed& line = parsed(nivell);
    if (!line.fault.empty()) {
        Logs::error("Level " + std::to_string(nivell) + " of " + cache().fileNameLoaded + " is malformed: " + line.fault);
    }
    return line;
}

const ReadFromResources::Parsed& ReadFromResources::parsed(int pos) {
    std::optional<Parsed>& held = cache().parsed[static_cast<std::size_t>(pos)];
    if (!held) {
        const std::string& line = cache().loadedFile[static_cast<std::size_t>(pos)];
        held.emplace();
        held->fault = lineFault(line);
        // A line without a fault has a ";", so both fields exist. What follows a second ";" is
        // ignored here, as it is in lineFault.
        if (held->fault.empty()) {
            const std::vector<std::string> fields = split(line, ';');
            held->letters = split(fields[0], ',');
            held->words = split(fields[1], ',');
        }
    }
    return *held;
}

namespace {

// Calls each(field) for every field of text cut at separator, empty ones
// kept, without copying them; stops early when each returns false.
template <class Each>
void eachField(std::string_view text, char separator, Each&& each) {
    // "A,,B" gives "A", "" and "B"; an empty text still gives one empty field.
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        if (!each(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start))) return;
        if (at == std::string_view::npos) return;
        start = at + 1;
    }
}

// Whether every element of a list is a word: not empty, no blank in it.
// The number of elements goes to count.
bool isWellFormedList(std::string_view list, std::size_t& count) {
    bool ok = true;
    count = 0;
    eachField(list, ',', [&](std::string_view element) {
        ++count;
        // The walk ends at the first bad element, so count is complete only when the result is
        // true; lineFault looks at it only then.
        ok = !element.empty() && !hasBlank(element);
        return ok;
    });
    return ok;
}

}  // namespace

std::string ReadFromResources::lineFault(std::string_view line) {
    const std::size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos) return "no \";\" between the board and the words";
    std::size_t count = 0;
    if (!isWellFormedList(line.substr(0, semicolon), count) || count != kBoardLetters) return "the board is not seven letters";
    std::string_view words = line.substr(semicolon + 1);
    // Without a second ";" the find gives npos and the rest of the line is kept. "A,B,C,D,E,F,G;"
    // is a fault, because its empty list counts as one empty word.
    words = words.substr(0, words.find(';'));
    if (!isWellFormedList(words, count)) return "an empty word or a blank in the word list";
    return "";
}

bool ReadFromResources::inRange(int pos) {
    return pos >= 0 && static_cast<std::size_t>(pos) < cache().loadedFile.size();
}

std::vector<std::string> ReadFromResources::splitLines(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(at));
            break;
        }
        lines.emplace_back(text.substr(at, end - at));
        at = end + 1;
        // CR LF is one break: "A\r\n\r\nB" gives "A", "" and "B". The blank line keeps its place,
        // so the numbers of the levels after it still match their lines.
        if (text[end] == '\r' && at < text.size() && text[at] == '\n') ++at;
    }
    return lines;
}

std::vector<std::string> ReadFromResources::split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        fields.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    fields.emplace_back(text.substr(start));
    return fields;
}
