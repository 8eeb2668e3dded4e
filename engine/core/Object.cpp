/*
 * Holds a tree of objects that own their children and components, and turns changes of visibility,
 * parent or membership into component calls. A subtree is first marked live, then walked by
 * callEnable; until it is live, changes are stored without calls. Code that can change visibility
 * reads the effective state beforehand and lets propagateActivation compare it with the state
 * afterwards. Positions are worked out on demand by walking up the parents, adding what the
 * anchors contribute on a canvas taller than laid out.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Canvas.h"
#include "engine/core/Component.h"
#include "engine/core/Context.h"

namespace engine {

std::atomic<std::uint64_t> Object::treeVersion_{0};

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    // Children and components go with their owner; the world has already
    // delivered disable/destroy calls to live ones.
    components_.clear();
    // Cleared after the components, whose destructors can thus still reach the child objects.
    children_.clear();
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::setActive(bool active) {
    if (active == activeSelf_) return;
    // Must be read before the flag changes. Under a hidden parent it is false before and after, so
    // no component is called.
    const bool was = live_ && activeInHierarchy();
    activeSelf_ = active;
    noteTreeChange();
    if (!live_) return;
    if (hasContext()) ctx().world().markChanged();
    propagateActivation(was);
}

void Object::propagateActivation(bool wasActive) {
    const bool now = activeInHierarchy();
    if (wasActive == now) return;
    if (now)
        callEnable();
    else
        callDisable();
}

// Creates (once) and enables the components of this object and of its
// active children, in tree order. A component may hide the object from
// its own call; the walk then stops here.
void Object::callEnable() {
    // Loops go by index because a call may add components or children and so move the vector's
    // storage; the size is read afresh, so additions are visited too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyRequested_) continue;
        if (!c->created_) {
            // Set before the call: if onCreate hides and shows the object again, the nested walk
            // must not create the component twice. enableCalled_ guards onEnable in the same way.
            c->created_ = true;
            ctx().world().guarded(*c, [c] { c->onCreate(); });
        }
        if (!activeInHierarchy()) return;
        if (c->enabled_ && !c->enableCalled_) {
            c->enableCalled_ = true;
            ctx().world().guarded(*c, [c] { c->onEnable(); });
        }
        if (!activeInHierarchy()) return;
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Object* child = children_[i].get();
        if (child->activeSelf_ && !child->destroyRequested_) child->callEnable();
        if (!activeInHierarchy()) return;
    }
}

// Children go first, the reverse of callEnable. A child hidden by its own flag is skipped, since
// it had its calls when it was hidden.
void Object::callDisable() {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Object* child = children_[i].get();
        if (child->activeSelf_) child->callDisable();
    }
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->enableCalled_) continue;
        // Cleared before onDisable runs, so a nested walk started from there does not call it
        // again.
        c->enableCalled_ = false;
        c->stopAllRoutines();
        ctx().world().guarded(*c, [c] { c->onDisable(); });
    }
}

// Reaches hidden children too, as they may have been created earlier. It does not deliver
// onDisable. The destroyed_ flag keeps a second pass from repeating onDestroy and lets
// removeDoomedComponents erase the component.
void Object::callDestroy() {
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->callDestroy();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        c->stopAllRoutines();
        if (c->created_ && !c->destroyed_) {
            c->destroyed_ = true;
            ctx().world().guarded(*c, [c] { c->onDestroy(); });
        }
    }
    live_ = false;
}

// Marks the whole subtree before any component is called, so that an early onCreate can show, hide
// or extend a later part of it with the usual calls.
void Object::goLive() {
    live_ = true;
    for (auto& child : children_) child->goLive();
}

Object& Object::addChild(std::string name) { return addChild(std::make_unique<Object>(std::move(name))); }

// The child must not be null. The returned reference stays valid when children_ grows, because the
// vector holds pointers.
Object& Object::addChild(std::unique_ptr<Object> child) {
    Object& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    noteTreeChange();
    if (live_) {
        ref.goLive();
        if (hasContext()) ctx().world().markChanged();
        if (ref.activeInHierarchy()) ref.callEnable();
    }
    return ref;
}

// Hands ownership to the caller and makes no component calls. live_ stays as it was, which
// setParent relies on. Gives null for an object without a parent.
std::unique_ptr<Object> Object::detachFromParent() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    noteTreeChange();
    return self;
}

bool Object::placeAfter(const Object& sibling) {
    if (!parent_ || sibling.parent_ != parent_ || &sibling == this) return false;
    auto& siblings = parent_->children_;
    const auto at = [&siblings](const Object* o) {
        return std::find_if(siblings.begin(), siblings.end(), [o](auto& p) { return p.get() == o; });
    };
    auto self = at(this);
    auto other = at(&sibling);
    // Rotation shifts the siblings in between by one. In A, B, C, D, placing A after C gives B, C,
    // A, D; placing D after A gives A, D, B, C.
    if (self < other)
        std::rotate(self, self + 1, other + 1);
    else
        std::rotate(other + 1, self, self + 1);
    noteTreeChange();
    if (live_ && hasContext()) ctx().world().markChanged();
    return true;
}

// Leaves the local position as it is, so the object is placed relative to the new parent. An
// object without a parent stays where it is, since there is no owner here to take it from.
void Object::setParent(Object& newParent) {
    if (&newParent == parent_) return;
    for (const Object* o = &newParent; o; o = o->parent_)
        if (o == this) return;  // would make a cycle
    // Read before detaching, while the old ancestors still count. Moving between two shown parents
    // then causes no calls, while moving under a hidden one disables.
    const bool was = live_ && activeInHierarchy();
    auto self = detachFromParent();
    if (!self) return;
    Object& ref = *self;
    self->parent_ = &newParent;
    newParent.children_.push_back(std::move(self));
    noteTreeChange();
    if (ref.live_) {
        ref.propagateActivation(was);
    } else if (newParent.live_) {
        // A part of a detached tree joins the screen, as with addChild.
        ref.goLive();
        if (hasContext()) ctx().world().markChanged();
        if (ref.activeInHierarchy()) ref.callEnable();
    }
}

// Takes names below this object, such as "a/b"; an empty path gives the object itself. Hidden
// objects are found too. With siblings of the same name the first one not marked for destruction
// is taken, without going back to try the others.
Object* Object::find(std::string_view path) const {
    const Object* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& child : current->children_) {
            if (child->name_ == step && !child->destroyRequested_) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(current);
}

// Begins with the root's own name, which find does not expect: for "Root/a/b", the root is asked
// for "a/b".
std::string Object::path() const {
    std::string out = name_;
    for (const Object* o = parent_; o; o = o->parent_) out = o->name_ + "/" + out;
    return out;
}

void Object::attachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before any call, since gameObject() dereferences it.
    c->owner_ = this;
    components_.push_back(std::move(component));
    noteTreeChange();
    // Creation then waits for the callEnable that runs once the object is live and shown.
    if (!live_ || !activeInHierarchy()) return;
    c->created_ = true;
    ctx().world().guarded(*c, [c] { c->onCreate(); });
    // Checked again because onCreate may have hidden the object or already caused onEnable through
    // a nested walk.
    if (c->enabled_ && activeInHierarchy() && !c->enableCalled_) {
        c->enableCalled_ = true;
        ctx().world().guarded(*c, [c] { c->onEnable(); });
    }
}

bool Object::isDoomed(const Component& c) { return c.destroyRequested_; }

void Object::removeDoomedComponents() {
    // Goes by destroyed_ rather than destroyRequested_, so a component still waiting for its last
    // call keeps its place.
    if (std::erase_if(components_, [](auto& c) { return c->destroyed_; }) > 0) noteTreeChange();
}


Vec3 Object::worldScale() const {
    Vec3 scale = transform_.localScale;
    for (const Object* p = parent_; p; p = p->parent_) {
        const Vec3& s = p->transform_.localScale;
        scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
    }
    return scale;
}

namespace {
// How much taller than laid out the screen's canvas is.
float canvasGrowth() { return hasContext() ? ctx().screen().layoutHeight() - canvasHeight : 0.0f; }
// How much wider than the portrait canvas the screen's canvas is.
float canvasWidthGrowth() { return hasContext() ? ctx().screen().layoutWidth() - canvasWidth : 0.0f; }
}  // namespace

// The shift handed back is the object's total anchor movement in y. The origin already contains
// the parent's share, so just the difference is added, unscaled: origin 100, scale 2, local 30,
// shift 50 and parent shift 20 give 100 + 60 + 30 = 190.
Vec3 Object::placedPosition(float growth, float& shift) const {
    const Vec3& local = transform_.localPosition;
    float parentShift = 0.0f;
    Vec3 origin;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    if (parent_) {
        origin = parent_->placedPosition(growth, parentShift);
        scale = parent_->worldScale();
    }
    shift = anchorShift(transform_.anchor, parentShift, growth);
    return {origin.x + scale.x * local.x, origin.y + scale.y * local.y + shift - parentShift,
            origin.z + scale.z * local.z};
}

Vec3 Object::worldPosition() const {
    float shift = 0.0f;
    return placedPosition(canvasGrowth(), shift);
}

void Object::setWorldPosition(const Vec3& position) {
    const float growth = canvasGrowth();
    float parentShift = 0.0f;
    Vec3 origin;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    if (parent_) {
        origin = parent_->placedPosition(growth, parentShift);
        scale = parent_->worldScale();
    }
    // Inverts placedPosition: for a target y of 190 with 30 moved by the anchor, origin 100 and
    // scale 2, the local y is (160 - 100) / 2 = 30.
    const float moved = anchorShift(transform_.anchor, parentShift, growth) - parentShift;
    Vec3& local = transform_.localPosition;
    // An axis scaled to zero has no solution, so it keeps its old local value.
    auto solve = [](float target, float from, float k, float keep) { return k == 0.0f ? keep : (target - from) / k; };
    local = {solve(position.x, origin.x, scale.x, local.x), solve(position.y - moved, origin.y, scale.y, local.y),
             solve(position.z, origin.z, scale.z, local.z)};
}

Vec2 Object::shownSize() const {
    const float grown = anchorGrowth(transform_.anchor, canvasGrowth());
    const float widened = anchorWidthGrowth(transform_.anchor, canvasWidthGrowth());
    const Vec3 scale = worldScale();
    Vec2 size = transform_.size;
    // Growth is in canvas units while the size is in local ones: 80 more units at scale 2 add 40.
    // A zero scale leaves the size as laid out.
    if (grown != 0.0f && scale.y != 0.0f) size.y += grown / scale.y;
    if (widened != 0.0f && scale.x != 0.0f) size.x += widened / scale.x;
    return size;
}

}  // namespace engine
