/*
 * Checks the description of the screen that ReaderMirror gives as JSON for a screen reader, and
 * the presses and focus moves that come back by a control's id. A test builds objects, ticks a
 * frame, parses the JSON and compares its items as short lines of text. An id is the path of names
 * from the root, such as Screen/Dialog/No. The tree covers only the top layer, while take adds the
 * choice of what to send: a changed tree, new announcements or nothing.
 */
#include "engine/ui/ReaderMirror.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Layer.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Text.h"

namespace {

using Json = nlohmann::json;

class ReaderMirrorTest : public ::testing::Test {
protected:
    ReaderMirrorTest() { screen_ = &engine::world().addRoot(std::make_unique<engine::Object>("Screen")); }

    engine::Object& placed(engine::Object& parent, const std::string& name, float x, float y) {
        engine::Object& object = parent.addChild(name);
        object.transform().localPosition = {x, y, 0};
        object.transform().size = {100, 60};
        return object;
    }
    engine::Object& text(engine::Object& parent, const std::string& name, float x, float y, const std::string& shown) {
        engine::Object& object = placed(parent, name, x, y);
        object.addComponent<engine::Text>().setText(shown);
        return object;
    }
    // Returns the Button rather than its object, so that a test can disable it in the same line;
    // gameObject() leads back to the object. An empty text still gets its child.
    engine::Button& button(engine::Object& parent, const std::string& name, float x, float y, const std::string& shown) {
        engine::Object& object = placed(parent, name, x, y);
        auto& widget = object.addComponent<engine::Button>();
        widget.onClick().addListener([this, name] { pressed_.push_back(name); });
        text(object, "Text", 0, 0, shown);
        return widget;
    }
    engine::Object& layer(const std::string& name) {
        engine::Object& object = screen_->addChild(name);
        object.addComponent<engine::Layer>();
        object.setActive(false);
        return object;
    }
    // Ticks first, so that a layer just opened or closed counts, then reads the tree back from its
    // JSON text as a receiver would.
    Json tree() {
        engine::world().tick(1.0f / 60);
        return Json::parse(mirror_.tree(engine::world()));
    }
    // The items' roles and what each says, a line each.
    static std::vector<std::string> lines(const Json& tree) {
        std::vector<std::string> out;
        for (const Json& item : tree["items"]) {
            const std::string role = item["role"];
            std::string line = role + " ";
            if (role == "button") {
                line += item["id"].get<std::string>() + " " + item["label"].get<std::string>();
                // Read for each button, so both flags must be there even when false: reading a
                // const Json does not add a key that is missing.
                if (item["disabled"]) line += " disabled";
                if (item["focused"]) line += " focused";
            } else if (role == "text") {
                line += item["text"].get<std::string>();
            } else if (role == "live") {
                line += item["label"].get<std::string>() + ": " + item["text"].get<std::string>();
            } else {
                // Any other role is read as a list: its label, then each group after a bar, as in
                // "Found words | 3 letters: HOB".
                line += item["label"].get<std::string>();
                for (const Json& group : item["groups"]) {
                    line += " | " + group["heading"].get<std::string>() + ":";
                    for (const Json& word : group["items"]) line += " " + word.get<std::string>();
                }
            }
            out.push_back(line);
        }
        return out;
    }

    engine::ScopedContext scope_;
    engine::Object* screen_ = nullptr;
    engine::ReaderMirror mirror_;
    std::vector<std::string> pressed_;
};

TEST_F(ReaderMirrorTest, AScreenReadsInOrderWithItsStatesLiveTextAndGroupedList) {
    // Built out of order: the tree reads rows from the top, each from the left.
    button(*screen_, "Hint", 200, -300, "Hint").setInteractable(false);
    text(*screen_, "Counter", 0, 400, "2 / 9");
    button(*screen_, "Back", -300, 400, "Back");
    engine::Object& field = text(*screen_, "Field", 0, 200, "HO");
    // This component turns the item from "text" into "live" and names it; the words still come
    // from the shown text.
    field.addComponent<engine::SpokenLive>().label = [] { return "Word"; };
    engine::Object& panel = text(*screen_, "Panel", 0, 0, "\n3 letters: HOB\n4 letters: BODE HOBO");
    auto& list = panel.addComponent<engine::SpokenList>();
    list.label = [] { return "Found words"; };
    // The item takes its words from these groups, and the panel's own text does not appear as a
    // second item.
    list.groups = [] {
        return std::vector<engine::SpokenList::Group>{{"3 letters", {"HOB"}}, {"4 letters", {"BODE", "HOBO"}}};
    };
    // The button shows no text, so its label can only come from the spoken one.
    button(*screen_, "Letter", -200, -300, "").gameObject().addComponent<engine::SpokenLabel>().text = [] {
        return "H, required";
    };
    // This one, Hidden and Faded must leave no item: a text of blanks only, an inactive object and
    // a colour of all zeros.
    text(*screen_, "Blank", 0, -500, " \n");
    text(*screen_, "Hidden", 0, -600, "Gone").setActive(false);
    engine::Object& faded = text(*screen_, "Faded", 0, -700, "Faded");
    faded.getComponent<engine::Text>()->setColor({0, 0, 0, 0});
    // Two controls of one path are told apart.
    button(*screen_, "Hint", 300, -800, "Hint");

    mirror_.language = "es";
    const Json shown = tree();
    EXPECT_EQ(shown["kind"], "screen");
    EXPECT_EQ(shown["lang"], "es");
    // The title belongs to dialogs; a screen has none, even with texts on it.
    EXPECT_FALSE(shown.contains("title"));
    // The Hint at y -300 is read first and keeps the plain path; the one at -800 gets #2.
    EXPECT_EQ(lines(shown), (std::vector<std::string>{
                                "button Screen/Back Back",
                                "text 2 / 9",
                                "live Word: HO",
                                "list Found words | 3 letters: HOB | 4 letters: BODE HOBO",
                                "button Screen/Letter H, required",
                                "button Screen/Hint Hint disabled",
                                "button Screen/Hint#2 Hint",
                            }));
}

TEST_F(ReaderMirrorTest, ADialogIsAllTheTreeHoldsAndItsScopeIsNew) {
    button(*screen_, "Opener", 0, 300, "Settings");
    engine::Object& dialog = layer("Dialog");
    text(dialog, "Question", 0, 200, "Change\nletters?");
    button(dialog, "No", -100, 0, "No");
    button(dialog, "Yes", 100, 0, "Yes").gameObject().addComponent<engine::FocusStart>();

    const Json before = tree();
    EXPECT_EQ(lines(before), std::vector<std::string>{"button Screen/Opener Settings"});
    dialog.setActive(true);
    const Json open = tree();
    EXPECT_EQ(open["kind"], "dialog");
    EXPECT_EQ(open["title"], "Change letters?") << "its first text, on one line";
    // The scope changes when the dialog opens and again when it closes, so a receiver can tell a
    // new layer from a change within the same one.
    EXPECT_NE(open["scope"], before["scope"]);
    EXPECT_EQ(lines(open), (std::vector<std::string>{"text Change letters?", "button Screen/Dialog/No No",
                                                     "button Screen/Dialog/Yes Yes focused"}));
    // Opener still exists and is active, but an id is looked up only in the top layer.
    EXPECT_FALSE(engine::ReaderMirror::press(engine::world(), "Screen/Opener")) << "nothing below the dialog";
    dialog.setActive(false);
    const Json closed = tree();
    EXPECT_EQ(closed["kind"], "screen");
    EXPECT_NE(closed["scope"], open["scope"]);
    EXPECT_EQ(tree()["scope"], closed["scope"]) << "the same layer keeps its scope";
}

TEST_F(ReaderMirrorTest, PressActsAsATapAndFocusMovesTheKeyboardFocus) {
    button(*screen_, "Play", 0, 300, "Play");
    button(*screen_, "Hint", 0, 0, "Hint").setInteractable(false);
    tree();
    struct Case {
        const char* id;
        bool pressed;
    };
    // Only an enabled button can be pressed. Hint is disabled, Nothing does not exist, and Screen
    // exists but is no control.
    for (const Case& c : {Case{"Screen/Play", true}, Case{"Screen/Hint", false}, Case{"Screen/Nothing", false},
                          Case{"Screen", false}})
        EXPECT_EQ(engine::ReaderMirror::press(engine::world(), c.id), c.pressed) << c.id;
    EXPECT_EQ(pressed_, std::vector<std::string>{"Play"});

    EXPECT_TRUE(engine::ReaderMirror::focus(engine::world(), "Screen/Hint")) << "a disabled control takes the focus";
    // Play is higher up and is item 0, so Hint is item 1.
    EXPECT_EQ(lines(tree())[1], "button Screen/Hint Hint disabled focused");
    EXPECT_TRUE(engine::world().focus().ringShown());
    EXPECT_FALSE(engine::ReaderMirror::focus(engine::world(), "Screen/Nothing"));
}

TEST_F(ReaderMirrorTest, TakeGivesTheTreeOnlyWhenItChangedAndWhatWasSaidOnce) {
    engine::Object& counter = text(*screen_, "Counter", 0, 0, "0 / 9");
    // The tick is written out because take, unlike the fixture's tree(), is called without one.
    engine::world().tick(1.0f / 60);
    engine::World& world = engine::world();
    const auto first = mirror_.take(world);
    ASSERT_TRUE(first);
    EXPECT_TRUE(Json::parse(*first).contains("tree"));
    EXPECT_FALSE(mirror_.take(world)) << "nothing changed, nothing said";

    mirror_.said("HOB, accepted, 3 points, 1 of 9");
    // An empty announcement is dropped: the array below holds one entry, not two.
    mirror_.said("");
    // There is a result although the tree is the same, because something was said; the tree is
    // then left out.
    const Json said = Json::parse(*mirror_.take(world));
    EXPECT_FALSE(said.contains("tree"));
    EXPECT_EQ(said["said"], Json::array({"HOB, accepted, 3 points, 1 of 9"}));

    counter.getComponent<engine::Text>()->setText("1 / 9");
    const Json changed = Json::parse(*mirror_.take(world));
    EXPECT_EQ(lines(changed["tree"]), std::vector<std::string>{"text 1 / 9"});
    // The key is there with an empty array, and the earlier announcement is not repeated.
    EXPECT_EQ(changed["said"], Json::array());
}

}  // namespace
