#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Context.h"
#include "engine/services/Log.h"

namespace septet_fuzz {

// A log that forgets: the targets log on every bad input.
class QuietLog : public engine::LogSink {
public:
    void write(engine::LogLevel, std::string_view) override {}
};

// A fresh headless context for one input, with a quiet log.
inline std::unique_ptr<engine::ScopedContext> freshContext() {
    auto scope = std::make_unique<engine::ScopedContext>();
    (*scope)->setLog(std::make_unique<QuietLog>());
    return scope;
}

}  // namespace septet_fuzz
