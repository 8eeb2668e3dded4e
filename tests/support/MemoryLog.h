#pragma once

#include <memory>

#include "engine/core/Context.h"
#include "engine/services/Log.h"

namespace septet_test {

// Installs a memory log on the context and returns it, so a test can read
// what the code under test logged.
inline engine::MemoryLogSink& installMemoryLog(engine::Context& context) {
    auto sink = std::make_unique<engine::MemoryLogSink>();
    engine::MemoryLogSink& ref = *sink;
    context.setLog(std::move(sink));
    return ref;
}

}  // namespace septet_test
