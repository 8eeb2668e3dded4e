#pragma once

#include <string>
#include <string_view>

// A value as an error line echoes it: in double quotes, control bytes and
// quotes escaped, cut after 60 bytes with the length said, so that no
// line of the tools' errors grows past a few hundred bytes or moves the
// terminal's cursor.
std::string quotedText(std::string_view text);

// A whole error line made safe to print: control bytes escaped, cut after
// `limit` bytes.
std::string printableLine(std::string_view text, std::size_t limit = 300);
