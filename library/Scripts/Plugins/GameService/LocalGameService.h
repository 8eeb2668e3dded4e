#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "library/Scripts/Plugins/GameService/GameServicePlatform.h"
#include "library/Scripts/Plugins/GameService/LocalGameServiceStore.h"
#include "library/Scripts/Plugins/GameService/LocalGameServiceWorker.h"

// A game service kept on this device. Sign-in asks the player once with
// the dialog "DialogSignIn"; an accepted sign-in is remembered in the
// service's file, so later sign-ins succeed without asking, while a decline
// is not remembered. Where the service is the player's own and nothing
// more (the web page's, a file in the browser's storage), it signs in
// quietly instead, as a device does whose player is signed in, and its
// views are titled as the player's own best scores and achievements. Scores and achievements go to the same file, and the
// views "ViewLeaderboard" and "ViewAchievements" list them. The service
// registers these templates itself when the screens have not.
//
// Requests are made on the main thread; their work and completions run on
// the service's own thread, as a networked service answers.
class LocalGameService : public GameServicePlatform, public engine::Lifeline {
public:
    // The game's entry in the service: what the views list, in order.
    struct Catalogue {
        std::vector<std::string> leaderboards;
        std::vector<std::string> achievements;
    };

    inline static const std::string fileName = "game_services.sqlite";
    inline static const std::string signInTemplate = "DialogSignIn";
    inline static const std::string leaderboardTemplate = "ViewLeaderboard";
    inline static const std::string achievementsTemplate = "ViewAchievements";
    // The views' titles where the service is the player's own.
    inline static const std::string ownBestsTag = "own_best_scores";
    inline static const std::string ownAchievementsTag = "own_achievements";

    enum class SignIn { AskOnce, Quietly };

    // kept: where the platform keeps the file across sessions, if it must.
    LocalGameService(std::filesystem::path file, Catalogue catalogue, std::shared_ptr<engine::KeptFiles> kept = nullptr,
                     SignIn signIn = SignIn::AskOnce);

    void setDebugLogging(bool on) override { debugLogging_ = on; }
    void activate() override;
    bool isSignedIn() const override { return signedIn_; }
    void signIn(Completion done) override;
    void reportScore(std::int64_t score, const std::string& leaderboardId, Completion done) override;
    void reportProgress(const std::string& achievementId, double percent, Completion done) override;
    void showLeaderboardUI() override;
    void showAchievementsUI() override;

    void waitIdle() override;

private:
    bool openSignInDialog();
    void bindAnswer(engine::Object& dialog, const std::string& path, bool accepted);
    void onAnswer(bool accepted);
    void finishSignIn(bool accepted);
    void complete(Completion done, bool success);
    // Runs write on the worker and hands done its result; a request made
    // while no player is signed in fails without writing.
    void storeSignedIn(Completion done, std::function<bool()> write);
    // A new view in place of the one showing; nullptr without a template.
    engine::Object* openView(const std::string& templateName);
    void ownTitle(engine::Object& view, const std::string& tag) const;
    void fillLeaderboard(engine::Object& view);
    void fillAchievements(engine::Object& view);
    void note(const std::string& text) const;
    void logFailures();

    LocalGameServiceStore store_;
    Catalogue catalogue_;
    SignIn signInMode_;
    std::atomic<bool> signedIn_{false};
    std::atomic<bool> debugLogging_{true};
    // Main thread only: who waits for the sign-in question's answer.
    std::vector<Completion> waiting_;
    engine::Ref<engine::Object> dialog_;
    engine::Ref<engine::Object> view_;
    // Last: its thread ends before the rest goes.
    LocalGameServiceWorker worker_;
};
