/*
 * Checks moving an object to the place right after a sibling, on small trees built without a
 * world. Children have short names, so their order reads as one string. The result tells whether
 * the move was allowed, not whether anything changed: C after B in ABCDE gives true and leaves the
 * order alone, while an object after itself gives false.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Context.h"

namespace {

std::string order(const engine::Object& parent) {
    std::string names;
    for (const auto& child : parent.children()) names += child->name();
    return names;
}

TEST(SiblingOrderTest, AnObjectMovesToJustAfterItsSibling) {
    struct Case {
        const char* moved;
        const char* after;
        bool moves;
        const char* result;
    } cases[] = {
        {"E", "B", true, "ABECD"},   // backwards
        {"A", "C", true, "BCADE"},   // forwards
        {"C", "B", true, "ABCDE"},   // already there
        {"B", "B", false, "ABCDE"},  // itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.moved) + " after " + c.after);
        // Every case starts from a new ABCDE, as a move changes the parent's list.
        engine::Object parent("P");
        for (const char* name : {"A", "B", "C", "D", "E"}) parent.addChild(name);
        engine::Object* moved = parent.find(c.moved);
        engine::Object* after = parent.find(c.after);
        ASSERT_TRUE(moved && after);
        EXPECT_EQ(moved->placeAfter(*after), c.moves);
        EXPECT_EQ(order(parent), c.result);
    }
}

TEST(SiblingOrderTest, ObjectsOfOtherParentsStayWhereTheyAre) {
    engine::Object parent("P");
    engine::Object& a = parent.addChild("A");
    engine::Object& b = parent.addChild("B");
    engine::Object& inner = b.addChild("Inner");
    // Both directions are tried, since neither object may be pulled into the other's parent.
    EXPECT_FALSE(a.placeAfter(inner));
    EXPECT_FALSE(inner.placeAfter(a));
    EXPECT_EQ(order(parent), "AB");
    EXPECT_EQ(inner.parent(), &b);
}

}  // namespace
