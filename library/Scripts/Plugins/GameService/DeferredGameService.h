#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "library/Scripts/Plugins/GameService/GameServicePlatform.h"

// A game service whose requests wait until release(), then reach the
// service it wraps in the order they were made. A browser page starts the
// game with it, so that the local service's first sign-in, which opens and
// sets up its database, comes after the first frame instead of before it.
//
// What asks nothing of the service's store passes at once: debug logging,
// activation, the signed-in flag. A view asked for while held opens at the
// release, after the requests made before it.
class DeferredGameService : public GameServicePlatform {
public:
    explicit DeferredGameService(std::shared_ptr<GameServicePlatform> service);

    // Hands the held requests over; later requests go straight through.
    void release();
    bool released() const { return released_; }

    void setDebugLogging(bool on) override { service_->setDebugLogging(on); }
    void activate() override { service_->activate(); }
    bool isSignedIn() const override { return service_->isSignedIn(); }
    void signIn(Completion done) override;
    void reportScore(std::int64_t score, const std::string& leaderboardId, Completion done) override;
    void reportProgress(const std::string& achievementId, double percent, Completion done) override;
    void showLeaderboardUI() override;
    void showAchievementsUI() override;
    // Releases first: a run waiting for every answer gets them.
    void waitIdle() override;

private:
    void request(std::function<void(GameServicePlatform&)> call);

    std::shared_ptr<GameServicePlatform> service_;
    std::vector<std::function<void(GameServicePlatform&)>> held_;
    bool released_ = false;
};
