#pragma once

#include <memory>

namespace engine {

// A non-owning reference to an object or component that knows when its
// target has been destroyed (for example with the screen it belonged to).
// get() then answers nullptr instead of a dangling pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) life_ = target->lifeline();
    }
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.get()) {
        if (ptr_) life_ = ptr_->lifeline();
    }

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const bool> life_;
};

// Lifeline shared by objects and components: alive while the token exists.
class Lifeline {
public:
    std::weak_ptr<const bool> lifeline() const { return token_; }

private:
    std::shared_ptr<const bool> token_ = std::make_shared<const bool>(true);
};

}  // namespace engine
