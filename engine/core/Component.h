#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Object;

// Behaviour attached to an object. The engine calls, in this order:
// onCreate once when the object first exists active in the loaded screen;
// onEnable each time it becomes active (and enabled); onStart once before
// its first frame; onUpdate every frame and onFixedUpdate every fixed step
// while active; onDisable when hidden, disabled or destroyed; onDestroy
// once at the end of the frame it is destroyed in (only if it was created).
// When the game ends, every created component of a shown object gets
// onApplicationQuit first, before its last onDisable and onDestroy.
class Component : public Lifeline {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& gameObject() const { return *owner_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // The class name, without namespaces; printed by scripts and logs.
    std::string typeName() const;

    // Runs a routine on this component. It runs at once up to its first
    // wait, then resumes on later frames; it ends when the component is
    // disabled, hidden or destroyed.
    void startRoutine(Routine routine);
    void stopAllRoutines();
    std::size_t runningRoutines() const;
    // Game seconds until the first of its routines can take a step; none
    // when it runs none.
    std::optional<double> secondsToNextRoutine() const;

protected:
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onFixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}

private:
    friend class Object;
    friend class World;

    void resumeRoutines();
    // Ends a run of routine steps: drops the routines stopped meanwhile
    // and the finished ones.
    void finishResuming();

    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
    bool started_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    bool resuming_ = false;
    bool stopPending_ = false;
    std::size_t stopCount_ = 0;
    std::vector<Routine> routines_;
};

}  // namespace engine
