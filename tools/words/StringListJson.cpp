#include "tools/words/StringListJson.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/text/Utf8.h"

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::vector<std::string> array() {
        std::vector<std::string> items;
        expect('[');
        if (peek() == ']') return ++pos_, items;
        while (true) {
            items.push_back(string());
            char next = peek();
            ++pos_;
            if (next == ']') break;
            if (next != ',') fail("',' or ']' expected");
        }
        if (peek() != '\0') fail("text after the array");
        return items;
    }

private:
    char peek() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' ||
                                       text_[pos_] == '\t')) {
            ++pos_;
        }
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }

    void expect(char c) {
        if (peek() != c) fail(std::string("'") + c + "' expected");
        ++pos_;
    }

    std::string string() {
        expect('"');
        std::string out;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) break;
            escaped(out, text_[pos_++]);
        }
        if (pos_ >= text_.size()) fail("unterminated string");
        ++pos_;
        return out;
    }

    void escaped(std::string& out, char c) {
        switch (c) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': out += engine::Utf8::fromCodePoints(std::u32string(1, hex4())); break;
            default: out += c;
        }
    }

    char32_t hex4() {
        if (pos_ + 4 > text_.size()) fail("short \\u escape");
        char32_t value = static_cast<char32_t>(std::stoul(std::string(text_.substr(pos_, 4)), nullptr, 16));
        pos_ += 4;
        return value;
    }

    [[noreturn]] void fail(const std::string& what) {
        throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(pos_));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::vector<std::string> StringListJson::parse(std::string_view json) { return Parser(json).array(); }

std::vector<std::string> StringListJson::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(text);
}
