/*
 * Connects the game's buttons, scores and word achievements to whichever game service the engine
 * context holds, creating a local one when there is none. Every sign-in, from the start of a
 * screen or from a click, goes through signIn, which carries the answer to the main thread, where
 * the panel, the sign-in button and the stored flag are updated. Two preferences decide whether a
 * screen's start signs in by itself. The panel and button references are static, so results reach
 * the component created last.
 */
#include "library/Scripts/GameServices.h"

#include <memory>

#include "engine/core/Context.h"
#include "engine/services/KeptFiles.h"
#include "library/Scripts/GameServiceIds.h"
#include "library/Scripts/Plugins/GameService/GameServicePlatform.h"
#include "library/Scripts/Plugins/GameService/LocalGameService.h"
#include "engine/text/TextEdits.h"

namespace {

constexpr int minAchievementLength = 3;
constexpr int maxAchievementLength = 9;

// Ordered by word length from 3 upwards, because unlockArchievement indexes it by length minus 3:
// a word of 5 letters takes entry 2.
const std::string* const letterAchievements[] = {
    &GameServiceIds::achievement_3_letters, &GameServiceIds::achievement_4_letters,
    &GameServiceIds::achievement_5_letters, &GameServiceIds::achievement_6_letters,
    &GameServiceIds::achievement_7_letters, &GameServiceIds::achievement_8_letters,
    &GameServiceIds::achievement_9_letters,
};

std::string trimmedId(const std::string& id) { return std::string(engine::trim(id)); }

// The ids are trimmed here just as in the reports, so that both sides use the same text.
LocalGameService::Catalogue catalogue() {
    LocalGameService::Catalogue entry;
    entry.leaderboards.push_back(trimmedId(GameServiceIds::leaderboard_total_points));
    for (const std::string* id : letterAchievements) entry.achievements.push_back(trimmedId(*id));
    return entry;
}

void signedInFlagToLog() {
    const bool signedIn = GameServices::platform().isSignedIn();
    engine::log().write(engine::LogLevel::Info, std::string("Game services signed in: ") + (signedIn ? "true" : "false"));
}

// Opens one of the service's views when signed in; otherwise starts a
// sign-in.
void showOrSignIn(void (GameServicePlatform::*show)()) {
    signedInFlagToLog();
    // A click while signed out only starts the sign-in; the view does not open by itself
    // afterwards, and the player clicks again.
    if (GameServices::platform().isSignedIn())
        (GameServices::platform().*show)();
    else
        GameServices::InicioSesionStatic();
}

}  // namespace

GameServicePlatform& GameServices::platform() {
    engine::Context& c = engine::ctx();
    // A service provided earlier wins. Otherwise the first call provides the local one, and later
    // calls find that same instance.
    if (auto* installed = c.service<GameServicePlatform>()) return *installed;
    auto local = makeLocalService();
    c.provide<GameServicePlatform>(local);
    return *local;
}

std::shared_ptr<GameServicePlatform> GameServices::makeLocalService(bool signInQuietly) {
    engine::Context& c = engine::ctx();
    return std::make_shared<LocalGameService>(
        c.dataFolder().root() / LocalGameService::fileName, catalogue(), c.sharedService<engine::KeptFiles>(),
        signInQuietly ? LocalGameService::SignIn::Quietly : LocalGameService::SignIn::AskOnce);
}

void GameServices::settle() {
    engine::Context& c = engine::ctx();
    // The service is looked up directly, since platform() would create one. Waiting comes first:
    // the answers are posted to the dispatcher, and runPending can only take those already there.
    if (auto* service = c.service<GameServicePlatform>()) service->waitIdle();
    c.dispatcher().runPending();
}

void GameServices::onCreate() {
    // These statics are overwritten by each new component, so they have to be set before the
    // service is activated and before a click can ask for a sign-in.
    panelSignInStatic = panelIsSignIn;
    buttonsIsSignInStatic = buttonSignIn ? buttonSignIn->getComponent<engine::Button>() : nullptr;
    if (auto* button = buttonsIsSignInStatic.get()) button->onClick().addListener(InicioSesionStatic);
    bindPanelButton("ButtonLeaderBoard", buttonLeaderBoard, showLeaderBoardStatic);
    bindPanelButton("ButtonArchievements", buttonArchievements, showArchivementsStatic);
    if (buttonUiSave && isSaveClound) {
        buttonUiSave->setActive(true);
        if (auto* save = buttonUiSave->getComponent<engine::Button>()) save->onClick().addListener(loadFromCloud);
    }
    GameServicePlatform& service = platform();
    service.setDebugLogging(false);
    service.activate();
}

void GameServices::bindPanelButton(const std::string& child, engine::Ref<engine::Button>& slot, void (*action)()) {
    engine::Object* object = panelIsSignIn ? panelIsSignIn->find(child) : nullptr;
    // A missing panel, child or Button empties the slot, so it never keeps the button of an
    // earlier screen.
    slot = object ? object->getComponent<engine::Button>() : nullptr;
    if (auto* button = slot.get()) button->onClick().addListener(action);
}

void GameServices::onStart() {
    if (!automaticSignIN()) {
        startSignIn_ = StartSignIn::Ended;
        return;
    }
    // The flag is set before the attempt and cleared only by a success. A refusal, or a game
    // closed before the answer comes, therefore leaves it at 1, and the next start does not ask
    // again.
    setAutomaticSignIN(true);
    startSignIn_ = StartSignIn::Running;
    // The screen may be gone when the answer arrives, so the state is changed through a Ref that
    // is checked first.
    signIn([self = engine::Ref<GameServices>(this)] {
        if (GameServices* services = self.get()) services->startSignIn_ = StartSignIn::Ended;
    });
}

void GameServices::InicioSesionStatic() { signIn({}); }

void GameServices::signIn(std::function<void()> then) {
    // The service may answer on another thread, so its callback does nothing but post. The
    // dispatcher handle is captured up front, which spares that thread a look into the engine
    // context.
    platform().signIn([dispatcher = engine::ctx().dispatcherHandle(), then = std::move(then)](bool success) {
        dispatcher->post([success, then] {
            // The result is handled before then runs, so a start sign-in counts as ended only
            // after the panel and the stored flag are up to date.
            onSignInResult(success);
            if (then) then();
        });
    });
}

bool GameServices::signInAtStartPending() const {
    switch (startSignIn_) {
        // Before onStart the stored values give the answer, read without marking the first start
        // as decided.
        case StartSignIn::NotStarted: return signsInAtStart();
        case StartSignIn::Running: return true;
        case StartSignIn::Ended: return false;
    }
    return false;
}

bool GameServices::anySignInAtStartPending() {
    // Disabled components and those about to be destroyed are passed over, so a sign-in they have
    // not started holds nobody up.
    for (const GameServices* services : engine::world().findObjectsOfType<GameServices>())
        if (services->enabled() && !services->gameObject().isDestroyRequested() &&
            services->signInAtStartPending())
            return true;
    return false;
}

void GameServices::onSignInResult(bool success) {
    showPanel(success);
    // A failure leaves the stored flag alone: after an automatic attempt it stays at 1, as onStart
    // set it.
    if (!success) return;
    setAutomaticSignIN(false);
    if (isSaveClound) saveToCloud();
}

void GameServices::showPanel(bool signedIn) {
    if (engine::Object* panel = panelSignInStatic.get()) panel->setActive(signedIn);
    if (engine::Button* button = buttonsIsSignInStatic.get()) button->gameObject().setActive(!signedIn);
}

bool GameServices::automaticSignIN() {
    // The answer is read before the first start is marked, because the mark changes one of the two
    // values it depends on.
    const bool signIn = signsInAtStart();
    if (isFirtstTimeAutomatic()) saveFirstTime(true);
    return signIn;
}

bool GameServices::signsInAtStart() {
    // A stored 1 means an automatic attempt that has not succeeded; 0 or no entry lets the start
    // sign in.
    return isFirtstTimeAutomatic() || engine::prefs().getInt(AUTOMATIC_SIGN_IN, 0) == 0;
}

void GameServices::setAutomaticSignIN(bool value) { engine::prefs().setInt(AUTOMATIC_SIGN_IN, value ? 1 : 0); }

// The stored value is the reverse of the answer: 0 or no entry means the first start is still
// undecided, so saveFirstTime(true) makes this return false.
bool GameServices::isFirtstTimeAutomatic() { return engine::prefs().getInt(FIRST_TIME_AUTOMATIC, 0) == 0; }

void GameServices::saveFirstTime(bool value) { engine::prefs().setInt(FIRST_TIME_AUTOMATIC, value ? 1 : 0); }

void GameServices::reportScore(int points) {
    platform().reportScore(static_cast<std::int64_t>(points), trimmedId(GameServiceIds::leaderboard_total_points), nullptr);
}

void GameServices::unlockArchievement(int llargadaParaula) {
    // This check keeps the index below within the seven entries: 3 gives 0 and 9 gives 6.
    if (llargadaParaula < minAchievementLength || llargadaParaula > maxAchievementLength) return;
    const std::string& id = *letterAchievements[llargadaParaula - minAchievementLength];
    platform().reportProgress(trimmedId(id), 100.0, nullptr);
}

void GameServices::showLeaderBoardStatic() { showOrSignIn(&GameServicePlatform::showLeaderboardUI); }

void GameServices::showArchivementsStatic() { showOrSignIn(&GameServicePlatform::showAchievementsUI); }

void GameServices::showLeaderBoard() { showLeaderBoardStatic(); }

void GameServices::showArchivements() { showArchivementsStatic(); }

// The saved-game exchange is not built: cloud saving stays off, and these
// only mark the request, as the switch would need them.
void GameServices::saveToCloud() {
    engine::log().write(engine::LogLevel::Info, "Saving progress to the cloud...");
    mSaving = true;
}

void GameServices::loadFromCloud() {
    engine::log().write(engine::LogLevel::Info, "Loading game progress from the cloud.");
    mSaving = false;
}
