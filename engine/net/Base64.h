#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (RFC 4648, alphabet with "+" and "/", "=" padding).
namespace Base64 {
std::string encode(std::string_view bytes);
// Nothing for text that is not canonical Base64: a character outside the
// alphabet, a length that is not a multiple of four, misplaced padding,
// or padding bits that are not zero.
std::optional<std::string> decode(std::string_view text);
}  // namespace Base64

}  // namespace engine
