#pragma once

#include <optional>
#include <string>
#include <string_view>

// Floats as scripted runs print and read them: the shortest text that reads
// back as the same float, as std::to_chars writes it ("0.5", "1200",
// "1e+06"), and std::from_chars's form for reading. The web build's libc++
// has neither for float, so there they are made from snprintf and strtof.
std::string floatText(float value);
// The float that the whole of `text` spells, or nothing.
std::optional<float> readFloat(std::string_view text);
