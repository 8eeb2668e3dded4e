#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Context.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdsSettings.h"
#include "support/MemoryLog.h"

// What the simulated ad services' callbacks delivered, in order, and on
// which threads; filled from any thread.
class CallbackTrace {
public:
    void add(std::string event) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
        threads_.push_back(std::this_thread::get_id());
    }
    void clear() {
        std::lock_guard lock(mutex_);
        events_.clear();
        threads_.clear();
    }
    std::vector<std::string> events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    // True when some callback came and none on the calling thread.
    bool allOffThisThread() const {
        std::lock_guard lock(mutex_);
        for (auto id : threads_)
            if (id == std::this_thread::get_id()) return false;
        return !threads_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::vector<std::thread::id> threads_;
};

// A fresh context with the ads' texts in English and a log to read.
class SimulatedAdsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        log = &septet_test::installMemoryLog(*scope);
        installStrings(
            "tag\ten\n"
            "consent_title\tYour privacy\n"
            "accept\tAccept\n"
            "decline\tDecline\n"
            "ad_test\tTest ad\n"
            "ad_reward_in\tReward in\n"
            "ad_reward_earned\tReward earned!\n");
        Idioma::saveIdioma("en");
    }

    static SimulatedAdsSettings settings(const std::string& text) {
        std::vector<std::string> problems;
        SimulatedAdsSettings read = SimulatedAdsSettings::parse(text, problems);
        EXPECT_TRUE(problems.empty()) << text;
        return read;
    }

    // As a scripted run before a step: the services have answered and the
    // main thread has taken its share.
    template <class... Service>
    static void settle(Service&... services) {
        for (int round = 0; round < 4; ++round) {
            (services.waitIdle(), ...);
            engine::ctx().dispatcher().runPending();
        }
    }
    // Frames at 60 a second, each after settling.
    template <class... Service>
    static void play(float seconds, Service&... services) {
        for (long frame = 0; frame < std::lround(seconds * 60.0f); ++frame) {
            settle(services...);
            engine::world().tick(1.0f / 60.0f);
        }
    }
    static engine::Object* find(const std::string& path) { return engine::world().findPath(path); }
    static void tap(const std::string& path) {
        engine::Object* object = find(path);
        ASSERT_NE(object, nullptr) << path;
        engine::ctx().input().tap(*object);
        engine::world().tick(1.0f / 60.0f);
    }
    bool logged(const std::string& line) const {
        for (const auto& entry : log->entries())
            if (entry.message == line) return true;
        return false;
    }

    engine::ScopedContext scope;
    engine::MemoryLogSink* log = nullptr;
};
