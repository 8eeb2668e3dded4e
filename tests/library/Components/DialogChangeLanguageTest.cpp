/*
 * Builds a small canvas holding the language dialog and checks what a choice changes: the saved
 * language, the button colours and rings, the labels and the speech service. A test typically
 * saves a language, then calls build() and open(), in that order, because the body starts hidden.
 * click() taps a button and runs one frame, after which the helpers read the outcome back from the
 * object tree. The preference store and the speech double record what reaches them, so writes and
 * initializations can be counted.
 */
#include "library/Scripts/Components/DialogChangeLanguage.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Context.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Idiomes/TextScript.h"
#include "library/Scripts/Palette.h"
#include "library/Scripts/Plugins/Speech/RecordingSpeech.h"
#include "library/Scripts/TextToSpeechTarno.h"
#include "support/RecordingPreferenceStore.h"

namespace {

constexpr engine::Color gold{0.96f, 0.71f, 0.16f, 1.0f};

class DialogChangeLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = std::make_unique<septet_test::RecordingPreferenceStore>();
        // The raw pointer is taken before the move, since the unique_ptr is empty once setPrefs
        // has received it.
        prefs = store.get();
        scope->setPrefs(std::move(store));
        // There are no rows for tags such as english or russian, so their buttons exercise the
        // fallback that shows the tag itself.
        installStrings(
            "tag\tes\tca\tfr\n"
            "play\tJugar\tJugar\tJouer\n"
            "spanish\tEspañol\tCastellà\tEspagnol\n"
            "french\tFrancés\tFrancès\tFrançais\n"
            "catalan\tCatalán\tCatalà\tCatalan\n");
        auto recording = std::make_shared<RecordingSpeech>();
        // The local shared_ptr ends with SetUp, so this borrowed pointer relies on the context
        // keeping the double alive.
        speech = recording.get();
        scope->provide<SpeechPlatform>(recording);
        TextToSpeechTarno::saveSound(true);
    }

    // The speech service's initializations so far.
    std::vector<std::string> initializations() const {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the start, which makes it a prefix test; other
        // recorded calls are left out.
        for (const std::string& call : speech->calls)
            if (call.rfind("initialize ", 0) == 0) out.push_back(call);
        return out;
    }

    // A menu label and the dialog "DialogChangeLanguage"/"Body", hidden, with
    // a button per row of the table, but the Russian one when asked.
    void build(bool withRussian = true) {
        auto canvas = std::make_unique<engine::Object>("Canvas");
        engine::Object& label = canvas->addChild("Label");
        label.addComponent<engine::Text>();
        label.addComponent<TextScript>().tagName = "play";
        body = &canvas->addChild("DialogChangeLanguage").addChild("Body");
        dialog = &body->addComponent<DialogChangeLanguage>();
        dialog->colorActualLanguage = gold;
        engine::Object& grid = body->addChild("ImageBackground").addChild("GridLayout");
        for (const auto& row : DialogChangeLanguage::rows) {
            // Skipping the row leaves its path without an object, so find() on that path gives
            // null and codesWhere passes over it.
            if (!withRussian && row.code == "ru") continue;
            // The object's name is the last part of the row's path:
            // "ImageBackground/GridLayout/ButtonES" gives "ButtonES". The parents added above must
            // match the rest of that path.
            engine::Object& button = grid.addChild(std::string(row.path.substr(row.path.rfind('/') + 1)));
            button.addComponent<engine::Image>();
            button.addComponent<engine::Button>();
            button.addChild("Text").addComponent<engine::Text>();
            button.addComponent<TextScript>();
        }
        // The body is switched off before the canvas joins the world, so the first activation the
        // dialog sees there is the test's own open().
        body->setActive(false);
        engine::world().addRoot(std::move(canvas));
        frame();
    }
    void open() { body->setActive(true); }
    void close() { body->setActive(false); }
    // The code must belong to a button that exists in the layout, because the lookup is
    // dereferenced unchecked. The frame after the tap lets the input be handled before the test
    // looks.
    void click(const std::string& code) {
        engine::ctx().input().tap(*object(code));
        frame();
    }
    void frame() { engine::world().tick(1.0f / 60); }

    engine::Object* object(const std::string& code) const {
        // Null comes back both for a code without a row and for a row whose button the layout
        // lacks; colorOf and labelOf need a button that exists.
        for (std::size_t row = 0; row < DialogChangeLanguage::rows.size(); ++row)
            if (DialogChangeLanguage::rows[row].code == code)
                return body->find(DialogChangeLanguage::rows[row].path);
        return nullptr;
    }
    engine::Color colorOf(const std::string& code) const {
        return object(code)->getComponent<engine::Button>()->colors().normalColor;
    }
    std::string labelOf(const std::string& code) const {
        return object(code)->getComponentInChildren<engine::Text>()->text();
    }
    std::string menuLabel() const { return engine::world().findPath("Canvas/Label")->getComponent<engine::Text>()->text(); }
    // The codes whose buttons show the current-language colour.
    std::string coloured() const {
        return codesWhere([](const engine::Object& button) {
            return button.getComponent<engine::Button>()->colors().normalColor == gold;
        });
    }
    // The codes whose buttons wear the heavier ink ring, and so are told
    // apart without their colour.
    std::string ringed() const {
        return codesWhere([](const engine::Object& button) {
            const auto* image = button.getComponent<engine::Image>();
            // Both halves are needed: the ink colour alone does not mark a button, its outline
            // must also be wider than the palette's usual width.
            return image->outlineColor() == Palette::ink && image->outlineWidth() > Palette::outlineWidth;
        });
    }
    template <class Test>
    std::string codesWhere(Test test) const {
        // Codes follow the order of the rows and are joined by single spaces, so comparing with
        // "ca" proves that button matches and that no other does.
        std::string codes;
        for (const auto& row : DialogChangeLanguage::rows) {
            engine::Object* button = body->find(row.path);
            if (button && test(*button)) codes += std::string(codes.empty() ? "" : " ") + std::string(row.code);
        }
        return codes;
    }
    std::size_t languageWrites() const {
        std::size_t count = 0;
        // Counts the recorded writes that contain the language key, whatever value they carry, so
        // saving the same language again would count too.
        for (const auto& write : prefs->writes) count += write.count("IDIOMA");
        return count;
    }

    // Declared before the borrowed pointers below, which point at objects that the context or its
    // world holds.
    engine::ScopedContext scope;
    septet_test::RecordingPreferenceStore* prefs = nullptr;
    engine::Object* body = nullptr;
    DialogChangeLanguage* dialog = nullptr;
    RecordingSpeech* speech = nullptr;
};

TEST_F(DialogChangeLanguageTest, OpeningInCatalanColoursTheCatalanButtonAndLabelsEveryButton) {
    Idioma::saveIdioma("ca");
    build();
    open();
    EXPECT_EQ(coloured(), "ca");
    EXPECT_EQ(ringed(), "ca");
    // Each button, by its object's name, and the name it shows.
    const std::pair<std::string, std::string> labels[] = {
        {"ES", "spanish"}, {"EN", "english"}, {"FR", "french"},  {"PT", "portuguese"}, {"IT", "italian"},
        {"DE", "german"},  {"CA", "catalan"}, {"NL", "dutch"},   {"RU", "russian"},
    };
    // A row added to the dialog without a label here stops the test instead of going unchecked.
    ASSERT_EQ(DialogChangeLanguage::rows.size(), std::size(labels));
    for (const auto& [name, tag] : labels) {
        SCOPED_TRACE(name);
        engine::Object* button = body->find("ImageBackground/GridLayout/Button" + name);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->getComponent<TextScript>(), nullptr);
        EXPECT_EQ(button->getComponent<TextScript>()->tagName, tag);
        if (name != "CA") {
            EXPECT_EQ(button->getComponent<engine::Button>()->colors().normalColor, engine::Color::white());
        }
    }
    // The pressed shade is darker by 0.22, so red goes from 0.96 to 0.74; this shows that the
    // whole colour block follows the language, not just the normal colour.
    const engine::ColorBlock colors = object("ca")->getComponent<engine::Button>()->colors();
    EXPECT_NEAR(colors.pressedColor.r, gold.r - 0.22f, 1e-5f) << "coloured with its pressed shade";
    EXPECT_EQ(labelOf("es"), "Castellà");
    EXPECT_EQ(labelOf("ru"), "russian") << "a tag without a translation shows as itself";
}

TEST_F(DialogChangeLanguageTest, ChoosingFrenchSwitchesRelabelsRecoloursAndStaysOpen) {
    Idioma::saveIdioma("ca");
    build();
    open();
    // Spanish and Catalan share this word, so the check only fixes the starting point; the change
    // to "Jouer" is what proves the switch.
    ASSERT_EQ(menuLabel(), "Jugar");
    click("fr");
    EXPECT_EQ(Idioma::getIdioma(), "fr");
    EXPECT_EQ(engine::prefs().getString("IDIOMA", ""), "fr");
    EXPECT_EQ(coloured(), "fr");
    EXPECT_EQ(ringed(), "fr");
    EXPECT_EQ(colorOf("ca"), engine::Color::white());
    EXPECT_EQ(menuLabel(), "Jouer") << "the labels behind the dialog switch at once";
    EXPECT_EQ(labelOf("fr"), "Français");
    EXPECT_EQ(labelOf("es"), "Espagnol");
    EXPECT_TRUE(body->activeInHierarchy()) << "the dialog stays open";
    // The list holds a single entry, so opening the dialog in Catalan started no speech; only the
    // click did.
    EXPECT_EQ(initializations(), (std::vector<std::string>{"initialize fr-FR com.google.android.tts"}))
        << "speech restarts in French";
}

TEST_F(DialogChangeLanguageTest, SeveralOpeningsThenOneClickMakeOneChange) {
    Idioma::saveIdioma("es");
    build();
    // If each opening added another listener, the five openings here would leave five on the
    // button and one click would save the language five times.
    for (int i = 0; i < 4; ++i) {
        open();
        frame();
        close();
        frame();
    }
    open();
    const std::size_t before = languageWrites();
    click("ca");
    EXPECT_EQ(languageWrites() - before, 1u);
    // Choosing Catalan starts speech with the Spanish locale, es-ES.
    EXPECT_EQ(initializations(), (std::vector<std::string>{"initialize es-ES com.google.android.tts"}));
    EXPECT_EQ(object("ca")->getComponent<engine::Button>()->onClick().listenerCount(), 1u);
}

TEST_F(DialogChangeLanguageTest, ALayoutWithoutTheRussianButtonWorks) {
    Idioma::saveIdioma("es");
    build(false);
    open();
    // The dialog's reference stays unset when the layout lacks the button, and colouring and
    // clicks must still work for the others.
    EXPECT_FALSE(dialog->buttonRU);
    EXPECT_EQ(coloured(), "es");
    click("fr");
    EXPECT_EQ(Idioma::getIdioma(), "fr");
    EXPECT_EQ(coloured(), "fr");
    EXPECT_EQ(labelOf("ca"), "Catalan");
}

TEST_F(DialogChangeLanguageTest, ALanguageWithoutAButtonColoursNone) {
    // No row has the code "hu", so no button may be marked, and English is not picked in its
    // place.
    Idioma::saveIdioma("hu");
    build();
    open();
    EXPECT_EQ(coloured(), "");
    EXPECT_EQ(colorOf("en"), engine::Color::white());
}

TEST_F(DialogChangeLanguageTest, WithSpeechOffAChoiceSwitchesAndStartsNoSpeech) {
    // Undoes the setting made in SetUp, and must come before the click because that is when speech
    // would start.
    TextToSpeechTarno::saveSound(false);
    build();
    open();
    click("ca");
    EXPECT_EQ(Idioma::getIdioma(), "ca");
    EXPECT_TRUE(initializations().empty());
}

}  // namespace
