#pragma once

#include <memory>

#include "engine/core/Context.h"

// State that the ad components share for the life of a run (one engine
// context), made on first use: a fresh context starts without ads loaded.
template <class T>
T& runState() {
    engine::Context& c = engine::ctx();
    if (T* held = c.service<T>()) return *held;
    auto made = std::make_shared<T>();
    c.provide<T>(made);
    return *made;
}
