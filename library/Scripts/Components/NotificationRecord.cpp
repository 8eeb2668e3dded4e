/*
 * Checks the server's JSON answer, cleans its texts and packs a list of fields into one string
 * that can be stored and read back. Separators inside a field are escaped by store and restored by
 * read, which also accepts the older unescaped form. The package name test works on its own and
 * looks at the form of the name only.
 */
#include "library/Scripts/Components/NotificationRecord.h"

#include <nlohmann/json.hpp>

namespace NotificationRecord {

namespace {
// This prefix alone tells the two stored forms apart. If it changed, records already saved would
// be split as the older form, at escaped semicolons too, with their backslashes left in.
const std::string marker = "~2;";

// The text without control characters (C0, DEL and C1), which would show
// as raw bytes or cut it short (a NUL); line breaks stay, a tab is a blank.
std::string withoutControls(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and be dropped as
        // controls without this cast.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || c >= 0x20) {
            // U+0080 to U+009F are 0xC2 0x80 to 0xC2 0x9F in UTF-8.
            if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9f &&
                static_cast<unsigned char>(text[i + 1]) >= 0x80) {
                ++i;
                continue;
            }
            if (c != 0x7f) out += static_cast<char>(c);
        } else if (c == '\t') {
            out += ' ';
        }
    }
    return out;
}
}  // namespace

std::optional<std::vector<std::string>> fromJson(const std::string& body, std::string& error) {
    // With exceptions switched off, a syntax error yields a discarded value, tested next.
    const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded()) {
        error = "the answer is not JSON";
        return std::nullopt;
    }
    if (!parsed.is_array() || parsed.size() != fieldCount) {
        error = "the answer is not an array of six strings";
        return std::nullopt;
    }
    std::vector<std::string> fields;
    for (const auto& item : parsed) {
        if (!item.is_string()) {
            error = "the answer is not an array of six strings";
            return std::nullopt;
        }
        fields.push_back(withoutControls(item.get<std::string>()));
    }
    return fields;
}

// The fields "a;b" and "c" become "~2;a\;b;c". The backslash is escaped too, or one at the end of
// a field would swallow the separator after it.
std::string store(const std::vector<std::string>& fields) {
    std::string out = marker;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ';';
        for (char c : fields[i]) {
            if (c == '\\' || c == ';') out += '\\';
            out += c;
        }
    }
    return out;
}

std::vector<std::string> read(const std::string& stored) {
    std::vector<std::string> fields;
    if (stored.empty()) return fields;
    if (stored.rfind(marker, 0) != 0) {
        // The older form: split at every ";", empty parts kept.
        std::size_t from = 0;
        while (true) {
            const auto at = stored.find(';', from);
            fields.push_back(stored.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) return fields;
            from = at + 1;
        }
    }
    // One field is open from the start, so the marker alone reads as a single empty text, not as
    // an empty list.
    fields.emplace_back();
    for (std::size_t i = marker.size(); i < stored.size(); ++i) {
        const char c = stored[i];
        // The character after a backslash is taken as it is; a lone backslash at the very end has
        // none and is kept.
        if (c == '\\' && i + 1 < stored.size()) {
            fields.back() += stored[++i];
        } else if (c == ';') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Needs at least two non-empty parts: "com.game" passes, "game" has one part, "com..game" fails at
// the second dot and "com." at the final test. A part may begin with a digit.
bool isPackageName(const std::string& text) {
    if (text.empty() || text.size() > 255) return false;
    std::size_t parts = 1;
    bool partEmpty = true;
    for (char c : text) {
        if (c == '.') {
            if (partEmpty) return false;
            ++parts;
            partEmpty = true;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') {
            partEmpty = false;
        } else {
            return false;
        }
    }
    return !partEmpty && parts >= 2;
}

}  // namespace NotificationRecord
