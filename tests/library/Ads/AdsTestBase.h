#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/Plugins/SimulatedAds/AdPlatforms.h"
#include "support/MemoryLog.h"
#include "library/Ads/FakeAdServices.h"

namespace fake_ads {

// A wall clock the test moves.
class ManualClock : public engine::WallClock {
public:
    std::int64_t unixSeconds() const override { return now; }
    std::int64_t now = 1'700'000'000;
};

// A fresh run with the three fake services, a clock the test moves and a
// memory log; screens are built by the test.
class AdsTest : public ::testing::Test {
protected:
    using Builder = std::function<void(engine::Object& canvas)>;

    AdsTest() {
        log = &septet_test::installMemoryLog(*scope);
        auto manual = std::make_unique<ManualClock>();
        clock = manual.get();
        scope->setWallClock(std::move(manual));
        AdPlatforms::install(*scope, consent, advertising, mediation);
    }

    // Loads a screen of one "Canvas" root that build fills, and runs its
    // first frame.
    void open(const std::string& name, Builder build) {
        engine::World& world = engine::world();
        if (!world.hasScene(name))
            world.registerScene(name, [build] {
                auto canvas = std::make_unique<engine::Object>("Canvas");
                build(*canvas);
                std::vector<std::unique_ptr<engine::Object>> roots;
                roots.push_back(std::move(canvas));
                return roots;
            });
        world.loadScene(name);
        world.applyPendingChanges();
        tick();
    }
    static void tick() { engine::world().tick(1.0f / 60); }
    static void setPlatform(engine::PlatformKind kind) { engine::ctx().device().platform = kind; }
    std::size_t logged(const std::string& text) const { return log->count(text); }

    engine::ScopedContext scope;
    engine::MemoryLogSink* log = nullptr;
    ManualClock* clock = nullptr;
    std::shared_ptr<Consent> consent = std::make_shared<Consent>();
    std::shared_ptr<Advertising> advertising = std::make_shared<Advertising>();
    std::shared_ptr<Mediation> mediation = std::make_shared<Mediation>();
};

}  // namespace fake_ads
