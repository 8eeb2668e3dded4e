#include "library/Scripts/Components/DialogBody.h"

#include "engine/core/Context.h"

namespace {

// Only the order matters, so one count serves every screen and context.
unsigned long lastOrder = 0;

}  // namespace

void DialogBody::onEnable() { shownOrder_ = ++lastOrder; }

void DialogBody::close() {
    if (closeAction)
        closeAction();
    else
        gameObject().setActive(false);
}

DialogBody* DialogBody::lastShown() {
    DialogBody* last = nullptr;
    for (DialogBody* body : engine::world().findObjectsOfType<DialogBody>()) {
        if (!body->isActiveAndEnabled()) continue;
        if (!last || body->shownOrder() > last->shownOrder()) last = body;
    }
    return last;
}
