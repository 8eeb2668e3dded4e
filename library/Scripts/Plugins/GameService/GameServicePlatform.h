#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The platform's game service as the game uses it: sign-in, one kind of
// leaderboard score, achievement progress and the service's own views. A
// device build puts the platform's service behind it; the desktop and the
// tests use LocalGameService or a recording stand-in.
//
// Completions may be called on any thread, the caller's included, at any
// time after the request; callers hand them to their own thread. An empty
// completion means the outcome is not wanted.
class GameServicePlatform {
public:
    using Completion = std::function<void(bool success)>;

    virtual ~GameServicePlatform() = default;

    // The service's own diagnostic output.
    virtual void setDebugLogging(bool on) = 0;
    // Makes this service the app's social platform.
    virtual void activate() = 0;

    virtual bool isSignedIn() const = 0;
    // May ask the player; success is false when the player declines.
    virtual void signIn(Completion done) = 0;
    // Refused (false) while signed out.
    virtual void reportScore(std::int64_t score, const std::string& leaderboardId, Completion done) = 0;
    // percent 100 unlocks the achievement. Refused while signed out.
    virtual void reportProgress(const std::string& achievementId, double percent, Completion done) = 0;

    virtual void showLeaderboardUI() = 0;
    virtual void showAchievementsUI() = 0;

    // Returns once every request made so far has been answered, for runs
    // that must be repeatable (scripts). A service that cannot tell
    // returns at once.
    virtual void waitIdle() {}
};
