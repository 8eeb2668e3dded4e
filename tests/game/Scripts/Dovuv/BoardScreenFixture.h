/*
 * Runs the real board screen without a player: small levels and texts stand in memory, a set of
 * words serves as the dictionary, and a recording service takes the reports. SetUp puts these into
 * a scoped context and registers the screens; a test may then change the resources or stored words
 * and calls open, which loads the scene and plugs in the dictionary. After that the helpers tap
 * objects by path, run frames and read back what the screen shows. Input takes effect in a frame,
 * so the tap helpers run one after each tap.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Context.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BDD/SqliteException.h"
#include "game/Screens/GameScreens.h"
#include "game/Scripts/Dovuv/CanvasGameLetra.h"
#include "game/Scripts/GamePref.h"
#include "library/LevelResources.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Plugins/GameService/GameServicePlatform.h"

// The game service, recording what the board reports.
class RecordingGameService : public GameServicePlatform {
public:
    std::vector<std::string> unlocked;
    std::vector<std::int64_t> scores;

    void setDebugLogging(bool) override {}
    void activate() override {}
    bool isSignedIn() const override { return false; }
    // Answers at once with a refusal, so a caller that waits for the result is not left hanging.
    void signIn(Completion done) override {
        if (done) done(false);
    }
    // The score is recorded but the completion is not called; reportProgress does the same.
    void reportScore(std::int64_t score, const std::string&, Completion) override { scores.push_back(score); }
    void reportProgress(const std::string& id, double, Completion) override { unlocked.push_back(id); }
    void showLeaderboardUI() override {}
    void showAchievementsUI() override {}
};

// The board screen as the game registers it, on small levels of its own,
// its own translations (English and Spanish) and a dictionary in memory
// that counts its queries.
class BoardScreenFixture : public ::testing::Test {
public:
    static constexpr float frame = 1.0f / 60;

    // Level 0: four words; level 1: two words, to complete quickly.
    static constexpr const char* englishLevels =
        "R,A,E,T,S,L,I;ARTS,STAR,TRAILS,REALIST\n"
        "S,A,C,E,T,R,I;SAC,ACES\n";

    // A table with tabs between the columns: the tag, then Spanish, then English. The board shows
    // its messages in capitals, so a test expects "WORD TOO SHORT" for word_short.
    static constexpr const char* strings =
        "tag\tes\ten\n"
        "word_short\tPalabra corta\tWord too short\n"
        "word_found\tYa la has encontrado\tAlready found\n"
        "missing_middle\tFalta la letra central\tMiddle letter missing\n"
        "wrong_word\tNo está en el diccionario\tNot in the word list\n"
        "dictionary_error\tNo se ha podido cargar el diccionario\tThe dictionary could not be loaded\n"
        "lletres\tletras\tletters\n"
        "no_coins\tNo tienes monedas\tNot enough coins\n"
        "no_words_left\tNo quedan palabras\tNo words left\n"
        "no_board\tEste nivel no existe\tThis level does not exist\n"
        "hint\tPista\tHint\n"
        "level\tNivel\tLevel\n"
        "random_level\tNivel aleatorio\tRandom level\n"
        "level_complete\tNivel completado\tLevel complete\n"
        "pangram\t¡Pangrama!\tPangram!\n";

    // The texts, levels and language are in place before the screens are registered. A test can
    // still replace a resource or the language, as long as it does so before open.
    void SetUp() override {
        scope_->setLog(std::make_unique<engine::MemoryLogSink>());
        resources_.set("string", strings);
        resources_.set("dics/en", englishLevels);
        Idioma::saveIdioma("en");
        engine::ctx().provide<GameServicePlatform>(service_);
        GameScreens::registerAll(engine::world());
    }

    // Opens the board on the stored mode and level.
    void open(GameMode mode, int nivell = 0) {
        GamePref::saveGameMode(mode);
        GamePref::saveNivell(nivell);
        engine::world().loadScene("LetraGameScene");
        // The change of scene is pending until this call; game() below needs the new scene's
        // Canvas.
        engine::world().applyPendingChanges();
        engine::world().tick(frame);
        // The function belongs to the component of the scene just loaded, so each open sets it
        // again. It uses the fixture's members through this pointer, so flags changed later in a
        // test still take effect.
        game().existParaula = [this](std::string_view word) {
            // Counted before the possible throw, so a failed query is counted too. A failing
            // dictionary also goes before acceptEverything_.
            ++queries_;
            if (dictionaryFails_) throw SqliteException("unreadable dictionary");
            return acceptEverything_ || dictionary_.count(std::string(word)) > 0;
        };
    }

    static void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::world().tick(frame);
    }
    // Rounds up and adds a frame, so that rounding in the division cannot end the run too early:
    // 1.5 s are 90 frames, and at least 91 are run.
    static void runFor(float seconds) { tick(static_cast<int>(std::ceil(seconds / frame)) + 1); }

    // A wrong path throws with its name in the message, instead of passing on a null pointer.
    static engine::Object& at(const std::string& path) {
        engine::Object* object = engine::world().findPath(path);
        if (!object) throw std::runtime_error("no object at " + path);
        return *object;
    }
    // Takes the object's own Text first, then one among its children, so the path of a button also
    // gives its caption.
    static std::string textAt(const std::string& path) {
        const engine::Object& object = at(path);
        const engine::Text* text = object.getComponent<engine::Text>();
        if (!text) text = object.getComponentInChildren<engine::Text>(true);
        return text ? text->text() : "<no text>";
    }
    static engine::Button& buttonAt(const std::string& path) { return *at(path).getComponent<engine::Button>(); }
    static bool interactable(const std::string& path) { return buttonAt(path).interactable(); }
    static bool active(const std::string& path) { return at(path).activeInHierarchy(); }
    static std::string letterPath(int i) { return "Canvas/Board/Letter" + std::to_string(i); }
    static std::string label(int i) { return textAt(letterPath(i) + "/Text"); }

    static void tap(const std::string& path) {
        engine::ctx().input().tap(at(path));
        tick();
    }
    // Taps the letter keys that show the characters of a word.
    static void tapWord(std::string_view word) {
        for (char c : word) {
            for (int i = 0; i < 7; ++i) {
                if (label(i) == std::string(1, c)) {
                    tap(letterPath(i));
                    break;
                }
            }
        }
    }
    // Takes one frame for each letter tapped and one for the answer button: five for STAR.
    static void answer(std::string_view word) {
        tapWord(word);
        tap("Canvas/ButtonAnswer");
    }

    // The component belongs to the current scene, so do not keep the reference across another
    // open.
    static CanvasGameLetra& game() { return *at("Canvas").getComponent<CanvasGameLetra>(); }
    static std::string message() { return textAt("Canvas/TextMessage"); }
    static std::string field() { return textAt("Canvas/WordField/TextWord"); }
    static std::string counter() { return textAt("Canvas/TextCounter"); }
    static std::string score() { return textAt("Canvas/Score/TextScore"); }
    static std::string panel() { return textAt("Canvas/PanelWords/Content/TextWords"); }
    static float fill() { return at("Canvas/Bar/Fill").getComponent<engine::Image>()->fillAmount(); }
    // Uses findPath rather than at, because a missing toast is a result here and not an error.
    static std::string toast() {
        engine::Object* label = engine::world().findPath("CanvasToast/Toast/TextToast");
        return label ? label->getComponent<engine::Text>()->text() : "<no toast>";
    }

    // Members are built in this order and destroyed in reverse, so the context exists before
    // installLevelResources runs and outlives the members below.
    engine::ScopedContext scope_;
    LevelResources& resources_ = installLevelResources();
    // Shared with the context, so a test can read the recorded scores and unlocked ids here.
    std::shared_ptr<RecordingGameService> service_ = std::make_shared<RecordingGameService>();
    // Holds more words than the levels list: RATS is known here, for example, but is not among the
    // words of level 0.
    std::set<std::string> dictionary_{"ARTS", "STAR", "TRAILS", "REALIST", "RATS", "TEAS", "SAC", "ACES", "SAD", "TRAIL"};
    bool acceptEverything_ = false;
    bool dictionaryFails_ = false;
    // Counts over the whole test; open does not reset it.
    int queries_ = 0;
};
