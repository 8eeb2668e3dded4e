#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// A screen component that exists once, reached through instance(). T
// derives from Singleton<T>.
//
// instance() answers the component it answered before while that still
// lives; otherwise the one T in the loaded screens (shown or hidden).
// Several of them are an error: it is logged, the extra components are
// removed (their objects stay, since they may hold a whole screen) and a
// fresh one is made. With none, a new root object named after the type
// carries a new T; it belongs to the loaded screen and ends with it.
template <class T>
class Singleton : public engine::Component {
public:
    static T& instance() {
        // Destroyed this frame, it still exists until the frame ends.
        if (T* kept = instance_.get(); kept && kept->gameObject().template getComponent<T>() == kept &&
                                       !kept->gameObject().isDestroyRequested())
            return *kept;
        engine::World& world = engine::world();
        std::vector<T*> found = world.findObjectsOfType<T>(true);
        if (found.size() == 1) {
            instance_ = found.front();
            return *found.front();
        }
        if (found.size() > 1) {
            engine::log().write(engine::LogLevel::Error, "You have more than one " + found.front()->typeName() +
                                                             " in the scene. You only need 1, it's a singleton!");
            for (T* extra : found) world.destroy(*extra);
        }
        auto host = std::make_unique<engine::Object>();
        T& made = host->addComponent<T>();
        host->setName(made.typeName());
        world.addRoot(std::move(host));
        instance_ = &made;
        return made;
    }

private:
    inline static engine::Ref<T> instance_;
};
