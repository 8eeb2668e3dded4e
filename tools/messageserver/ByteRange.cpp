/*
 * Turns a Range header into the first byte and the length to send. of() strips the unit, splits at
 * the dash, has number() read both sides and clamps the outcome to the file's size, so a Part is
 * never empty.
 */
#include "ByteRange.h"

#include <charconv>
#include <optional>

namespace {

std::optional<std::uint64_t> number(std::string_view digits) {
    std::uint64_t value = 0;
    if (digits.empty()) return std::nullopt;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The digits must fill the whole text: "5x" or a value beyond 64 bits gives nothing.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

ByteRange ByteRange::of(const char* header, std::uint64_t size) {
    const ByteRange whole{Kind::Whole, 0, size};
    if (header == nullptr) return whole;
    std::string_view text(header);
    if (!text.starts_with("bytes=")) return whole;
    text.remove_prefix(6);
    if (text.find(',') != std::string_view::npos) return {Kind::Unsatisfiable, 0, 0};
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) return whole;
    const auto first = number(text.substr(0, dash));
    const auto last = number(text.substr(dash + 1));
    if (!first) {  // "-N": the last N bytes
        if (!last) return whole;
        if (*last == 0 || size == 0) return {Kind::Unsatisfiable, 0, 0};
        // For 1000 bytes, "-200" gives first 800 and length 200; "-5000" gives the full 1000.
        const std::uint64_t length = *last < size ? *last : size;
        return {Kind::Part, size - length, length};
    }
    if (last && *last < *first) return whole;
    if (*first >= size) return {Kind::Unsatisfiable, 0, 0};
    // The header's last byte is inclusive, so "0-99" has length 100. Comparing before adding one
    // keeps the largest value from wrapping.
    const std::uint64_t end = last && *last < size ? *last + 1 : size;
    return {Kind::Part, *first, end - *first};
}
