/*
 * Runs a Worker on a real thread against the real clock and checks when its jobs run, in what
 * order, and what becomes of them when it goes away. A test posts jobs, waits by polling,
 * waitIdle, the worker's destructor or a dispatcher's settle, and then compares what the jobs
 * recorded. What the two threads share is atomic or guarded by a mutex. Time limits are wide, such
 * as 5 s against a delay of 30 s, so that a slow machine does not fail them.
 */
#include "engine/services/Worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/MainThreadDispatcher.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What ran, in order, and on which thread; filled from the worker.
struct Trace {
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<std::thread::id> threads;

    // The job keeps a pointer to this Trace, so the Trace must outlive the worker: declare it
    // first.
    std::function<void()> job(std::string name) {
        return [this, name] {
            std::lock_guard lock(mutex);
            names.push_back(name);
            threads.push_back(std::this_thread::get_id());
        };
    }
    // Copies under the lock, so a test can count the names while the worker still adds to them.
    std::vector<std::string> ran() {
        std::lock_guard lock(mutex);
        return names;
    }
};

TEST(WorkerTest, AnAnswerRunsOnTheWorkersThreadOnceItsDelayHasPassed) {
    engine::Worker worker(80ms);
    std::atomic<bool> ran = false;
    std::atomic<long long> tookMicros = 0;
    std::atomic<bool> onWorker = false;
    // Taken before the post, so the time measured cannot come out shorter than the worker's own
    // delay.
    const auto posted = Clock::now();
    worker.post([&] {
        tookMicros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - posted).count();
        onWorker = worker.onWorkerThread();
        // Set last: once the test sees it, the other two values are already stored.
        ran = true;
    });
    // Not run at once; only checked while the delay lasts, for a loaded
    // machine may hold this thread past it.
    const bool ranAtOnce = ran;
    // The flag was read before this clock, so a time under 80 ms proves that the read fell within
    // the delay too.
    if (Clock::now() - posted < 80ms) {
        EXPECT_FALSE(ranAtOnce);
    }
    const auto until = Clock::now() + 30s;
    while (!ran && Clock::now() < until) std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(ran);
    EXPECT_GE(tookMicros, 80'000);
    EXPECT_TRUE(onWorker);
    EXPECT_FALSE(worker.onWorkerThread());
}

TEST(WorkerTest, AnswersRunByTheirDueTimeAndInPostingOrderAtTheSameTime) {
    // A due time counts from its post, so the order holds only if this
    // thread was not held between the posts past the late one's due time:
    // a loaded machine may, and then the round is played again.
    for (int round = 0; round < 20; ++round) {
        Trace trace;
        bool held = false;
        {
            engine::Worker worker(0s);
            const auto lateDue = Clock::now() + 60ms;  // or a little later
            worker.postAfter(60ms, trace.job("late"));
            worker.postAfter(20ms, trace.job("first"));
            worker.postAfter(20ms, trace.job("second"));
            // "second" is due at the latest 20 ms from now, and "late" no sooner than lateDue.
            // Posts done after 5 ms give 25 < 60 and a sure order; a thread held for 45 ms gives
            // 65 >= 60, and the round does not count.
            held = Clock::now() + 20ms >= lateDue;
            const auto until = Clock::now() + 30s;
            while (trace.ran().size() < 3 && Clock::now() < until) std::this_thread::sleep_for(5ms);
        }
        if (held) continue;
        EXPECT_EQ(trace.ran(), (std::vector<std::string>{"first", "second", "late"}));
        return;
    }
    FAIL() << "every round was held up between its posts";
}

TEST(WorkerTest, WaitingForItHurriesEveryAnswerAndThoseTheyPost) {
    Trace trace;
    engine::Worker worker(30s);
    worker.post(trace.job("a"));
    // The inner post comes from the worker's own thread during the wait, so waitIdle must also
    // cover jobs that running jobs add.
    worker.post([&] { worker.post(trace.job("posted by b")); });
    const auto start = Clock::now();
    worker.waitIdle();
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_EQ(trace.ran(), (std::vector<std::string>{"a", "posted by b"}));
    EXPECT_EQ(worker.pendingCount(), 0u);
    // Hurrying ends with the wait: a later answer takes its delay again.
    worker.postAfter(30s, trace.job("later"));
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(worker.pendingCount(), 1u);
}

TEST(WorkerTest, GoingAwayDropsTheAnswersNotYetRunAndJoins) {
    Trace trace;
    const auto start = Clock::now();
    {
        engine::Worker worker(30s);
        worker.post(trace.job("never"));
    }
    EXPECT_LT(Clock::now() - start, 5s);
    EXPECT_TRUE(trace.ran().empty());
}

TEST(WorkerTest, AWorkerThatRunsItsQueueAtTheEndRunsItAndWhatItPostsThenJoins) {
    Trace trace;
    const auto start = Clock::now();
    {
        engine::Worker worker(30s, {}, engine::Worker::AtEnd::RunQueued);
        worker.post([&] {
            trace.job("first")();
            worker.post(trace.job("posted by the first"));
        });
        // Already queued when "first" runs, so it comes before the job that "first" posts.
        worker.post(trace.job("second"));
    }
    EXPECT_LT(Clock::now() - start, 5s) << "the delays are not waited out at the end";
    EXPECT_EQ(trace.ran(), (std::vector<std::string>{"first", "second", "posted by the first"}));
}

TEST(WorkerTest, AnAnswerThatThrowsGoesToTheErrorHandlerAndTheNextOneRuns) {
    Trace trace;
    std::mutex mutex;
    std::string error;
    engine::Worker worker(0s, [&](std::exception_ptr thrown) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& e) {
            std::lock_guard lock(mutex);
            error = e.what();
        }
    });
    worker.post([] { throw std::runtime_error("the network is down"); });
    worker.post(trace.job("next"));
    worker.waitIdle();
    std::lock_guard lock(mutex);
    EXPECT_EQ(error, "the network is down");
    EXPECT_EQ(trace.ran(), std::vector<std::string>{"next"});
}

TEST(WorkerTest, TheDispatchersSettlingWaitsForItWhileItExists) {
    engine::MainThreadDispatcher dispatcher;
    std::atomic<bool> tookOnMain = false;
    auto worker = std::make_shared<engine::Worker>(30s);
    engine::Worker::addSettler(worker, dispatcher);
    // With a delay of 30 s, the flag is set only if settle hurries the worker and then also runs
    // what the worker posted back.
    worker->post([&] { dispatcher.post([&] { tookOnMain = true; }); });
    dispatcher.settle();
    EXPECT_TRUE(tookOnMain);
    worker.reset();
    dispatcher.settle();
}

}  // namespace
