#pragma once

#include "engine/services/Clipboard.h"

namespace engine {

// The system clipboard through navigator.clipboard. Writing is
// asynchronous in the browser and may be refused (no focus, no
// permission): the page's console says so. Reading is asynchronous and
// asks the player's permission, so text() answers from a copy: what the
// game set last, or what the clipboard held when the page last gained
// focus, where the browser lets the page read it without asking.
class WebClipboard : public Clipboard {
public:
    WebClipboard();
    void setText(std::string_view text) override;
    std::string text() const override;
};

}  // namespace engine
