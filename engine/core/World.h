#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layer.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class KeyboardFocus;

// Builds a screen's root objects, detached; the world attaches them.
using SceneFactory = std::function<std::vector<std::unique_ptr<Object>>()>;
// Builds one template instance, detached.
using TemplateFactory = std::function<std::unique_ptr<Object>()>;

// The loaded screen, the objects kept across screens, and the frame loop.
// Structural changes asked for during a frame (destroying, loading another
// screen) take effect at the end of that frame, after every call of it.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Screens.
    void registerScene(std::string name, SceneFactory factory);
    bool hasScene(std::string_view name) const;
    // Loads at the end of the current frame, replacing the loaded screen.
    // False (and nothing happens) when no screen has that name.
    bool loadScene(std::string_view name);
    // Applies a requested load now; for scripts and tests between frames
    // (during a frame's calls the changes still wait for its end).
    void applyPendingChanges();
    const std::string& sceneName() const { return sceneName_; }
    // How many screens have been loaded so far.
    long sceneLoads() const { return sceneLoads_; }
    bool isSceneLoadPending() const { return !pendingScene_.empty(); }
    // Asked by loadScene once the name is known: false holds the load back
    // (and drops one asked for earlier in the frame), and the gate's owner
    // loads the screen later, once what it needs is there. None at first.
    using SceneGate = std::function<bool(std::string_view name)>;
    void setSceneGate(SceneGate gate) { sceneGate_ = std::move(gate); }

    // Templates.
    void registerTemplate(std::string name, TemplateFactory factory);
    bool hasTemplate(std::string_view name) const;
    // An instance as the last child of parent, or as a root of the loaded
    // screen; nullptr when no template has that name.
    Object* instantiate(std::string_view name, Object* parent = nullptr);

    // Adds a root to the loaded screen (components get created now).
    Object& addRoot(std::unique_ptr<Object> root);
    // Keeps a root object alive across screen loads.
    void keepAlive(Object& root);
    // Roots of the loaded screen, then kept roots.
    std::vector<Object*> roots() const;

    // Finding objects. find/findWithTag/findObjectsOfType see only objects
    // active in the hierarchy; findPath sees hidden ones too.
    Object* find(std::string_view name) const;
    std::vector<Object*> findWithTag(std::string_view tag) const;
    // "Root/Child/Grandchild" from a root of the loaded screen or a kept root.
    Object* findPath(std::string_view path) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Object* root : roots()) {
            auto part = root->getComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        auto all = findObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // What is open over the screen, in the order it was shown.
    LayerStack& layers() { return layers_; }
    const LayerStack& layers() const { return layers_; }
    // Which control the keyboard acts on.
    KeyboardFocus& focus() { return *focus_; }

    // Deferred destruction, at the end of the frame.
    void destroy(Object& object);
    void destroy(Component& component);

    // One frame that took realSeconds: input, starts, fixed steps,
    // updates, routines, then the deferred changes.
    void tick(float realSeconds);
    bool inFrame() const { return inFrame_; }

    // Asks for the frame after this one: what moves on frame time asks
    // every frame while it moves (reading Time::deltaTime() asks by
    // itself; what moves on fixed steps or on Time::time() calls this).
    void requestFrame() { frameRequested_ = true; }
    // Whether the last frame asked for the next one, or a routine waits for
    // it: a loop that sleeps between frames keeps running while this holds.
    bool wantsFrame() const;

    // Real seconds until a routine of an active component can take its
    // next step (the time scale applied); none when no routine waits, or
    // the clock stands still. A loop that sleeps wakes by then.
    std::optional<double> secondsToNextRoutine() const;

    // Something visible changed since the last call (for renderers that
    // redraw only when needed).
    void markChanged() { changed_ = true; }
    bool takeChanged();

    // Runs a component call, logging what it throws instead of ending the
    // frame, as engines do.
    void guarded(Component& component, const std::function<void()>& call);

private:
    void attachRoot(std::unique_ptr<Object> root, bool kept);
    void deliverInput();
    void runStarts();
    void runFixedSteps();
    void runUpdates();
    void runRoutines();
    void finishFrame();
    void destroyNow(Object& object);
    void replaceScene(const std::string& name);
    // The components of the active objects not marked for destruction, in
    // tree order: a copy, so that calls may change the tree meanwhile.
    std::vector<Component*> liveComponents() const;

    // First, so that it outlives the objects whose layers leave it.
    LayerStack layers_;
    std::unique_ptr<KeyboardFocus> focus_;
    std::map<std::string, SceneFactory, std::less<>> scenes_;
    std::map<std::string, TemplateFactory, std::less<>> templates_;
    std::vector<std::unique_ptr<Object>> sceneRoots_;
    std::vector<std::unique_ptr<Object>> keptRoots_;
    std::string sceneName_;
    std::string pendingScene_;
    SceneGate sceneGate_;
    long sceneLoads_ = 0;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponents_;
    bool inFrame_ = false;
    bool changed_ = true;
    bool frameRequested_ = false;
    bool frameWanted_ = false;
    // liveComponents() as of Object::treeVersion() liveVersion_.
    mutable std::vector<Component*> liveCache_;
    mutable std::optional<std::uint64_t> liveVersion_;
};

}  // namespace engine
