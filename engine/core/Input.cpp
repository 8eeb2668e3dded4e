/*
 * Buffers input in two stages: calls made during a frame pile up in the queued members, beginFrame
 * moves them over as the current frame's input, and the take functions hand out pointer and scroll
 * events once.
 */
#include "engine/core/Input.h"

#include "engine/core/Object.h"

namespace engine {

void Input::pointer(PointerKind kind, Object& target) { queuedPointer_.push_back({kind, &target}); }

void Input::tap(Object& target) {
    pointer(PointerKind::Down, target);
    pointer(PointerKind::Up, target);
    pointer(PointerKind::Click, target);
}

void Input::scroll(Object& target, float amount) { queuedScroll_.push_back({&target, amount}); }

void Input::beginFrame() {
    // The assignment drops the previous frame's keys, so a key reads as down for one frame per
    // press; a moved-from container has no guaranteed content, hence each clear.
    keys_ = std::move(queuedKeys_);
    queuedKeys_.clear();
    text_ = std::move(queuedText_);
    queuedText_.clear();
    pointer_ = std::move(queuedPointer_);
    queuedPointer_.clear();
    scroll_ = std::move(queuedScroll_);
    queuedScroll_.clear();
}

std::vector<Input::PointerEvent> Input::takePointerEvents() {
    auto out = std::move(pointer_);
    pointer_.clear();
    return out;
}

std::vector<Input::ScrollEvent> Input::takeScrollEvents() {
    auto out = std::move(scroll_);
    scroll_.clear();
    return out;
}

bool Input::hasQueuedInput() const {
    return !queuedKeys_.empty() || !queuedText_.empty() || !queuedPointer_.empty() || !queuedScroll_.empty();
}

}  // namespace engine
