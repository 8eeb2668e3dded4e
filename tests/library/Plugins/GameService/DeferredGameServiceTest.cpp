/*
 * Checks a wrapper that holds game service requests back until release() and then passes them to
 * the service inside it. The inner service writes each call as a line, so a test compares both
 * which requests arrived and in what order. Completions handed out by answer() collect the
 * results, which shows that a held request keeps its callback. Settings and the signed-in state
 * are not held, and waitIdle releases by itself.
 */
#include "library/Scripts/Plugins/GameService/DeferredGameService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Writes each request it gets as a line; sign-ins answer at once.
class RecordingService : public GameServicePlatform {
public:
    void setDebugLogging(bool on) override { calls.push_back(std::string("debug ") + (on ? "on" : "off")); }
    void activate() override { calls.push_back("activate"); }
    bool isSignedIn() const override { return signedIn; }
    void signIn(Completion done) override {
        calls.push_back("signIn");
        // The state changes before the completion runs, so a callback that asks isSignedIn()
        // already sees true.
        signedIn = true;
        if (done) done(true);
    }
    void reportScore(std::int64_t score, const std::string& id, Completion done) override {
        calls.push_back("score " + id + " " + std::to_string(score));
        if (done) done(true);
    }
    // The percentage is cut to a whole number for the line, 100.0 becoming "100", and the
    // completion is not called.
    void reportProgress(const std::string& id, double percent, Completion) override {
        calls.push_back("progress " + id + " " + std::to_string(static_cast<int>(percent)));
    }
    void showLeaderboardUI() override { calls.push_back("leaderboard"); }
    void showAchievementsUI() override { calls.push_back("achievements"); }
    void waitIdle() override { calls.push_back("waitIdle"); }

    std::vector<std::string> calls;
    bool signedIn = false;
};

class DeferredGameServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingService> inner = std::make_shared<RecordingService>();
    // Built from inner, so inner has to stay declared above it: members are initialised in the
    // order of declaration.
    DeferredGameService service{inner};
    std::vector<bool> answers;
    GameServicePlatform::Completion answer() {
        return [this](bool success) { answers.push_back(success); };
    }
    // The order of these calls must match everyRequest below, which the tests compare as a whole.
    void makeEveryRequest() {
        service.signIn(answer());
        service.reportScore(40, "points", answer());
        service.reportProgress("seven", 100.0, nullptr);
        service.showLeaderboardUI();
        service.showAchievementsUI();
    }
    const std::vector<std::string> everyRequest{"signIn", "score points 40", "progress seven 100", "leaderboard",
                                                "achievements"};
};

TEST_F(DeferredGameServiceTest, HeldRequestsReachTheServiceInOrderAtTheRelease) {
    makeEveryRequest();
    EXPECT_TRUE(inner->calls.empty());
    // No answer may come while requests are held, not even a failure, since the inner service has
    // not been asked yet.
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(service.released());

    service.release();
    EXPECT_TRUE(service.released());
    EXPECT_EQ(inner->calls, everyRequest);
    // Two answers for five requests: just the sign-in and the score were given a completion.
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));

    // Once: a second release sends nothing again.
    service.release();
    EXPECT_EQ(inner->calls, everyRequest);
}

TEST_F(DeferredGameServiceTest, AfterTheReleaseRequestsGoStraightThrough) {
    service.release();
    makeEveryRequest();
    EXPECT_EQ(inner->calls, everyRequest);
    EXPECT_TRUE(service.isSignedIn());
}

TEST_F(DeferredGameServiceTest, WhatTouchesNoStorePassesWhileHeld) {
    service.setDebugLogging(false);
    service.activate();
    EXPECT_EQ(inner->calls, (std::vector<std::string>{"debug off", "activate"}));
    EXPECT_FALSE(service.isSignedIn());
    // Changed behind the wrapper's back, to show that it asks the inner service each time and
    // keeps no copy of the state.
    inner->signedIn = true;
    EXPECT_TRUE(service.isSignedIn());
}

TEST_F(DeferredGameServiceTest, WaitingForEveryAnswerReleasesFirst) {
    service.signIn(answer());
    service.waitIdle();
    // Were waitIdle passed on without a release, the held sign-in would never be answered and the
    // wait would mean nothing.
    EXPECT_EQ(inner->calls, (std::vector<std::string>{"signIn", "waitIdle"}));
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(DeferredGameServiceTest, ARequestMadeByAHeldOneAtTheReleaseIsNotHeldAgain) {
    // The completion runs inside release() and calls the wrapper again. If that score were put
    // back among the held requests, it could stay there, as no second release follows.
    service.signIn([this](bool) { service.reportScore(7, "points", nullptr); });
    service.release();
    EXPECT_EQ(inner->calls, (std::vector<std::string>{"signIn", "score points 7"}));
}

}  // namespace
