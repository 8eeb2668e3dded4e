#include "library/Scripts/Plugins/GameService/LocalGameService.h"

#include <cmath>
#include <set>
#include <utility>

#include "engine/core/Context.h"
#include "engine/core/Layer.h"
#include "engine/ui/Button.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Idiomes/TextScript.h"
#include "library/Scripts/Plugins/GameService/LocalGameServiceViews.h"
#include "library/Scripts/Templates/DialogSignInTemplate.h"
#include "library/Scripts/Templates/ViewAchievementsTemplate.h"
#include "library/Scripts/Templates/ViewLeaderboardTemplate.h"

namespace {

void ensureTemplates(engine::World& world) {
    if (!world.hasTemplate(LocalGameService::signInTemplate)) registerDialogSignInTemplate(world);
    if (!world.hasTemplate(LocalGameService::leaderboardTemplate)) registerViewLeaderboardTemplate(world);
    if (!world.hasTemplate(LocalGameService::achievementsTemplate)) registerViewAchievementsTemplate(world);
}

// The catalogue's entries first, then any other stored one.
template <class Value>
std::vector<std::string> listedIds(const std::vector<std::string>& catalogue, const std::map<std::string, Value>& stored) {
    std::vector<std::string> ids = catalogue;
    const std::set<std::string> known(catalogue.begin(), catalogue.end());
    for (const auto& [id, value] : stored)
        if (!known.count(id)) ids.push_back(id);
    return ids;
}

std::string progressText(double percent) {
    if (percent >= 100.0) return Idioma::getText("unlocked");
    if (percent <= 0.0) return Idioma::getText("locked");
    return std::to_string(static_cast<int>(std::floor(percent))) + "%";
}

}  // namespace

LocalGameService::LocalGameService(std::filesystem::path file, Catalogue catalogue,
                                   std::shared_ptr<engine::KeptFiles> kept, SignIn signIn)
    : store_(std::move(file), std::move(kept)), catalogue_(std::move(catalogue)), signInMode_(signIn) {}

void LocalGameService::activate() { note("active"); }

void LocalGameService::signIn(Completion done) {
    logFailures();
    if (signedIn_) {
        complete(std::move(done), true);
        return;
    }
    // The question left the screen unanswered (its screen was replaced):
    // that sign-in was cancelled.
    if (!waiting_.empty() && !dialog_) finishSignIn(false);
    waiting_.push_back(std::move(done));
    if (waiting_.size() > 1) return;
    if (store_.isPlayerRemembered()) {
        note("signing in the remembered player");
        finishSignIn(true);
    } else if (signInMode_ == SignIn::Quietly) {
        note("signing in the player of this device");
        finishSignIn(true);
    } else if (!openSignInDialog()) {
        finishSignIn(false);
    }
}

bool LocalGameService::openSignInDialog() {
    engine::World& world = engine::world();
    ensureTemplates(world);
    engine::Object* dialog = world.instantiate(signInTemplate);
    if (!dialog) return false;
    dialog_ = dialog;
    bindAnswer(*dialog, "ImageBackground/Buttons/ButtonYes", true);
    bindAnswer(*dialog, "ImageBackground/Buttons/ButtonNo", false);
    // Back answers no.
    if (auto* layer = dialog->getComponent<engine::Layer>())
        layer->onBack = [self = engine::Ref<LocalGameService>(this)] {
            if (self) self->onAnswer(false);
        };
    note("asking the player to sign in");
    return true;
}

void LocalGameService::bindAnswer(engine::Object& dialog, const std::string& path, bool accepted) {
    engine::Object* object = dialog.find(path);
    auto* button = object ? object->getComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick().addListener([self = engine::Ref<LocalGameService>(this), accepted] {
        if (self) self->onAnswer(accepted);
    });
}

void LocalGameService::onAnswer(bool accepted) {
    if (engine::Object* dialog = dialog_.get()) engine::world().destroy(*dialog);
    dialog_ = nullptr;
    if (waiting_.empty()) return;
    note(accepted ? "the player signed in" : "the player declined to sign in");
    finishSignIn(accepted);
}

void LocalGameService::finishSignIn(bool accepted) {
    worker_.post([this, accepted, handlers = std::exchange(waiting_, {})] {
        if (accepted) {
            store_.rememberPlayer();
            signedIn_ = true;
        }
        for (const auto& done : handlers)
            if (done) done(accepted);
    });
}

void LocalGameService::complete(Completion done, bool success) {
    if (!done) return;
    worker_.post([done = std::move(done), success] { done(success); });
}

void LocalGameService::storeSignedIn(Completion done, std::function<bool()> write) {
    logFailures();
    if (!signedIn_) {
        complete(std::move(done), false);
        return;
    }
    worker_.post([write = std::move(write), done = std::move(done)] {
        const bool stored = write();
        if (done) done(stored);
    });
}

void LocalGameService::reportScore(std::int64_t score, const std::string& leaderboardId, Completion done) {
    storeSignedIn(std::move(done), [this, score, leaderboardId] { return store_.submitScore(leaderboardId, score); });
}

void LocalGameService::reportProgress(const std::string& achievementId, double percent, Completion done) {
    storeSignedIn(std::move(done),
                  [this, achievementId, percent] { return store_.setProgress(achievementId, percent); });
}

void LocalGameService::showLeaderboardUI() {
    if (engine::Object* view = openView(leaderboardTemplate)) {
        ownTitle(*view, ownBestsTag);
        fillLeaderboard(*view);
    }
}

void LocalGameService::showAchievementsUI() {
    if (engine::Object* view = openView(achievementsTemplate)) {
        ownTitle(*view, ownAchievementsTag);
        fillAchievements(*view);
    }
}

// A service that is the player's own says the views are theirs: no one
// else's scores are in them.
void LocalGameService::ownTitle(engine::Object& view, const std::string& tag) const {
    if (signInMode_ != SignIn::Quietly) return;
    engine::Object* title = view.find("ImageBackground/TextTitle");
    if (auto* text = title ? title->getComponent<TextScript>() : nullptr) text->setTagName(tag);
}

engine::Object* LocalGameService::openView(const std::string& templateName) {
    if (!signedIn_) {
        note("not signed in: no " + templateName);
        return nullptr;
    }
    // The view shows every report made before it was asked for.
    worker_.waitIdle();
    logFailures();
    engine::World& world = engine::world();
    ensureTemplates(world);
    if (engine::Object* previous = view_.get()) world.destroy(*previous);
    engine::Object* view = world.instantiate(templateName);
    view_ = view;
    if (!view) return nullptr;
    auto closeView = [target = engine::Ref<engine::Object>(view)] {
        if (target) engine::world().destroy(*target);
    };
    if (engine::Object* close = view->find("ImageBackground/ButtonClose")) {
        if (auto* button = close->getComponent<engine::Button>()) button->onClick().addListener(closeView);
    }
    if (auto* layer = view->getComponent<engine::Layer>()) layer->onBack = closeView;
    return view;
}

void LocalGameService::fillLeaderboard(engine::Object& view) {
    const auto scores = store_.bestScores();
    for (const std::string& id : listedIds(catalogue_.leaderboards, scores)) {
        auto it = scores.find(id);
        const bool scored = it != scores.end();
        LocalGameServiceViews::addRow(view, Idioma::getText(id), scored ? std::to_string(it->second) : "-", scored);
    }
}

void LocalGameService::fillAchievements(engine::Object& view) {
    const auto progress = store_.progress();
    for (const std::string& id : listedIds(catalogue_.achievements, progress)) {
        auto it = progress.find(id);
        const double percent = it == progress.end() ? 0.0 : it->second;
        LocalGameServiceViews::addRow(view, Idioma::getText(id), progressText(percent), percent >= 100.0);
    }
}

void LocalGameService::waitIdle() {
    worker_.waitIdle();
    logFailures();
}

void LocalGameService::note(const std::string& text) const {
    if (debugLogging_) engine::log().write(engine::LogLevel::Info, "Local game service: " + text);
}

void LocalGameService::logFailures() {
    for (const std::string& failure : store_.takeFailures()) engine::log().write(engine::LogLevel::Warning, failure);
}
