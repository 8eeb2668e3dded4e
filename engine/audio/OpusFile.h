#pragma once

#include <optional>
#include <string_view>

namespace engine {

// What the game needs to know of an Ogg Opus file (the web page's sounds)
// before the browser has decoded it.
class OpusFile {
public:
    // The sound's length in seconds: the last page's granule position, in
    // 48 kHz samples, less the pre-skip its identification header names.
    // Nothing when the bytes are no Ogg Opus stream.
    static std::optional<float> length(std::string_view bytes);
};

}  // namespace engine
