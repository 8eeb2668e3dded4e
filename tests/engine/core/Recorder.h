#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "support/MemoryLog.h"

namespace septet_test {

using CallLog = std::vector<std::string>;

// A component that writes each call the engine makes on it into a shared
// log as "Name.onCall", and runs the test's action for that call if one is
// set. Update and fixed-update calls are only counted unless logFrameCalls
// is set, so the log stays readable over many frames. The log must outlive
// the context: components get their last calls when the context ends.
class Recorder : public engine::Component {
public:
    enum Call { Create, Enable, Start, Update, FixedUpdate, Disable, Destroy, CallCount };

    Recorder(std::string name, CallLog& log) : name_(std::move(name)), log_(&log) {}

    bool logFrameCalls = false;
    std::array<std::function<void(Recorder&)>, CallCount> action;

    int count(Call call) const { return counts_[call]; }
    const std::string& name() const { return name_; }
    void note(const std::string& what) { log_->push_back(name_ + "." + what); }

    static const char* callName(Call call) {
        static constexpr const char* names[] = {"onCreate", "onEnable",  "onStart",  "onUpdate",
                                                "onFixedUpdate", "onDisable", "onDestroy"};
        return names[call];
    }

protected:
    void onCreate() override { record(Create); }
    void onEnable() override { record(Enable); }
    void onStart() override { record(Start); }
    void onUpdate() override { record(Update); }
    void onFixedUpdate() override { record(FixedUpdate); }
    void onDisable() override { record(Disable); }
    void onDestroy() override { record(Destroy); }

private:
    void record(Call call) {
        ++counts_[call];
        if (logFrameCalls || (call != Update && call != FixedUpdate)) note(callName(call));
        if (action[call]) action[call](*this);
    }

    std::string name_;
    CallLog* log_;
    std::array<int, CallCount> counts_{};
};

// Adds a recorder named after the object (or the given name).
inline Recorder& record(engine::Object& object, CallLog& log, std::string name = {}) {
    return object.addComponent<Recorder>(name.empty() ? object.name() : std::move(name), log);
}

// Installs a memory log on the context and returns it.
inline engine::MemoryLogSink& memoryLog(engine::ScopedContext& scope) { return installMemoryLog(*scope); }

// Messages logged at the given level.
inline std::vector<std::string> messagesAt(const engine::MemoryLogSink& log, engine::LogLevel level) {
    std::vector<std::string> out;
    for (const auto& entry : log.entries())
        if (entry.level == level) out.push_back(entry.message);
    return out;
}

inline void frames(int count, float seconds = 1.0f / 60) {
    for (int i = 0; i < count; ++i) engine::world().tick(seconds);
}

}  // namespace septet_test
