/*
 * Turns a preference store into lines of printable text and back. Writing visits the stored values
 * and escapes keys and strings, so the only raw tabs are the two separators and the only raw line
 * breaks end lines. Reading checks the first line, then hands each later line to a parser that
 * splits it at those tabs, undoes the escapes, converts the value by its kind and sets it in a
 * fresh in-memory store. A line that fails adds a fault and reading goes on; a wrong first line
 * ends it at once.
 */
#include "engine/services/PreferenceText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace engine {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// The loop variable is unsigned so that bytes past ASCII compare as 0x80 and up and give a valid
// index into kHex. A tab becomes \x09, and the backslash itself becomes \x5c, which keeps the
// escapes unambiguous.
void escapeInto(std::string& out, std::string_view text) {
    for (unsigned char c : text) {
        if (c < 0x20 || c >= 0x7f || c == '\\') {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Bytes that escapeInto would have escaped are refused when they appear raw. This also
        // catches a third tab in a line, since readLine leaves it in the value.
        if (c < 0x20 || c >= 0x7f) return std::nullopt;
        if (c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        // An escape takes four characters, so the last one, at i + 3, must exist: "\x4" at the end
        // of the text is refused.
        if (i + 3 >= text.size() || text[i + 1] != 'x') return std::nullopt;
        const int high = hexDigit(text[i + 2]);
        const int low = hexDigit(text[i + 3]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 3;
    }
    return out;
}

std::string floatText(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[32];
    // Nine digits turn 0.1f into "0.100000001", which strtof reads back as the same float.
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

std::optional<int> parseInt(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    // Parsed wider than int so that 2147483648 is seen as out of range and refused instead of
    // being cut down. For "12x" the end pointer stops at the x, which refuses it too.
    const long long number = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<float> parseFloat(const std::string& text) {
    // Handled before strtof because the check below refuses every other spelling of NaN. The
    // infinities need no such case: strtof reads "inf" and "-inf" itself.
    if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    if (*end != '\0' || std::isnan(number)) return std::nullopt;
    return number;
}

// Reads one value line into the store; false when it holds none.
bool readLine(std::string_view line, MemoryPreferenceStore& values) {
    const std::size_t first = line.find('\t');
    if (first == std::string_view::npos) return false;
    const std::size_t second = line.find('\t', first + 1);
    if (second == std::string_view::npos) return false;
    const std::string_view kind = line.substr(0, first);
    // In "i\tcoins\t5" the tabs are at 1 and 7, so the key is the five characters from 2 and the
    // value starts at 8.
    const auto key = unescape(line.substr(first + 1, second - first - 1));
    const auto value = unescape(line.substr(second + 1));
    if (!key || !value) return false;
    if (kind == "i") {
        const auto number = parseInt(*value);
        if (!number) return false;
        values.setInt(*key, *number);
    } else if (kind == "f") {
        const auto number = parseFloat(*value);
        if (!number) return false;
        values.setFloat(*key, *number);
    } else if (kind == "s") {
        values.setString(*key, *value);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::string PreferenceText::write(const MemoryPreferenceStore& values) {
    std::string out(header);
    out += '\n';
    values.forEach([&out](const std::string& key, const MemoryPreferenceStore::Value& value) {
        // A kind added to Value needs a branch here and one in readLine; otherwise it reaches the
        // std::get below, which throws for anything but a string.
        if (const int* number = std::get_if<int>(&value)) {
            out += "i\t";
            escapeInto(out, key);
            out += '\t' + std::to_string(*number);
        } else if (const float* real = std::get_if<float>(&value)) {
            out += "f\t";
            escapeInto(out, key);
            out += '\t' + floatText(*real);
        } else {
            out += "s\t";
            escapeInto(out, key);
            out += '\t';
            escapeInto(out, std::get<std::string>(value));
        }
        out += '\n';
    });
    return out;
}

PreferenceText::Read PreferenceText::read(std::string_view text) {
    Read result;
    const std::size_t headerEnd = text.find('\n');
    const std::string_view first = text.substr(0, headerEnd);
    if (first != header) {
        std::string shown;
        // Cut to 40 bytes, then escaped, so a fault stays one short ASCII line whatever the text
        // holds.
        escapeInto(shown, first.substr(0, 40));
        result.faults.push_back("it does not start with \"" + std::string(header) + "\" but with \"" + shown + "\"");
        return result;
    }
    int number = 1;
    // `start` is the line break before the next line. After the final line break start + 1 equals
    // the size, so no empty last line is reported; an empty line in the middle is a fault.
    for (std::size_t start = headerEnd; start != std::string_view::npos && start + 1 < text.size();) {
        ++number;
        const std::size_t end = text.find('\n', start + 1);
        const std::string_view line = text.substr(start + 1, end == std::string_view::npos ? end : end - start - 1);
        if (!readLine(line, result.values)) {
            std::string shown;
            escapeInto(shown, line.substr(0, 60));
            result.faults.push_back("line " + std::to_string(number) + " holds no value: \"" + shown + "\"");
        }
        start = end;
    }
    return result;
}

}  // namespace engine
