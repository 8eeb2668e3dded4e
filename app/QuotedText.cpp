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
    // At most this many bytes between the quotes, escapes included: a value
    // of control bytes would otherwise grow fourfold.
    constexpr std::size_t shown = 60;
    std::string out = "\"";
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::string piece;
        std::size_t taken = 1;
        if (c == '"' || c == '\\') {
            piece = {'\\', static_cast<char>(c)};
        } else if (c < 0x20 || c == 0x7f) {
            appendEscaped(piece, c);
        } else {
            // A UTF-8 sequence is kept whole or left out whole.
            while (c >= 0xc0 && i + taken < text.size() && (static_cast<unsigned char>(text[i + taken]) & 0xc0) == 0x80)
                ++taken;
            piece = std::string(text.substr(i, taken));
        }
        if (out.size() - 1 + piece.size() > shown) break;
        out += piece;
        i += taken;
    }
    out += '"';
    if (i < text.size()) out += " (cut, " + std::to_string(text.size()) + " bytes)";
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
