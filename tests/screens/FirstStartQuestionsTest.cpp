// On a first start the consent form opens and then the sign-in question:
// the question, on top of the layer stack, is drawn over the form and takes
// the taps where the two overlap.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Context.h"
#include "engine/render/DisplayListBuilder.h"
#include "engine/render/Letterbox.h"
#include "engine/render/PointerInput.h"
#include "engine/services/Resources.h"
#include "engine/services/TempFolder.h"
#include "game/Screens/GameScreens.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Plugins/SimulatedAds/AdPlatforms.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedConsentService.h"
#include "support/MemoryLog.h"

namespace {

constexpr int outputWidth = 540;
constexpr int outputHeight = 960;

class FirstStartQuestionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        septet_test::installMemoryLog(*context_);
        context_->setDataFolder(std::make_unique<engine::DataFolder>(data_.path()));
        context_->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
        context_->screen().setSize(outputWidth, outputHeight);
        consent_ = std::make_shared<SimulatedConsentService>(SimulatedAdsSettings::fromText("consent=required,delay=0"));
        AdPlatforms::install(*context_, consent_, nullptr, nullptr);
        GameScreens::registerAll(context_->world());
        Idioma::saveIdioma("en");
        // As a scripted run starts: the consent service answers before the
        // menu's first frame, whose start asks the player to sign in.
        engine::world().loadScene("MainScene");
        engine::world().applyPendingChanges();
        settleAndTick();
    }

    static void settleAndTick() {
        engine::ctx().dispatcher().settle();
        engine::world().tick(1.0f / 60);
    }
    static engine::DisplayList shown() {
        return engine::DisplayListBuilder(engine::Letterbox(outputWidth, outputHeight)).build(engine::world());
    }
    // The centre of an object's drawn rectangle, in pixels.
    static engine::Vec2 centreOf(const engine::DisplayList& list, const std::string& path) {
        const engine::Object* object = engine::world().findPath(path);
        for (const auto& area : list.targets())
            if (area.object.get() == object) return {area.rect.x + area.rect.w / 2, area.rect.y + area.rect.h / 2};
        ADD_FAILURE() << path << " is no target";
        return {};
    }
    static bool within(const engine::Object* object, const std::string& root) {
        for (; object; object = object->parent())
            if (!object->parent()) return object->name() == root;
        return false;
    }
    static bool isOpen(const std::string& name) { return engine::world().find(name) != nullptr; }
    void tapAt(engine::Vec2 at) {
        const engine::DisplayList list = shown();
        pointer_.press(at, list);
        pointer_.release(at, list, true);
        settleAndTick();
        engine::world().applyPendingChanges();
    }

    engine::ScopedContext context_;
    septet_test::TempFolder data_;
    std::shared_ptr<SimulatedConsentService> consent_;
    engine::PointerInput pointer_;
};

TEST_F(FirstStartQuestionsTest, TheQuestionOnTopIsDrawnOverTheFormAndTakesTheirOverlap) {
    ASSERT_TRUE(isOpen("DialogConsent"));
    ASSERT_TRUE(isOpen("DialogSignIn"));
    const engine::Object* top = engine::world().layers().topObject();
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->name(), "DialogSignIn");

    engine::DisplayList list = shown();
    const auto& owners = list.owners();
    std::size_t lastOfForm = 0, firstOfQuestion = owners.size();
    for (std::size_t i = 0; i < owners.size(); ++i) {
        if (within(owners[i], "DialogConsent")) lastOfForm = i;
        if (within(owners[i], "DialogSignIn") && i < firstOfQuestion) firstOfQuestion = i;
    }
    EXPECT_LT(lastOfForm, firstOfQuestion);

    // The form's Accept lies under the question's panel: a tap there is
    // the question's, and the form stays unanswered.
    const engine::Vec2 accept = centreOf(list, "DialogConsent/ImageBackground/Buttons/ButtonAccept");
    EXPECT_TRUE(within(list.targetAt(accept.x, accept.y), "DialogSignIn"));
    tapAt(accept);
    EXPECT_TRUE(isOpen("DialogConsent"));
    EXPECT_EQ(consent_->choice(), ConsentPlatform::Choice::Unknown);

    // The question's No closes it; the form is then the top and its
    // Accept answers it.
    tapAt(centreOf(shown(), "DialogSignIn/ImageBackground/Buttons/ButtonNo"));
    EXPECT_FALSE(isOpen("DialogSignIn"));
    list = shown();
    EXPECT_EQ(list.targetAt(accept.x, accept.y),
              engine::world().findPath("DialogConsent/ImageBackground/Buttons/ButtonAccept"));
    tapAt(accept);
    EXPECT_FALSE(isOpen("DialogConsent"));
    EXPECT_EQ(consent_->choice(), ConsentPlatform::Choice::Given);
}

}  // namespace
