#pragma once
// What a Range header asks of a file: the whole file, one part of it, or
// nothing it can give. Only one range is served; a header asking for
// several is refused, so no request can make the server build a
// many-part answer.
#include <cstdint>
#include <string_view>

struct ByteRange {
    enum class Kind { Whole, Part, Unsatisfiable };
    Kind kind = Kind::Whole;
    std::uint64_t first = 0;
    std::uint64_t length = 0;

    // The answer to `header` (nullptr: no Range header) for a file of
    // `size` bytes. A header that does not parse is ignored, as HTTP allows.
    static ByteRange of(const char* header, std::uint64_t size);
};
