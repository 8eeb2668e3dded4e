/*
 * Exercises the engine's event type: adding listeners yields ids, invoke calls the listeners in
 * the order they were added and passes on its arguments, and removal goes by id. The later tests
 * change the listener list from inside a running call. They pin down that a call in progress works
 * through the listeners it began with, so changes show from the next invoke on.
 */
#include "engine/core/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

TEST(EventTest, InvokesListenersInOrderWithTheArguments) {
    engine::Event<int, const std::string&> event;
    std::vector<std::string> calls;
    event.addListener([&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    event.addListener([&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event.invoke(7, "x");
    EXPECT_THAT(calls, ElementsAre("a7x", "b7x"));
    EXPECT_EQ(event.listenerCount(), 2u);
}

TEST(EventTest, RemovesListenersByIdOnly) {
    engine::Event<> event;
    std::vector<int> calls;
    const engine::ListenerId first = event.addListener([&] { calls.push_back(1); });
    const engine::ListenerId second = event.addListener([&] { calls.push_back(2); });
    EXPECT_NE(first, second);
    EXPECT_TRUE(event.removeListener(first));
    EXPECT_FALSE(event.removeListener(first)) << "already gone";
    // An id that was not handed out is reported with false, like one already removed.
    EXPECT_FALSE(event.removeListener(999));
    event.invoke();
    EXPECT_THAT(calls, ElementsAre(2));

    // Ids are not reused after a removal.
    const engine::ListenerId third = event.addListener([&] { calls.push_back(3); });
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    event.removeAllListeners();
    event.invoke();
    EXPECT_THAT(calls, ElementsAre(2));
    EXPECT_EQ(event.listenerCount(), 0u);
}

TEST(EventTest, AListenerMayRemoveItselfOrAddAnotherWhileItRuns) {
    engine::Event<> event;
    std::vector<std::string> calls;
    engine::ListenerId once = 0;
    // The id is assigned once addListener returns, so the listener captures the variable by
    // reference and reads it when it runs. A copy would still hold 0.
    once = event.addListener([&] {
        calls.push_back("once");
        event.removeListener(once);
        // The inner lambda refers to the test's own vector, not to the listener that has just been
        // removed, so it stays valid for the second invoke.
        event.addListener([&] { calls.push_back("added"); });
    });
    event.addListener([&] { calls.push_back("always"); });

    event.invoke();
    EXPECT_THAT(calls, ElementsAre("once", "always")) << "a listener added during a call waits for the next";
    calls.clear();
    event.invoke();
    EXPECT_THAT(calls, ElementsAre("always", "added"));
}

TEST(EventTest, AListenerMayClearTheEventWhileItRuns) {
    engine::Event<> event;
    int calls = 0;
    event.addListener([&] {
        ++calls;
        event.removeAllListeners();
    });
    event.addListener([&] { ++calls; });
    event.invoke();
    event.invoke();
    EXPECT_EQ(calls, 2) << "both ran in the first call, none in the second";
}

}  // namespace
