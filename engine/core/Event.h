#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

// A list of callbacks: a button's click, a dialog's choice. Listeners can be
// removed by the id addListener returned; invoking works on a copy, so a
// listener may add or remove listeners while it runs.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId addListener(Listener fn) {
        listeners_.push_back({++lastId_, std::make_shared<Listener>(std::move(fn))});
        return lastId_;
    }
    bool removeListener(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->first == id) {
                listeners_.erase(it);
                return true;
            }
        }
        return false;
    }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void invoke(Args... args) const {
        // The snapshot shares the callables, so a listener's own state
        // (a mutable lambda) lasts from one call to the next.
        auto snapshot = listeners_;
        for (auto& [id, fn] : snapshot) (*fn)(args...);
    }

private:
    std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
