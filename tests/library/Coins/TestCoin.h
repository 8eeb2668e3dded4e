/*
 * Provides a FlyingCoin that records how it was launched in a list shared by all instances, waits
 * out its flight time, pays and destroys itself. registerTemplate has to run in each new context
 * before a coin can be instantiated there, and it empties the list.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Routine.h"
#include "library/Scripts/Coins/FlyingCoin.h"

// A stand-in for the game's coin: it notes its launch and, after its
// flight time, pays and goes.
class TestCoin : public FlyingCoin {
public:
    // Holds the values at the moment of launch. The pointers are not owned, so they serve for
    // comparison only while their objects live.
    struct Launch {
        double time;
        engine::Vec3 position;
        engine::Vec3 scale;
        float flightSeconds;
        engine::Object* target;
        engine::Text* counter;
        engine::Object* parent;
    };
    inline static std::vector<Launch> launches;
    inline static const std::string templateName = "TestCoin";

    static void registerTemplate() {
        launches.clear();
        engine::world().registerTemplate(templateName, [] {
            auto coin = std::make_unique<engine::Object>("Coin");
            coin->addComponent<TestCoin>();
            return coin;
        });
    }

    void StartLerping() override {
        launches.push_back({engine::time().time(), gameObject().worldPosition(), gameObject().transform().localScale,
                            timeTakenDuringLerp, endGameObject.get(), textDown.get(), gameObject().parent()});
        startRoutine(fly());
    }

private:
    engine::Routine fly() {
        co_await engine::waitSeconds(timeTakenDuringLerp);
        // Paying comes before the destroy call, while the coin still exists.
        pay();
        engine::world().destroy(gameObject());
    }
};
