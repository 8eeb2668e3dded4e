#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "library/Scripts/Plugins/SimulatedAds/ConsentPlatform.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdsRuntime.h"

// A consent service that behaves like a networked one, set by
// SEPTET_SIM_ADS (consent=required|not-required|error): it answers on its
// own thread after the delay; with "required" it asks the player once with
// the form "DialogConsent" (buttons "ButtonAccept" and "ButtonDecline")
// and keeps the answer in the preference "sim_consent_choice", so later
// runs do not ask again; with "error" the update fails and ads may not be
// requested.
class SimulatedConsentService : public ConsentPlatform, public engine::Lifeline {
public:
    inline static const std::string choiceKey = "sim_consent_choice";
    inline static const std::string formTemplate = "DialogConsent";

    explicit SimulatedConsentService(SimulatedAdsSettings settings);
    ~SimulatedConsentService() override { runtime_->stop(); }

    void requestConsentInfoUpdate(bool underAgeOfConsent, Completion done) override;
    void loadAndShowFormIfRequired(Completion done) override;
    bool canRequestAds() const override;
    Choice choice() const override;
    void waitIdle() override { runtime_->waitIdle(); }

    // The form on screen, if any.
    engine::Object* form() const { return form_.get(); }

private:
    enum class Status { Unknown, Required, NotRequired, Failed };

    bool formRequired() const;
    void openForm();
    void bindAnswer(engine::Object& form, const std::string& path, Choice answer);
    void answer(Choice choice);
    void finishForm(std::optional<std::string> error);

    mutable std::mutex mutex_;
    Status status_ = Status::Unknown;
    Choice choice_ = Choice::Unknown;
    // Who waits for the form's answer; main thread.
    std::vector<Completion> waiting_;
    engine::Ref<engine::Object> form_;
    std::shared_ptr<SimulatedAdsRuntime> runtime_;
};
