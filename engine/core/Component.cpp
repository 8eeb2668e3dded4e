#include "engine/core/Component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Context.h"
#include "engine/core/Object.h"

namespace engine {

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->isLive() || !created_ || destroyRequested_) return;
    if (enabled && owner_->activeInHierarchy() && !enableCalled_) {
        enableCalled_ = true;
        ctx().world().guarded(*this, [this] { onEnable(); });
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        stopAllRoutines();
        ctx().world().guarded(*this, [this] { onDisable(); });
    }
}

bool Component::isActiveAndEnabled() const { return enableCalled_ && !destroyRequested_; }

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Component::startRoutine(Routine routine) {
    if (!routine.valid()) return;
    // From onCreate too: the component is about to be enabled.
    const bool creating = created_ && enabled_ && !destroyRequested_ && owner_ && owner_->isLive() &&
                          owner_->activeInHierarchy();
    if (!isActiveAndEnabled() && !creating) {
        ctx().log().write(LogLevel::Warning, "A routine cannot start on the inactive component " + typeName() +
                                                 " of " + (owner_ ? owner_->path() : std::string("?")));
        return;
    }
    routines_.push_back(std::move(routine));
    const std::size_t index = routines_.size() - 1;
    // The first step runs at once, up to the routine's first wait. While it
    // runs, stopping this component's routines is deferred as during any
    // other step: the running routine's frame must not go under it.
    const bool outermost = !resuming_;
    resuming_ = true;
    ctx().world().guarded(*this, [this, index] {
        if (index < routines_.size()) routines_[index].resume();
    });
    if (outermost) finishResuming();
}

void Component::stopAllRoutines() {
    if (resuming_) {
        // A routine of ours is running right now; the routines that exist
        // now go once it has suspended (ones started after this call stay).
        stopPending_ = true;
        stopCount_ = routines_.size();
        return;
    }
    routines_.clear();
}

std::size_t Component::runningRoutines() const { return routines_.size(); }

void Component::finishResuming() {
    resuming_ = false;
    if (stopPending_) {
        stopPending_ = false;
        const auto n = std::min(stopCount_, routines_.size());
        routines_.erase(routines_.begin(), routines_.begin() + static_cast<long>(n));
    }
    std::erase_if(routines_, [](const Routine& r) { return r.done(); });
}

std::optional<double> Component::secondsToNextRoutine() const {
    std::optional<double> first;
    const double now = ctx().time().time();
    for (const Routine& routine : routines_) {
        const auto wait = routine.secondsToWait(now);
        if (wait && (!first || *wait < *first)) first = wait;
    }
    return first;
}

void Component::resumeRoutines() {
    if (routines_.empty()) return;
    const double now = ctx().time().time();
    const long long frame = ctx().time().frameCount();
    resuming_ = true;
    // Each routine is guarded on its own: one that throws does not keep
    // the others from their step.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size() && !stopPending_; ++i) {
        ctx().world().guarded(*this, [this, i, now, frame] {
            if (!routines_[i].done() && routines_[i].ready(now, frame)) routines_[i].resume();
        });
    }
    finishResuming();
}

}  // namespace engine
