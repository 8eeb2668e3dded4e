#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class World;

// A node of the screen tree: a name, a tag, an active flag, a transform,
// components and children. Objects own their children and components.
// An object built apart from the world ("detached") gets its components'
// create/enable calls only once it is attached to the loaded screen.
class Object : public Lifeline {
public:
    explicit Object(std::string name = "Object");
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Shows or hides the object; components below it get enable/disable.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // Where the object's centre sits on the canvas, in layout units: its
    // local position seen through every parent's position and scale, and
    // moved by the anchors on a canvas taller than laid out (the screen's
    // layoutHeight).
    Vec3 worldPosition() const;
    // Moves the object so that its centre sits there; a parent scaled to
    // zero on an axis leaves that axis as it is.
    void setWorldPosition(const Vec3& position);
    // The rectangle's size in local units as shown: a stretched object is
    // taller than its transform's size on a taller canvas.
    Vec2 shownSize() const;
    // The product of the scales of the object and its parents.
    Vec3 worldScale() const;

    Object* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Object& child(std::size_t index) const { return *children_.at(index); }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }

    // Creates a child at the end of the children.
    Object& addChild(std::string name);
    Object& addChild(std::unique_ptr<Object> child);
    // Moves this object under another parent (nullptr: not allowed here; the
    // world's keepAlive/addRoot handle roots).
    void setParent(Object& newParent);
    std::unique_ptr<Object> detachFromParent();
    // Moves this object among its siblings to just after `sibling`, which
    // changes what is drawn over what; false when they are no siblings.
    bool placeAfter(const Object& sibling);

    // Child path such as "ImageBackground/Buttons/ButtonRateNow"; hidden
    // objects are found too. nullptr when any step is missing.
    Object* find(std::string_view path) const;
    // Slash-separated path from the root, for diagnostics and scripts.
    std::string path() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attachComponent(std::move(component));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isDoomed(*c)) return t;
        return nullptr;
    }
    // Own object first, then children depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy() && isLive()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& child : children_) {
            if (!includeInactive && !child->activeSelf()) continue;
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Attached to the world's tree (the loaded screen or a kept object).
    bool isLive() const { return live_; }
    bool isDestroyRequested() const { return destroyRequested_; }

    // Moves on whenever some tree gains or loses an object or a component,
    // an object is shown or hidden, or one is marked for destruction: the
    // world rebuilds its list of components only then.
    static std::uint64_t treeVersion() { return treeVersion_.load(std::memory_order_relaxed); }

private:
    friend class World;
    friend class Component;

    void attachComponent(std::unique_ptr<Component> component);
    // The world position on a canvas `growth` units taller than laid out,
    // and how far up the anchors moved it (`shift`).
    Vec3 placedPosition(float growth, float& shift) const;
    static bool isDoomed(const Component& c);
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeSelf_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isDoomed(*c)) out.push_back(t);
        for (auto& child : children_) child->collect<T>(out, includeInactive);
    }
    // Called by the world when the object joins or leaves the live tree.
    void goLive();
    void propagateActivation(bool wasActive);
    void callEnable();
    void callDisable();
    void callDestroy();
    void removeDoomedComponents();
    static void noteTreeChange() { treeVersion_.fetch_add(1, std::memory_order_relaxed); }

    static std::atomic<std::uint64_t> treeVersion_;

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool live_ = false;
    bool destroyRequested_ = false;
    Transform transform_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
