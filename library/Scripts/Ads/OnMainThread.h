#pragma once

#include <functional>
#include <utility>

#include "engine/core/Context.h"

// A handler for a service that may call it on any thread: each call hands
// work, with copies of its arguments, to the main thread, where it runs at
// the start of the next frame. A call after the context is gone is
// dropped.
template <class... Args, class Work>
std::function<void(Args...)> onMainThread(Work work) {
    return [dispatcher = engine::ctx().dispatcherHandle(), work = std::move(work)](Args... args) {
        dispatcher->post([work, args...] { work(args...); });
    };
}
