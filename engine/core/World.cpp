/*
 * Keeps the tree of screen objects and steps it one frame at a time. A frame advances the clock
 * and audio, runs dispatched work, then starts, fixed steps, input, updates and routines, in that
 * order. Each of these passes walks a copy of the list of shown components, rebuilt when the tree
 * version moves on. Destroying something or loading a screen only queues the wish while a frame
 * runs; the end of the frame applies destruction first and the screen change after it. Roots live
 * in two lists: those of the loaded screen, dropped when it is replaced, and kept ones that
 * outlive it.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "engine/ui/KeyboardFocus.h"

namespace engine {

World::World() : focus_(std::make_unique<KeyboardFocus>()) {}

World::~World() {
    // The game ends: what stays in the world hears it first.
    for (Component* component : liveComponents())
        if (component->created_) guarded(*component, [component] { component->onApplicationQuit(); });
    // Components of the remaining objects get their last calls, as when
    // destroyed, while the services they may use still exist.
    for (auto* list : {&sceneRoots_, &keptRoots_}) {
        // Walked by index because a last call may add a root and make the vector reallocate. The
        // reference to the root stays good through that, since the objects themselves sit on the
        // heap.
        for (std::size_t i = 0; i < list->size(); ++i) {
            Object& root = *(*list)[i];
            if (!root.live_) continue;
            if (root.activeInHierarchy()) root.callDisable();
            root.callDestroy();
        }
    }
}

// Registering a name again replaces its factory.
void World::registerScene(std::string name, SceneFactory factory) { scenes_[std::move(name)] = std::move(factory); }

bool World::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

// Only notes the wish; applyPendingChanges makes the switch, so of several requests in one frame
// the last one counts. The result tells whether the name is known, not whether the screen will be
// shown: a refusal by the gate also answers true.
bool World::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        ctx().log().write(LogLevel::Error, "No screen is named '" + std::string(name) + "'");
        return false;
    }
    // A refusal also drops a request accepted earlier and still waiting.
    if (sceneGate_ && !sceneGate_(name)) {
        pendingScene_.clear();
        return true;
    }
    pendingScene_ = std::string(name);
    return true;
}

void World::registerTemplate(std::string name, TemplateFactory factory) {
    templates_[std::move(name)] = std::move(factory);
}

bool World::hasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }

// Answers nullptr when the name is unknown, the factory throws or it builds nothing. Without a
// parent the instance becomes a root of the loaded screen and goes away with it, unless keepAlive
// moves it.
Object* World::instantiate(std::string_view name, Object* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        ctx().log().write(LogLevel::Error, "No template is named '" + std::string(name) + "'");
        return nullptr;
    }
    std::unique_ptr<Object> instance;
    try {
        instance = it->second();
    } catch (...) {
        ctx().log().write(LogLevel::Exception,
                          describeException(std::current_exception(), "template " + std::string(name)));
    }
    if (!instance) return nullptr;
    if (parent) return &parent->addChild(std::move(instance));
    return &addRoot(std::move(instance));
}

Object& World::addRoot(std::unique_ptr<Object> root) {
    Object& ref = *root;
    attachRoot(std::move(root), false);
    return ref;
}

// The root is in its list and the tree version has moved on before callEnable, so code run from
// there can already find the object through the world. A hidden root goes live without the enable
// call.
void World::attachRoot(std::unique_ptr<Object> root, bool kept) {
    Object& ref = *root;
    (kept ? keptRoots_ : sceneRoots_).push_back(std::move(root));
    Object::noteTreeChange();
    ref.goLive();
    markChanged();
    if (ref.activeInHierarchy()) ref.callEnable();
}

// Keeps the whole tree the object belongs to, not just the object: given a button deep in a
// dialog, the dialog's root moves over with all its children. Only the owning pointer changes
// lists, so addresses stay the same and no component is called.
void World::keepAlive(Object& object) {
    Object* root = &object;
    while (root->parent()) root = root->parent();
    auto it = std::find_if(sceneRoots_.begin(), sceneRoots_.end(), [root](auto& p) { return p.get() == root; });
    if (it == sceneRoots_.end()) return;  // already kept, or not in the world
    keptRoots_.push_back(std::move(*it));
    sceneRoots_.erase(it);
    Object::noteTreeChange();
}

// Screen roots come before kept ones, so when both hold an object of the same name the searches
// find the screen's first.
std::vector<Object*> World::roots() const {
    std::vector<Object*> out;
    out.reserve(sceneRoots_.size() + keptRoots_.size());
    for (auto& r : sceneRoots_) out.push_back(r.get());
    for (auto& r : keptRoots_) out.push_back(r.get());
    return out;
}

namespace {
Object* findActive(Object& o, std::string_view name) {
    // A hidden or doomed object cuts off its whole branch, so shown children below it are not
    // found either.
    if (!o.activeSelf() || o.isDestroyRequested()) return nullptr;
    if (o.name() == name) return &o;
    for (auto& child : o.children())
        if (Object* hit = findActive(*child, name)) return hit;
    return nullptr;
}
void collectTagged(Object& o, std::string_view tag, std::vector<Object*>& out) {
    if (!o.activeSelf() || o.isDestroyRequested()) return;
    if (o.tag() == tag) out.push_back(&o);
    for (auto& child : o.children()) collectTagged(*child, tag, out);
}
// Components that are disabled or not yet started are listed too; the passes test for that just
// before each call.
void collectComponents(Object& o, std::vector<Component*>& out) {
    if (!o.activeSelf() || o.isDestroyRequested()) return;
    for (auto& c : o.components()) out.push_back(c.get());
    for (auto& child : o.children()) collectComponents(*child, out);
}
}  // namespace

Object* World::find(std::string_view name) const {
    for (Object* root : roots())
        if (Object* hit = findActive(*root, name)) return hit;
    return nullptr;
}

std::vector<Object*> World::findWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (Object* root : roots()) collectTagged(*root, tag, out);
    return out;
}

// Unlike find, this also reaches hidden objects. For "ImageBackground/Buttons" the slash is at 15,
// so the root must be named "ImageBackground" and the search below it is for "Buttons". If one
// root of that name lacks the rest of the path, the next root of the same name is tried.
Object* World::findPath(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Object* root : roots()) {
        if (root->name() != rootName || root->isDestroyRequested()) continue;
        if (slash == std::string_view::npos) return root;
        if (Object* hit = root->find(path.substr(slash + 1))) return hit;
    }
    return nullptr;
}

// The object stays in memory until the pending changes are applied, so pointers held by the
// running pass remain usable. The new tree version already leaves it out of the next component
// list.
void World::destroy(Object& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    Object::noteTreeChange();
    pendingDestroy_.push_back(&object);
    markChanged();
}

void World::destroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    pendingComponents_.push_back(&component);
}

// Logs what the call throws and goes on, so one failing component does not end the pass for the
// others. The component must outlive the call, because the handler reads its type and path
// afterwards.
void World::guarded(Component& component, const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        const std::string where = component.typeName() + " on " + component.gameObject().path();
        ctx().log().write(LogLevel::Exception, describeException(std::current_exception(), where));
    }
}

// Returns a copy on purpose: a component called in a loop may change the tree and cause the cache
// to be rebuilt, which would invalidate iterators into it.
std::vector<Component*> World::liveComponents() const {
    // Rebuilt only after the tree changed: a frame asks four times or more.
    const std::uint64_t version = Object::treeVersion();
    if (liveVersion_ != version) {
        liveCache_.clear();
        for (Object* root : roots()) collectComponents(*root, liveCache_);
        liveVersion_ = version;
    }
    return liveCache_;
}

void World::tick(float realSeconds) {
    inFrame_ = true;
    Context& c = ctx();
    c.time().beginFrame(realSeconds);
    // Audio follows real time, so slowing or stopping the game's time scale does not affect it.
    c.audio().advance(c.time().unscaledDeltaTime());
    // The frame's own reads ask for nothing.
    c.time().takeFrameRequest();
    c.input().beginFrame();
    c.dispatcher().runPending();
    runStarts();
    runFixedSteps();
    deliverInput();
    runUpdates();
    runRoutines();
    // Taken after the component passes, so a component that read the frame time in any of them
    // gets another frame.
    frameWanted_ = c.time().takeFrameRequest() || frameRequested_;
    frameRequested_ = false;
    finishFrame();
}

// A routine waiting for the next frame reports 0 and counts as due; one with time left does not,
// and secondsToNextRoutine tells how long that is.
bool World::wantsFrame() const {
    if (frameWanted_) return true;
    const auto due = secondsToNextRoutine();
    return due && *due <= 0.0;
}

void World::runStarts() {
    for (Component* c : liveComponents()) {
        // A component that is hidden or disabled now keeps started_ false and gets its onStart in
        // the first frame that finds it active.
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        // Set before the call, so an onStart that throws is not tried again.
        c->started_ = true;
        guarded(*c, [c] { c->onStart(); });
    }
}

void World::runFixedSteps() {
    const int steps = ctx().time().takeFixedSteps();
    for (int i = 0; i < steps; ++i)
        for (Component* c : liveComponents())
            if (c->started_ && c->isActiveAndEnabled()) guarded(*c, [c] { c->onFixedUpdate(); });
}

namespace {
// The first active handler of kind H on the target or above it.
template <class H>
H* handlerFor(Object* target, Component** owner) {
    for (Object* o = target; o; o = o->parent()) {
        for (auto& comp : o->components()) {
            // A disabled handler is passed over and the search goes on upwards. A tap on a label
            // inside a button thus reaches the button. The owner is handed back as well because
            // guarded needs the component, not the handler interface.
            if (auto* h = dynamic_cast<H*>(comp.get()); h && comp->isActiveAndEnabled()) {
                *owner = comp.get();
                return h;
            }
        }
    }
    return nullptr;
}
}  // namespace

namespace {
// Whether input may still reach the object: attached, shown, and neither it
// nor an ancestor on its way out (a second tap on a closing dialog's button
// in the same frame does nothing).
bool acceptsInput(const Object* target) {
    if (!target || !target->isLive() || !target->activeInHierarchy()) return false;
    for (const Object* o = target; o; o = o->parent())
        if (o->isDestroyRequested()) return false;
    return true;
}
}  // namespace

void World::deliverInput() {
    Input& input = ctx().input();
    const bool pointed = input.hasPointerEvents();
    for (auto& event : input.takePointerEvents()) {
        // The reference answers nullptr if the target has been destroyed since the event was
        // recorded, and acceptsInput turns that away.
        Object* target = event.target.get();
        if (!acceptsInput(target)) continue;
        Component* owner = nullptr;
        switch (event.kind) {
            case Input::PointerKind::Down:
                if (auto* h = handlerFor<PointerDownHandler>(target, &owner)) guarded(*owner, [h] { h->onPointerDown(); });
                break;
            case Input::PointerKind::Up:
                if (auto* h = handlerFor<PointerUpHandler>(target, &owner)) guarded(*owner, [h] { h->onPointerUp(); });
                break;
            case Input::PointerKind::Click:
                if (auto* h = handlerFor<PointerClickHandler>(target, &owner)) guarded(*owner, [h] { h->onPointerClick(); });
                break;
        }
        markChanged();
    }
    for (auto& event : input.takeScrollEvents()) {
        Object* target = event.target.get();
        if (!acceptsInput(target)) continue;
        Component* owner = nullptr;
        if (auto* h = handlerFor<ScrollHandler>(target, &owner)) {
            const float amount = event.amount;
            guarded(*owner, [h, amount] { h->onScroll(amount); });
        }
        markChanged();
    }
    focus_->handle(*this, input, pointed);
}

void World::runUpdates() {
    // A component first shown by another's onUpdate has not started yet, so its own updates begin
    // next frame, after its onStart.
    for (Component* c : liveComponents())
        if (c->started_ && c->isActiveAndEnabled()) guarded(*c, [c] { c->onUpdate(); });
}

// Real seconds until the earliest routine of an active component can go on; none when nothing is
// waiting.
std::optional<double> World::secondsToNextRoutine() const {
    std::optional<double> first;
    for (Component* c : liveComponents()) {
        if (!c->isActiveAndEnabled()) continue;
        const auto wait = c->secondsToNextRoutine();
        if (wait && (!first || *wait < *first)) first = wait;
    }
    // Returned before the time scale is looked at: a routine due next frame is due even while game
    // time stands still.
    if (!first || *first <= 0.0) return first;
    const float scale = ctx().time().timeScale();
    if (scale <= 0.0f) return std::nullopt;
    // Routine waits are in game time: 1.5 seconds left at a time scale of 0.5 take 3 real seconds.
    return *first / scale;
}

void World::runRoutines() {
    for (Component* c : liveComponents())
        if (c->isActiveAndEnabled()) guarded(*c, [c] { c->resumeRoutines(); });
}

// Gives the last calls while the object is still in the tree, then frees it together with its
// children. The reference is dangling once this returns for an object the world or a parent owned.
void World::destroyNow(Object& object) {
    if (object.live_) {
        if (object.activeInHierarchy()) object.callDisable();
        object.callDestroy();
    }
    if (object.parent()) {
        object.detachFromParent();  // the returned owner frees it here
        return;
    }
    auto drop = [&object](std::vector<std::unique_ptr<Object>>& list) {
        std::erase_if(list, [&object](auto& p) { return p.get() == &object; });
    };
    drop(sceneRoots_);
    drop(keptRoots_);
    Object::noteTreeChange();
}

void World::finishFrame() {
    inFrame_ = false;  // the frame's calls are over: its changes apply now
    applyPendingChanges();
}

void World::applyPendingChanges() {
    // Asked for by a component during the frame's calls: the frame is
    // still walking the objects, so the changes wait for its end.
    if (inFrame_) return;
    // Destruction may request more destruction (onDestroy handlers); loop
    // until nothing is left.
    while (!pendingDestroy_.empty() || !pendingComponents_.empty()) {
        // The queue is moved out first, because onDisable and onDestroy may queue more; those
        // requests land in the emptied member and are handled by the next round of the loop.
        auto components = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& ref : components) {
            Component* comp = ref.get();
            if (!comp) continue;
            // Fetched now because the component may be gone once its owner removes doomed
            // components.
            Object& owner = comp->gameObject();
            if (comp->enableCalled_) {
                // Cleared before the call so that onDisable cannot be given a second time for the
                // same enabling.
                comp->enableCalled_ = false;
                comp->stopAllRoutines();
                guarded(*comp, [comp] { comp->onDisable(); });
            }
            comp->stopAllRoutines();
            if (comp->created_ && !comp->destroyed_) guarded(*comp, [comp] { comp->onDestroy(); });
            comp->destroyed_ = true;
            owner.removeDoomedComponents();
        }
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        // Destroying a parent frees its children, so a child queued in the same batch may already
        // be gone; its reference then answers nullptr and it is skipped.
        for (auto& ref : objects)
            if (Object* o = ref.get()) destroyNow(*o);
    }
    if (!pendingScene_.empty()) {
        // Emptied before the switch, so a loadScene call made while the new screen is created
        // counts as a fresh request.
        const std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        replaceScene(name);
    }
}

// Kept roots are not touched. If the factory throws, the old screen is already gone and the new
// name and load count stand.
void World::replaceScene(const std::string& name) {
    // Taken out of the member first, so the world's searches no longer find the old screen while
    // its components get their last calls.
    auto old = std::move(sceneRoots_);
    sceneRoots_.clear();
    Object::noteTreeChange();
    for (auto& root : old) {
        if (!root->live_) continue;
        if (root->activeInHierarchy()) root->callDisable();
        root->callDestroy();
    }
    // Freed only after all old roots had their last calls, so an onDestroy can still use an object
    // under another root.
    old.clear();
    sceneName_ = name;
    ++sceneLoads_;
    std::vector<std::unique_ptr<Object>> built;
    try {
        built = scenes_.at(name)();
    } catch (...) {
        // The screen stays empty rather than the frame loop ending.
        ctx().log().write(LogLevel::Exception, describeException(std::current_exception(), "screen " + name));
        built.clear();
    }
    // Every root is in the tree before any component is created, so a
    // component may find objects of the whole screen from onCreate.
    std::vector<Object*> added;
    for (auto& root : built) {
        if (!root) continue;
        root->goLive();
        // Remembered apart from sceneRoots_, which creation calls may change by adding or keeping
        // roots. A root added that way is enabled by attachRoot and must not be enabled here
        // again.
        added.push_back(root.get());
        sceneRoots_.push_back(std::move(root));
    }
    Object::noteTreeChange();
    for (Object* root : added)
        if (root->live_ && root->activeInHierarchy()) root->callEnable();
    markChanged();
    // Deferred changes asked for by the new screen's creation calls.
    if (!pendingDestroy_.empty() || !pendingComponents_.empty() || !pendingScene_.empty()) applyPendingChanges();
}

// Reading clears the mark, so each change is reported to one caller only.
bool World::takeChanged() {
    const bool was = changed_;
    changed_ = false;
    return was;
}

}  // namespace engine
