/*
 * Converts floats to short text and back, through one of two implementations picked at compile
 * time. The native one hands both directions to <charconv>. The Emscripten one finds the digits
 * and the power of ten first, builds a fixed and a scientific spelling from them and keeps the
 * shorter. Either reader refuses a text it cannot use to its last character.
 */
#include "app/FloatText.h"

#include <charconv>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#endif

#ifndef __EMSCRIPTEN__

std::string floatText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::to_string(value);
}

std::optional<float> readFloat(std::string_view text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.5x" gives nothing, but "inf" and "nan" pass: a caller that needs a finite number checks
    // for itself, as parseFloat does.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

#else

namespace {
// The shortest scientific form that reads back as `value` (finite, not
// negative): its digits and its power of ten.
void shortestDigits(float value, std::string& digits, int& exponent) {
    char buffer[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
        // Nine significant digits bring back any float, so even the last round leaves a usable
        // text in buffer.
        if (std::strtof(buffer, nullptr) == value) break;
    }
    const std::string text = buffer;
    const auto e = text.find('e');
    digits.clear();
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') digits += text[i];
    }
    exponent = std::atoi(text.c_str() + e + 1);
}
}  // namespace

std::string floatText(float value) {
    if (std::isnan(value)) return "nan";
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    std::string digits;
    int exponent = 0;
    shortestDigits(std::fabs(value), digits, exponent);
    const int count = static_cast<int>(digits.size());

    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific += "." + digits.substr(1);
    const int power = exponent < 0 ? -exponent : exponent;
    scientific += exponent < 0 ? "e-" : "e+";
    if (power < 10) scientific += '0';
    scientific += std::to_string(power);

    std::string fixed;
    // Where the point falls: 1200 has digits "12" and exponent 3, so two zeros follow; 12.5 has
    // "125" and 1, so it comes after two digits; 0.05 has "5" and -2, so one zero precedes the
    // digits.
    if (exponent >= count - 1) {
        fixed = digits + std::string(static_cast<std::size_t>(exponent - count + 1), '0');
    } else if (exponent >= 0) {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    // std::to_chars keeps the fixed form unless the scientific one is shorter.
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

std::optional<float> readFloat(std::string_view text) {
    // std::from_chars reads no leading blank or plus sign and no hexadecimal
    // form, which strtof would.
    if (text.empty() || text.front() == '+' || std::isspace(static_cast<unsigned char>(text.front())) ||
        text.find_first_of("xX") != std::string_view::npos) {
        return std::nullopt;
    }
    // strtof needs a terminated string, which a string_view need not be. A null byte inside stops
    // it early, and the end check then refuses the text.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

#endif
