#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class GameServicePlatform;

// Sign-in, the leaderboard of total points and the word-length
// achievements of the game service, and the small panel that follows the
// sign-in state.
//
// What a screen wires on the component:
// - panelIsSignIn: the panel shown while signed in, with the children
//   "ButtonLeaderBoard" and "ButtonArchievements", each carrying a Button
//   (a missing one is skipped);
// - buttonSignIn: an object with a Button, shown while signed out;
// - buttonUiSave: the cloud-save button; with cloud saving off it keeps
//   whatever state the screen gives it, so a screen sets it up hidden.
// Before the first sign-in result the panel and the button show as the
// screen set them up. The component signs in automatically when its
// screen starts, unless an automatic attempt failed before.
//
// Every service result is taken on the main thread, in a frame after it
// arrives, whatever thread the service answered on.
class GameServices : public engine::Component {
public:
    engine::Ref<engine::Object> panelIsSignIn;
    engine::Ref<engine::Object> buttonSignIn;
    engine::Ref<engine::Object> buttonUiSave;

    // The panel and buttons of the component created last.
    inline static engine::Ref<engine::Object> panelSignInStatic;
    inline static engine::Ref<engine::Button> buttonsIsSignInStatic;
    inline static engine::Ref<engine::Button> buttonLeaderBoard;
    inline static engine::Ref<engine::Button> buttonArchievements;
    // Cloud saving is switched off; nothing sets it.
    inline static bool isSaveClound = false;
    // Whether the saved-game request under way saves (true) or loads.
    inline static bool mSaving = false;

    inline static const std::string AUTOMATIC_SIGN_IN = "automaticSignIN";
    inline static const std::string FIRST_TIME_AUTOMATIC = "isFirtstTimeAutomatic";
    inline static const std::string savedGameName = "partida_guardada";

    // Starts a sign-in; the panel follows the result.
    static void InicioSesionStatic();
    // Whether to sign in at start; the first call ever marks the first
    // start as decided and answers true.
    static bool automaticSignIN();
    // The same answer, without marking anything.
    static bool signsInAtStart();
    // Whether a shown component's sign-in at start may still ask the
    // player: from before its screen starts until the sign-in's result
    // has come. What waits for the questions of a start (the daily coins)
    // reads it.
    static bool anySignInAtStartPending();
    static void setAutomaticSignIN(bool value);
    static bool isFirtstTimeAutomatic();
    static void saveFirstTime(bool value);

    // The total score, to the leaderboard; the outcome is ignored.
    static void reportScore(int points);
    // The achievement of a word of 3 to 9 characters; other lengths do
    // nothing.
    static void unlockArchievement(int llargadaParaula);
    // Open the service's views when signed in; otherwise start a sign-in.
    static void showLeaderBoardStatic();
    static void showArchivementsStatic();
    void showLeaderBoard();
    void showArchivements();

    // The service installed in the engine context; the local one, kept in
    // the data folder, when none is.
    static GameServicePlatform& platform();
    // The local service on the data folder of the engine context, with the
    // game's leaderboard and achievements, not installed. Quietly: it
    // signs in without asking (the web page's own service).
    static std::shared_ptr<GameServicePlatform> makeLocalService(bool signInQuietly = false);

    // Waits until the service has answered every request made so far, and
    // takes the answers on this (the main) thread now; a scripted run does
    // this before each step, so that it sees what a player would once the
    // service has answered. Does nothing before a service is in use.
    static void settle();

protected:
    void onCreate() override;
    void onStart() override;

private:
    enum class StartSignIn { NotStarted, Running, Ended };

    bool signInAtStartPending() const;
    static void signIn(std::function<void()> then);
    void bindPanelButton(const std::string& child, engine::Ref<engine::Button>& slot, void (*action)());
    static void onSignInResult(bool success);
    static void showPanel(bool signedIn);
    static void saveToCloud();
    static void loadFromCloud();

    StartSignIn startSignIn_ = StartSignIn::NotStarted;
};
