/*
 * Gives level-selection tests a small world of their own: a context, an English level list in
 * memory, and the scenes and templates that a level entry needs. SetUp builds all of it, then a
 * test opens a scene or adds an entry, acts on it with a tap and reads the outcome back by object
 * path. The helpers move time themselves, ticking the world in steps of 1/60 second, so results
 * don't depend on the real clock.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/services/Log.h"
#include "game/Screens/LetraSelectNivellLayout.h"
#include "library/LevelResources.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/Templates/CanvasToastTemplate.h"
#include "support/MemoryLog.h"

// A fresh context with level resources in memory, the level-entry template,
// the toast, and stand-ins for the screens a level entry opens.
class LevelSelectionFixture : public ::testing::Test {
protected:
    // Three English levels, with 4, 3 and 5 words.
    inline static const std::string englishLevels =
        "R,A,E,T,S,L,I;ARTS,STAR,TRAILS,REALIST\n"
        "E,J,A,V,L,P,I;JAVA,LAVA,PAVE\n"
        "D,A,I,P,R,S,T;DART,DARTS,DRIP,DRIPS,DISPART\n";

    void SetUp() override {
        log = &septet_test::installMemoryLog(*scope);
        resources = &installLevelResources();
        resources->set("dics/en", englishLevels);
        Idioma::saveIdioma("en");
        engine::World& world = engine::world();
        for (const char* name : {"MainScene", "LetraGameScene"}) world.registerScene(name, standIn);
        world.registerTemplate(LetraSelectNivellLayout::entryTemplate, LetraSelectNivellLayout::buildEntry);
        world.registerScene("LetraSelectNivell", LetraSelectNivellLayout::build);
        registerCanvasToastTemplate(world);
    }

    static std::vector<std::unique_ptr<engine::Object>> standIn() {
        std::vector<std::unique_ptr<engine::Object>> roots;
        roots.push_back(std::make_unique<engine::Object>("Canvas"));
        return roots;
    }

    // loadScene leaves the switch pending. Applying it at once and ticking one frame lets the new
    // objects start before a test reads them.
    static void openScene(const std::string& name) {
        engine::world().loadScene(name);
        engine::world().applyPendingChanges();
        frame();
    }
    static void frame() { engine::world().tick(1.0f / 60); }
    static void runFor(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) frame();
    }
    // ASSERT_NE returns from this helper only, so the calling test still goes on after a missing
    // object. The tick lets the tap take effect before the caller checks it.
    static void tap(const std::string& path) {
        engine::Object* object = engine::world().findPath(path);
        ASSERT_NE(object, nullptr) << path;
        engine::ctx().input().tap(*object);
        frame();
    }
    // The markers keep a missing object or text apart from a text that is really empty, which a
    // test may expect.
    static std::string textAt(const std::string& path) {
        engine::Object* object = engine::world().findPath(path);
        if (!object) return "<no object " + path + ">";
        const engine::Text* text = object->getComponent<engine::Text>();
        if (!text) text = object->getComponentInChildren<engine::Text>(true);
        return text ? text->text() : "<no text>";
    }
    // The -1 lies outside the 0 to 1 range of expected fills, so a missing bar can't pass for an
    // empty one.
    static float fillAt(const std::string& path) {
        engine::Object* object = engine::world().findPath(path);
        const engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr;
        return image ? image->fillAmount() : -1.0f;
    }
    // The texts of the seven letter tiles under an entry.
    static std::vector<std::string> lettersAt(const std::string& entry) {
        std::vector<std::string> letters;
        for (int j = 0; j < 7; ++j) letters.push_back(textAt(entry + "/Letters/Letter" + std::to_string(j)));
        return letters;
    }
    static std::string toastText() {
        engine::Object* label = engine::world().findPath("CanvasToast/Toast/TextToast");
        return label ? label->getComponent<engine::Text>()->text() : "<no toast>";
    }

    // Built anew for each test before SetUp runs, so saved language, levels and progress don't
    // carry over.
    engine::ScopedContext scope;
    LevelResources* resources = nullptr;
    engine::MemoryLogSink* log = nullptr;
};
