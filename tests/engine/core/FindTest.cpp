/*
 * Checks the ways of looking up objects and components, all against one small tree that is rebuilt
 * for each test. Lookups by name, by tag and by component type pass over hidden objects unless the
 * caller asks for them, while lookups by path follow direct children and reach hidden objects too.
 * Tests therefore use a path to get hold of the hidden Box, show it, and then check that the other
 * lookups see what is inside.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Recorder.h"
#include "engine/core/Context.h"
#include "engine/ui/Text.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Canvas
//   Panel            Text "title"
//     Title          tag "label", Text
//     Box (hidden)
//       Inner        tag "label", Text
//   Footer           tag "label"
// Kept (kept across screens)
//   Badge
class FindTest : public ::testing::Test {
protected:
    // The canvas tree is built while detached and then handed to the world, with Box already
    // hidden, so Inner is inactive from the start although its own active flag is never cleared.
    // Inner carries the tag and a Text like Title does, which is what lets the tests tell hidden
    // matches from visible ones.
    void SetUp() override {
        auto canvas = std::make_unique<engine::Object>("Canvas");
        engine::Object& panel = canvas->addChild("Panel");
        panel.addComponent<engine::Text>().setText("panel");
        engine::Object& title = panel.addChild("Title");
        title.setTag("label");
        title.addComponent<engine::Text>().setText("title");
        engine::Object& box = panel.addChild("Box");
        box.setActive(false);
        engine::Object& inner = box.addChild("Inner");
        inner.setTag("label");
        inner.addComponent<engine::Text>().setText("inner");
        canvas->addChild("Footer").setTag("label");
        engine::world().addRoot(std::move(canvas));

        auto kept = std::make_unique<engine::Object>("Kept");
        kept->addChild("Badge");
        // Ownership moves into the world with addRoot, so keepAlive has to work on the reference
        // that addRoot returns. The local pointer is empty by then.
        engine::world().keepAlive(engine::world().addRoot(std::move(kept)));
    }

    // The path of what was found, "-" for nothing.
    static std::string pathOf(const engine::Object* o) { return o ? o->path() : "-"; }

    // Constructed before SetUp runs, so the world that SetUp fills exists by then. Each test gets
    // its own fixture object and with it a new context.
    engine::ScopedContext scope;
};

TEST_F(FindTest, FindByNameSeesOnlyActiveObjects) {
    struct Case {
        const char* name;
        const char* found;
    };
    // Inner is missed because its parent Box is hidden, and Badge shows that the search covers the
    // second root as well. An empty name matches nothing.
    const Case cases[] = {
        {"Canvas", "Canvas"},    {"Title", "Canvas/Panel/Title"}, {"Footer", "Canvas/Footer"},
        {"Box", "-"},            {"Inner", "-"},                  {"Badge", "Kept/Badge"},
        {"Missing", "-"},        {"", "-"},
    };
    for (const Case& c : cases) EXPECT_EQ(pathOf(engine::world().find(c.name)), c.found) << c.name;
}

TEST_F(FindTest, FindPathStartsAtARootAndSeesHiddenObjects) {
    struct Case {
        const char* path;
        const char* found;
    };
    const Case cases[] = {
        {"Canvas", "Canvas"},
        {"Canvas/Panel/Title", "Canvas/Panel/Title"},
        {"Canvas/Panel/Box", "Canvas/Panel/Box"},
        {"Canvas/Panel/Box/Inner", "Canvas/Panel/Box/Inner"},
        {"Kept/Badge", "Kept/Badge"},
        {"Panel/Title", "-"},  // not a root
        {"Canvas/Title", "-"},  // not a direct child
        {"Canvas/Panel/Missing", "-"},
        {"Canvas//Panel", "-"},
        {"", "-"},
    };
    for (const Case& c : cases) EXPECT_EQ(pathOf(engine::world().findPath(c.path)), c.found) << c.path;
}

TEST_F(FindTest, ObjectFindFollowsAChildPath) {
    engine::Object* panel = engine::world().findPath("Canvas/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(pathOf(panel->find("Box/Inner")), "Canvas/Panel/Box/Inner");
    EXPECT_EQ(pathOf(panel->find("Title")), "Canvas/Panel/Title");
    EXPECT_EQ(panel->find("Inner"), nullptr) << "only a path of direct children";
    EXPECT_EQ(panel->find("Title/Nothing"), nullptr);
}

TEST_F(FindTest, FindWithTagSeesOnlyActiveObjects) {
    std::vector<std::string> paths;
    for (engine::Object* o : engine::world().findWithTag("label")) paths.push_back(o->path());
    // Inner has the tag as well but sits under the hidden Box, so two of the three tagged objects
    // are found. The order of the result is left open here.
    EXPECT_THAT(paths, UnorderedElementsAre("Canvas/Panel/Title", "Canvas/Footer"));
    EXPECT_THAT(engine::world().findWithTag("none"), IsEmpty());

    engine::world().findPath("Canvas/Panel/Box")->setActive(true);
    // Showing Box makes Inner active too: Title, Footer and Inner give 3.
    EXPECT_EQ(engine::world().findWithTag("label").size(), 3u);
}

TEST_F(FindTest, FindObjectsOfTypeSeesActiveComponentsUnlessAskedForHiddenOnes) {
    auto texts = [](bool includeInactive) {
        std::vector<std::string> out;
        for (engine::Text* t : engine::world().findObjectsOfType<engine::Text>(includeInactive)) out.push_back(t->text());
        return out;
    };
    // The order is part of the check: a parent comes before its children, so "panel" precedes
    // "title". Asking for hidden ones adds "inner" in its place in the tree.
    EXPECT_THAT(texts(false), ElementsAre("panel", "title"));
    EXPECT_THAT(texts(true), ElementsAre("panel", "title", "inner"));
    EXPECT_EQ(engine::world().findObjectOfType<engine::Text>()->text(), "panel");
    // No object in this tree carries a Recorder, so the lookup by type returns null.
    EXPECT_EQ(engine::world().findObjectOfType<septet_test::Recorder>(), nullptr);
}

TEST_F(FindTest, ComponentLookupsOnAnObjectAndItsChildren) {
    engine::Object* panel = engine::world().findPath("Canvas/Panel");
    EXPECT_EQ(panel->getComponent<engine::Text>()->text(), "panel");
    // Box itself is hidden, so even a search that starts there skips Inner's Text unless hidden
    // objects are asked for.
    EXPECT_EQ(panel->find("Box")->getComponentInChildren<engine::Text>(), nullptr);
    EXPECT_EQ(panel->find("Box")->getComponentInChildren<engine::Text>(true)->text(), "inner");
    // The object the search starts from counts too: Panel's own Text and Title's make 2, and
    // Inner's makes 3 once hidden ones are included.
    EXPECT_EQ(panel->getComponentsInChildren<engine::Text>().size(), 2u);
    EXPECT_EQ(panel->getComponentsInChildren<engine::Text>(true).size(), 3u);
}

TEST_F(FindTest, AShownObjectBecomesFindable) {
    EXPECT_EQ(engine::world().find("Inner"), nullptr);
    engine::world().findPath("Canvas/Panel/Box")->setActive(true);
    EXPECT_EQ(pathOf(engine::world().find("Inner")), "Canvas/Panel/Box/Inner");
}

}  // namespace
