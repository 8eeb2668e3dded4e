#include "library/Scripts/Plugins/GameService/DeferredGameService.h"

#include <utility>

DeferredGameService::DeferredGameService(std::shared_ptr<GameServicePlatform> service) : service_(std::move(service)) {}

void DeferredGameService::release() {
    if (released_) return;
    released_ = true;
    // A held request that makes another (a completion signing in again)
    // finds the service released and goes straight through.
    for (auto& call : std::exchange(held_, {})) call(*service_);
}

void DeferredGameService::request(std::function<void(GameServicePlatform&)> call) {
    if (released_)
        call(*service_);
    else
        held_.push_back(std::move(call));
}

void DeferredGameService::signIn(Completion done) {
    request([done = std::move(done)](GameServicePlatform& service) mutable { service.signIn(std::move(done)); });
}

void DeferredGameService::reportScore(std::int64_t score, const std::string& leaderboardId, Completion done) {
    request([score, leaderboardId, done = std::move(done)](GameServicePlatform& service) mutable {
        service.reportScore(score, leaderboardId, std::move(done));
    });
}

void DeferredGameService::reportProgress(const std::string& achievementId, double percent, Completion done) {
    request([achievementId, percent, done = std::move(done)](GameServicePlatform& service) mutable {
        service.reportProgress(achievementId, percent, std::move(done));
    });
}

void DeferredGameService::showLeaderboardUI() {
    request([](GameServicePlatform& service) { service.showLeaderboardUI(); });
}

void DeferredGameService::showAchievementsUI() {
    request([](GameServicePlatform& service) { service.showAchievementsUI(); });
}

void DeferredGameService::waitIdle() {
    release();
    service_->waitIdle();
}
