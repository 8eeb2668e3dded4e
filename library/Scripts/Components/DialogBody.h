#pragma once

#include <functional>

#include "engine/core/Component.h"

// Marks a dialog's shown part ("Body") so that the back key closes the
// dialog before it leaves the screen: BackButton hides the open body that
// was shown last.
class DialogBody : public engine::Component {
public:
    // What closing does instead of hiding the body, for a part of a screen
    // that closes its own way (the side menu slides back).
    std::function<void()> closeAction;

    void close();
    // When it was shown last, counted across all bodies; 0 before.
    unsigned long shownOrder() const { return shownOrder_; }

    // The open body shown last among the loaded screen's, or nullptr.
    static DialogBody* lastShown();

protected:
    void onEnable() override;

private:
    unsigned long shownOrder_ = 0;
};
