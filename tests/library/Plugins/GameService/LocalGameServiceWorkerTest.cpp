/*
 * Checks that a job which throws is logged and does not stop the worker from running the jobs
 * posted after it.
 */
#include "library/Scripts/Plugins/GameService/LocalGameServiceWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "engine/core/Context.h"
#include "support/MemoryLog.h"

namespace {

TEST(LocalGameServiceWorkerTest, AJobThatThrowsIsLoggedAndTheNextOneRuns) {
    engine::ScopedContext scope;
    engine::MemoryLogSink& log = septet_test::installMemoryLog(*scope);
    std::atomic<bool> ran = false;
    {
        LocalGameServiceWorker worker;
        worker.post([] { throw std::runtime_error("the store is gone"); });
        // An int is not a std::exception and has no message, so it needs a handler of its own and
        // is logged as "unknown exception".
        worker.post([] { throw 7; });
        worker.post([&ran] { ran = true; });
        worker.waitIdle();
    }
    EXPECT_TRUE(ran);
    ASSERT_EQ(log.entries().size(), 2u);
    for (const auto& entry : log.entries()) EXPECT_EQ(entry.level, engine::LogLevel::Exception);
    EXPECT_EQ(log.count("the store is gone"), 1u);
    EXPECT_EQ(log.count("unknown exception"), 1u);
}

}  // namespace
