/*
 * Checks the queue that carries work from other threads to the thread running the frames. Posting
 * only stores the work and wakes the frame loop; a later frame runs it in the order posted.
 * Threads hold a shared handle to the dispatcher, which may outlive the context. Settling is the
 * way to wait for outstanding answers without counting frames.
 */
#include "engine/services/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../core/Recorder.h"
#include "engine/core/Context.h"

namespace {

TEST(MainThreadDispatcherTest, WorkPostedFromAnotherThreadRunsAtTheNextFrameInOrder) {
    engine::ScopedContext scope;
    std::vector<int> ran;
    std::thread worker([dispatcher = scope->dispatcherHandle(), &ran] {
        for (int i = 0; i < 3; ++i) dispatcher->post([&ran, i] { ran.push_back(i); });
    });
    // Joining first makes sure that all three posts are in the queue before the frame, and that
    // only this thread touches the vector afterwards.
    worker.join();
    EXPECT_TRUE(ran.empty());  // nothing runs on the posting thread
    septet_test::frames(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    septet_test::frames(1);
    EXPECT_EQ(ran.size(), 3u);  // once only
}

TEST(MainThreadDispatcherTest, WorkPostedByWorkWaitsForTheFrameAfter) {
    engine::ScopedContext scope;
    int second = 0;
    // The inner post happens while the queue is being run. Putting it off to the next frame keeps
    // work that reposts itself from holding up a frame forever.
    scope->dispatcher().post([&] { engine::ctx().dispatcher().post([&] { ++second; }); });
    septet_test::frames(1);
    EXPECT_EQ(second, 0);
    septet_test::frames(1);
    EXPECT_EQ(second, 1);
}

TEST(MainThreadDispatcherTest, WorkThatThrowsIsLoggedAndTheRestStillRuns) {
    engine::ScopedContext scope;
    engine::MemoryLogSink& log = septet_test::memoryLog(scope);
    bool after = false;
    scope->dispatcher().post([] { throw std::runtime_error("the answer was garbled"); });
    scope->dispatcher().post([&] { after = true; });
    septet_test::frames(1);
    EXPECT_TRUE(after);
    EXPECT_EQ(septet_test::messagesAt(log, engine::LogLevel::Exception).size(), 1u);
    EXPECT_EQ(log.count("the answer was garbled"), 1u);
}

TEST(MainThreadDispatcherTest, PostingWakesASleepingFrameLoop) {
    engine::ScopedContext scope;
    int wakes = 0;
    scope->setFrameWaker([&] { ++wakes; });
    scope->dispatcher().post([] {});
    EXPECT_EQ(wakes, 1);
    // wakes is destroyed before scope, so the waker that refers to it is taken out first.
    scope->setFrameWaker(nullptr);
}

TEST(MainThreadDispatcherTest, PostingAfterTheContextIsGoneIsHarmless) {
    std::shared_ptr<engine::MainThreadDispatcher> handle;
    bool ran = false;
    {
        engine::ScopedContext scope;
        scope->setFrameWaker([] {});
        handle = scope->dispatcherHandle();
    }
    // The handle keeps the dispatcher alive, but its context is gone: the post must neither call
    // the old waker nor run the work.
    handle->post([&] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST(MainThreadDispatcherTest, SettlingWaitsForEveryServiceThenRunsTheirAnswers) {
    engine::ScopedContext scope;
    std::vector<std::string> order;
    std::thread worker;
    scope->dispatcher().addSettler([&] {
        order.push_back("wait");
        // Once the join returns, the worker's answer has been posted. The check allows the settler
        // to be called again, as joining twice would throw.
        if (worker.joinable()) worker.join();
    });
    worker = std::thread([dispatcher = scope->dispatcherHandle(), &order] {
        dispatcher->post([&order] { order.push_back("answer"); });
    });
    scope->dispatcher().settle();
    // Only a lower bound, since settling may ask the settler more than once.
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "wait");
    EXPECT_EQ(order[1], "answer");
}

}  // namespace
