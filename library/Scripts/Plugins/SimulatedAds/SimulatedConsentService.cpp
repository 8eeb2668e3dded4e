/*
 * Decides whether ads may be requested from two facts: the status, set by the consent update, and
 * the choice, stored in the preferences or given on the form. The update comes first, then the
 * form is loaded if one is required, and the player's answer settles the callers waiting for it.
 * The mutex guards status and choice; the waiting handlers and the open form are handled on the
 * main thread.
 */
#include "library/Scripts/Plugins/SimulatedAds/SimulatedConsentService.h"

#include <utility>

#include "engine/core/Context.h"
#include "engine/core/Layer.h"
#include "engine/ui/Button.h"
#include "library/Scripts/Templates/DialogConsentTemplate.h"

namespace {

using Choice = ConsentPlatform::Choice;

// The inverse of storedValue: 1 is given, 2 is refused, and another number or a missing entry
// counts as not yet answered.
Choice storedChoice() {
    switch (engine::prefs().getInt(SimulatedConsentService::choiceKey, 0)) {
        case 1: return Choice::Given;
        case 2: return Choice::Refused;
        default: return Choice::Unknown;
    }
}

int storedValue(Choice choice) { return choice == Choice::Given ? 1 : choice == Choice::Refused ? 2 : 0; }

const char* word(Choice choice) {
    return choice == Choice::Given ? "given" : choice == Choice::Refused ? "refused" : "unknown";
}

}  // namespace

SimulatedConsentService::SimulatedConsentService(SimulatedAdsSettings settings)
    : choice_(storedChoice()), runtime_(std::make_shared<SimulatedAdsRuntime>(settings)) {}

void SimulatedConsentService::requestConsentInfoUpdate(bool underAgeOfConsent, Completion done) {
    runtime_->note(std::string("consent information update (under the age of consent: ") +
                   (underAgeOfConsent ? "true" : "false") + ")");
    // The update starts from the answer kept in the preferences, as they
    // are now (a script may have set them since the start).
    {
        // Read on the caller's thread, before the lock is taken and before the job is queued, so
        // the service's thread does not reach into the preferences.
        const Choice stored = storedChoice();
        std::lock_guard lock(mutex_);
        choice_ = stored;
    }
    runtime_->later([this, done = std::move(done)] {
        const auto mode = runtime_->settings().consent;
        std::optional<std::string> error;
        {
            std::lock_guard lock(mutex_);
            if (mode == SimulatedAdsSettings::Consent::Error) {
                status_ = Status::Failed;
                error = "the consent information could not be updated (simulated failure)";
            } else {
                // Required says that consent applies, not that a form must open: with a stored
                // answer the status is still Required, but formRequired() is false.
                status_ = mode == SimulatedAdsSettings::Consent::Required ? Status::Required : Status::NotRequired;
            }
        }
        // formRequired() takes the mutex itself, so the block above has to end first.
        runtime_->note(error ? "consent information update failed" :
                       formRequired() ? "consent information updated: a form is required"
                                      : "consent information updated: no form is required");
        if (done) done(error);
    });
}

bool SimulatedConsentService::formRequired() const {
    std::lock_guard lock(mutex_);
    return status_ == Status::Required && choice_ == Choice::Unknown;
}

// Calls done on the service's thread in each outcome: with an error when the status is unknown or
// failed, without one when no form is needed, else once the form is answered or cannot be shown.
void SimulatedConsentService::loadAndShowFormIfRequired(Completion done) {
    Status status;
    {
        std::lock_guard lock(mutex_);
        status = status_;
    }
    if (status == Status::Unknown || status == Status::Failed || !formRequired()) {
        std::optional<std::string> error;
        if (status == Status::Unknown || status == Status::Failed)
            error = "the consent information is not known: update it first";
        runtime_->later([done = std::move(done), error] {
            if (done) done(error);
        });
        return;
    }
    // The form loads on the service's thread and opens on the main thread.
    runtime_->onMain([this, self = engine::Ref<SimulatedConsentService>(this), done = std::move(done)]() mutable {
        // The service may have gone between the request and this run on the main thread.
        if (!self) return;
        waiting_.push_back(std::move(done));
        // The first caller starts the form; those who ask while it loads or is open just join the
        // list and share its answer.
        if (waiting_.size() > 1) return;
        runtime_->later([this, self] {
            runtime_->note("consent form loaded");
            runtime_->onMain([this, self] {
                if (self) openForm();
            });
        });
    });
}

void SimulatedConsentService::openForm() {
    engine::World& world = engine::world();
    if (!world.hasTemplate(formTemplate)) registerDialogConsentTemplate(world);
    engine::Object* form = world.instantiate(formTemplate);
    if (!form) {
        // Releases the waiting callers with an error; without this they would wait on, and later
        // requests would join them instead of trying a new form.
        finishForm("the consent form could not be shown");
        return;
    }
    // Over every screen, as the service's own window would be.
    world.keepAlive(*form);
    form_ = form;
    bindAnswer(*form, "ImageBackground/Buttons/ButtonAccept", Choice::Given);
    bindAnswer(*form, "ImageBackground/Buttons/ButtonDecline", Choice::Refused);
    // Leaving the form without an answer gives no consent.
    if (auto* layer = form->getComponent<engine::Layer>())
        layer->onBack = [self = engine::Ref<SimulatedConsentService>(this)] {
            if (self) self->answer(Choice::Refused);
        };
    runtime_->note("consent form shown");
}

void SimulatedConsentService::bindAnswer(engine::Object& form, const std::string& path, Choice answer) {
    engine::Object* object = form.find(path);
    auto* button = object ? object->getComponent<engine::Button>() : nullptr;
    // A form without this button is still shown, with that answer left unbound.
    if (!button) return;
    button->onClick().addListener([self = engine::Ref<SimulatedConsentService>(this), answer] {
        if (self) self->answer(answer);
    });
}

// Reached from either button or from leaving the form. The choice is set and stored before the
// handlers are queued, so one that asks canRequestAds() sees the new answer.
void SimulatedConsentService::answer(Choice choice) {
    if (engine::Object* form = form_.get()) engine::world().destroy(*form);
    form_ = nullptr;
    {
        std::lock_guard lock(mutex_);
        choice_ = choice;
    }
    engine::prefs().setInt(choiceKey, storedValue(choice));
    runtime_->note(std::string("consent ") + word(choice) + " by the player");
    finishForm(std::nullopt);
}

void SimulatedConsentService::finishForm(std::optional<std::string> error) {
    // Emptying the list here, on the main thread, lets the next request count as the first again
    // and open a new form.
    runtime_->later([handlers = std::exchange(waiting_, {}), error] {
        for (const auto& done : handlers)
            if (done) done(error);
    });
}

// A refusal is an answer too: Required with Refused allows requests, Required with Unknown does
// not. After a failed update the result is false, even with a stored choice.
bool SimulatedConsentService::canRequestAds() const {
    std::lock_guard lock(mutex_);
    if (status_ == Status::NotRequired) return true;
    return status_ == Status::Required && choice_ != Choice::Unknown;
}

Choice SimulatedConsentService::choice() const {
    std::lock_guard lock(mutex_);
    return choice_;
}
