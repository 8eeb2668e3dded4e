/*
 * Records what the code under test asks of a game service in public fields that a test reads
 * directly. Scores and progress are kept as id and value and their completions are dropped
 * uncalled, so sign-ins alone report back.
 */
#pragma once

#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "library/Scripts/Plugins/GameService/GameServicePlatform.h"

// Holds each sign-in until the test answers it, then answers from a
// thread of its own, as a real service does.
class FakeGameService : public GameServicePlatform {
public:
    void setDebugLogging(bool on) override { debugLogging = on; }
    void activate() override { active = true; }
    bool isSignedIn() const override { return signedIn; }
    void signIn(Completion done) override {
        ++signIns;
        waiting.push_back(std::move(done));
    }
    void reportScore(std::int64_t score, const std::string& id, Completion done) override {
        scores.emplace_back(id, score);
    }
    void reportProgress(const std::string& id, double percent, Completion done) override {
        progress.emplace_back(id, percent);
    }
    void showLeaderboardUI() override { ++leaderboardViews; }
    void showAchievementsUI() override { ++achievementViews; }

    void answer(bool success) {
        // Emptying the list first means a sign-in requested from inside a completion waits for the
        // next answer() instead of growing the list being walked.
        auto answered = std::exchange(waiting, {});
        // The join below keeps the captured references valid and lets the test read signedIn
        // without a race.
        std::thread([&] {
            signedIn = success;
            for (auto& done : answered) done(success);
        }).join();
    }

    // Starts true so that a test can see it being switched off.
    bool debugLogging = true;
    bool active = false;
    bool signedIn = false;
    int signIns = 0;
    int leaderboardViews = 0;
    int achievementViews = 0;
    std::vector<Completion> waiting;
    std::vector<std::pair<std::string, std::int64_t>> scores;
    std::vector<std::pair<std::string, double>> progress;
};
