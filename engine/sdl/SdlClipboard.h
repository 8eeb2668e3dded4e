#pragma once

#include <string>
#include <string_view>

#include "engine/services/Clipboard.h"

namespace engine {

// The desktop's clipboard through SDL (on X11 the CLIPBOARD selection).
// Needs SDL's video subsystem; the window's event loop answers other
// programs that read the text, for as long as the game runs.
class SdlClipboard : public Clipboard {
public:
    void setText(std::string_view text) override;
    std::string text() const override;
};

}  // namespace engine
