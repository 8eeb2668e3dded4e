#pragma once

#include <string>
#include <string_view>

#include "engine/services/Clipboard.h"

namespace engine {

// A clipboard that lives in the process: the headless default, and what
// tests read back.
class MemoryClipboard : public Clipboard {
public:
    void setText(std::string_view text) override { text_ = std::string(text); }
    std::string text() const override { return text_; }

private:
    std::string text_;
};

}  // namespace engine
