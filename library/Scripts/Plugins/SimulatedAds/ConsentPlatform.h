#pragma once

#include <functional>
#include <optional>
#include <string>

// The platform's consent service as the game uses it: it learns whether
// the player must be asked about personalised ads, shows its form when it
// must, and says whether ads may be requested at all.
//
// Reached through engine::ctx().service<ConsentPlatform>() (see
// AdPlatforms); a run without one requests no ads.
//
// Callbacks may be called on any thread, the caller's included, at any
// time after the request; callers hand their work to the main thread.
// Every request is made on the main thread.
class ConsentPlatform {
public:
    // nullopt: no error; otherwise the service's message.
    using Completion = std::function<void(std::optional<std::string> error)>;

    // What the player answered in the form.
    enum class Choice {
        Unknown,  // never asked, or the answer is not known
        Given,
        Refused,
    };

    virtual ~ConsentPlatform() = default;

    // Learns the player's consent status. underAgeOfConsent tags the
    // request as coming from a child. done runs once the status is known
    // or the update failed.
    virtual void requestConsentInfoUpdate(bool underAgeOfConsent, Completion done) = 0;
    // Shows the consent form when the status requires one; done runs when
    // the form was dismissed, or at once when no form is required.
    virtual void loadAndShowFormIfRequired(Completion done) = 0;
    // True when the player's consent state allows requesting ads.
    virtual bool canRequestAds() const = 0;
    // The player's answer, kept across runs by the service.
    virtual Choice choice() const = 0;

    // Returns once every request made so far has been answered, for runs
    // that must be repeatable (scripts). A form waiting for the player
    // counts as answered. A service that cannot tell returns at once.
    virtual void waitIdle() {}
};
