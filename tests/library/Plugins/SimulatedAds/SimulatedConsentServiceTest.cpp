/*
 * Plays the consent flow against the simulated service: an update first, then the form if one is
 * required, then the player's tap. Each step is answered on the service's thread and recorded in
 * the trace, so the tests settle between steps. The player's choice is stored in the preferences,
 * which is how a second service, standing for the next start, knows it. Consent state, form, trace
 * and log are compared after each step.
 */
#include "library/Scripts/Plugins/SimulatedAds/SimulatedConsentService.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "library/Plugins/SimulatedAds/SimulatedAdsFixture.h"

namespace {

using Choice = ConsentPlatform::Choice;

class SimulatedConsentServiceTest : public SimulatedAdsFixture {
protected:
    std::shared_ptr<SimulatedConsentService> start(const std::string& text) {
        return std::make_shared<SimulatedConsentService>(settings(text));
    }
    // The two calls of a consent flow, each answer recorded.
    void askFor(ConsentPlatform& service) {
        // An empty optional means success; otherwise it holds the error text, which the trace
        // keeps behind a prefix.
        service.requestConsentInfoUpdate(false, [this](std::optional<std::string> error) {
            trace.add(error ? "update failed: " + *error : "updated");
        });
        // settle waits on the simulated service itself, so the reference is cast down. Pass only a
        // SimulatedConsentService here, as the cast is not checked.
        settle(static_cast<SimulatedConsentService&>(service));
        service.loadAndShowFormIfRequired([this](std::optional<std::string> error) {
            trace.add(error ? "form failed: " + *error : "form done");
        });
        settle(static_cast<SimulatedConsentService&>(service));
    }
    CallbackTrace trace;
};

TEST_F(SimulatedConsentServiceTest, WhenRequiredItAsksWithItsFormAndKeepsTheAnswerForTheNextStart) {
    struct Case {
        const char* button;
        Choice choice;
        int stored;
        const char* line;
    };
    for (const Case& c : {Case{"ButtonAccept", Choice::Given, 1, "[ads] consent given by the player"},
                          Case{"ButtonDecline", Choice::Refused, 2, "[ads] consent refused by the player"}}) {
        SCOPED_TRACE(c.button);
        // The first round stores 1; left in place, the second round would find an answer and show
        // no form.
        engine::prefs().deleteKey(SimulatedConsentService::choiceKey);
        trace.clear();
        auto service = start("consent=required,delay=0.05");
        askFor(*service);
        ASSERT_NE(service->form(), nullptr);
        EXPECT_EQ(service->form()->name(), "DialogConsent");
        // "form done" is still missing: that callback waits for the player's answer, not for the
        // form to appear.
        EXPECT_EQ(trace.events(), std::vector<std::string>{"updated"});
        EXPECT_FALSE(service->canRequestAds());
        auto* title = find("DialogConsent/ImageBackground/TextTitle")->getComponent<engine::Text>();
        EXPECT_EQ(title->text(), "Your privacy");

        tap(std::string("DialogConsent/ImageBackground/Buttons/") + c.button);
        settle(*service);
        EXPECT_EQ(trace.events(), (std::vector<std::string>{"updated", "form done"}));
        EXPECT_TRUE(trace.allOffThisThread());
        // The service lets go of its form at once, but the object leaves the world only when
        // pending changes are applied below.
        EXPECT_EQ(service->form(), nullptr);
        engine::world().applyPendingChanges();
        EXPECT_EQ(find("DialogConsent"), nullptr);
        EXPECT_EQ(service->choice(), c.choice);
        // A refusal allows ad requests as well. What matters here is that the question was
        // answered, not how.
        EXPECT_TRUE(service->canRequestAds());
        EXPECT_EQ(engine::prefs().getInt(SimulatedConsentService::choiceKey, 0), c.stored);
        EXPECT_TRUE(logged(c.line));

        // The next start knows the answer and shows no form.
        trace.clear();
        service = start("consent=required,delay=0.05");
        // The choice is known before any update, so the new service has read the stored number
        // when it was built.
        EXPECT_EQ(service->choice(), c.choice);
        askFor(*service);
        EXPECT_EQ(service->form(), nullptr);
        // The form callback still reports success although no form was needed.
        EXPECT_EQ(trace.events(), (std::vector<std::string>{"updated", "form done"}));
        EXPECT_TRUE(service->canRequestAds());
    }
}

TEST_F(SimulatedConsentServiceTest, AnAnswerStoredAfterTheStartCountsFromTheNextUpdate) {
    auto service = start("consent=required");
    // Written after the service was built, so only the update inside askFor can pick it up; 2
    // stands for refused, as in the table above.
    engine::prefs().setInt(SimulatedConsentService::choiceKey, 2);
    askFor(*service);
    EXPECT_EQ(service->form(), nullptr);
    EXPECT_EQ(service->choice(), Choice::Refused);
    EXPECT_TRUE(service->canRequestAds());
}

TEST_F(SimulatedConsentServiceTest, NotRequiredNeedsNoFormAndAllowsAds) {
    auto service = start("consent=not-required");
    askFor(*service);
    EXPECT_EQ(service->form(), nullptr);
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"updated", "form done"}));
    EXPECT_TRUE(service->canRequestAds());
    // Nobody was asked, so the choice stays Unknown even though ads are allowed.
    EXPECT_EQ(service->choice(), Choice::Unknown);
}

TEST_F(SimulatedConsentServiceTest, AFailedUpdateAllowsNoAdsAndLeavesTheFormOut) {
    auto service = start("consent=error");
    askFor(*service);
    EXPECT_EQ(service->form(), nullptr);
    const auto events = trace.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].rfind("update failed: ", 0), 0u) << events[0];
    // After the failed update the form request must fail too rather than leave its callback
    // unanswered.
    EXPECT_EQ(events[1].rfind("form failed: ", 0), 0u) << events[1];
    EXPECT_FALSE(service->canRequestAds());
    EXPECT_TRUE(trace.allOffThisThread());
}

TEST_F(SimulatedConsentServiceTest, TwoRequestsForTheFormShareOneFormAndOneAnswer) {
    auto service = start("consent=required");
    service->requestConsentInfoUpdate(false, nullptr);
    settle(*service);
    service->loadAndShowFormIfRequired([this](auto) { trace.add("first"); });
    // Asked for again before any settling, so the first request is still under way and the second
    // has to join it.
    service->loadAndShowFormIfRequired([this](auto) { trace.add("second"); });
    settle(*service);
    std::size_t forms = 0;
    // The comparison adds 1 for each root of that name, so a second form would be counted rather
    // than hidden by a lookup by path.
    for (auto* root : engine::world().roots()) forms += root->name() == "DialogConsent";
    EXPECT_EQ(forms, 1u);
    tap("DialogConsent/ImageBackground/Buttons/ButtonDecline");
    settle(*service);
    // One tap answers both callers, in the order they asked.
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(SimulatedConsentServiceTest, TheFormWaitsOnTheServicesThreadForItsDelay) {
    auto service = start("consent=required,delay=0.2");
    service->requestConsentInfoUpdate(false, nullptr);
    settle(*service);
    service->loadAndShowFormIfRequired(nullptr);
    // Runs the main thread's share without waiting for the service. The 0.2 s delay is still
    // running there, so no form can have arrived; settle then waits it out.
    engine::ctx().dispatcher().runPending();
    EXPECT_EQ(service->form(), nullptr);
    settle(*service);
    EXPECT_NE(service->form(), nullptr);
}

}  // namespace
