#include "app/QuotedText.h"

namespace {

void appendEscaped(std::string& out, unsigned char c) {
    static constexpr char hex[] = "0123456789abcdef";
    out += "\\x";
    out += hex[c >> 4];
    out += hex[c & 15];
}

// The length of `text` cut to at most `limit` bytes without splitting a
// UTF-8 sequence.
std::size_t cutAt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    return end;
}

}  // namespace

std::string quotedText(std::string_view text) {
    constexpr std::size_t shown = 60;
    std::string out = "\"";
    const std::size_t end = cutAt(text, shown);
    for (std::size_t i = 0; i < end; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            appendEscaped(out, c);
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    if (end < text.size()) out += " (cut, " + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string printableLine(std::string_view text, std::size_t limit) {
    std::string out;
    const std::size_t end = cutAt(text, limit);
    for (std::size_t i = 0; i < end; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7f)
            appendEscaped(out, c);
        else
            out += static_cast<char>(c);
    }
    if (end < text.size()) out += "... (cut)";
    return out;
}
