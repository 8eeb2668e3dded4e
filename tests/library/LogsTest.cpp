/*
 * Checks what each logging call leaves in an in-memory sink: the level, the exact text, and for
 * exceptions the type, message and object path. The fixture installs the sink in a scoped context
 * before each test, and the tests read the entries back in order. A switch shared by all the calls
 * must silence them and let them through again.
 */
#include "library/Scripts/Logs.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "support/MemoryLog.h"

namespace {

class LogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = &septet_test::installMemoryLog(*scope);
    }

    engine::ScopedContext scope;
    engine::MemoryLogSink* log = nullptr;
};

TEST_F(LogsTest, DebugAndInfoWriteTheTextUnchangedAtInformationLevel) {
    Logs::debug("loading level 3");
    Logs::info("  spaced  ");
    const auto entries = log->entries();
    // An ASSERT, since the indexing below would run past the end if an entry were missing.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Info);
    EXPECT_EQ(entries[0].message, "loading level 3");
    EXPECT_EQ(entries[1].level, engine::LogLevel::Info);
    EXPECT_EQ(entries[1].message, "  spaced  ");
}

TEST_F(LogsTest, ErrorWrapsTheTextInRedAsOneMessage) {
    Logs::error("x");
    const auto entries = log->entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, engine::LogLevel::Error);
    EXPECT_EQ(entries[0].message, "<color=red>x</color>");
}

TEST_F(LogsTest, ExceptionNamesItsTypeMessageAndObjectPath) {
    engine::Object canvas("Canvas");
    engine::Object& dialog = canvas.addChild("Dialog");
    // Really thrown, because std::current_exception() has something to return only inside a
    // handler. Both overloads, by reference and by exception_ptr, must give the same line.
    try {
        throw std::out_of_range("no such level");
    } catch (const std::exception& e) {
        Logs::exception(e, &dialog);
        Logs::exception(std::current_exception(), &dialog);
    }
    const auto entries = log->entries();
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& entry : entries) {
        EXPECT_EQ(entry.level, engine::LogLevel::Exception);
        EXPECT_EQ(entry.message, "std::out_of_range: no such level (on Canvas/Dialog)");
    }
}

TEST_F(LogsTest, ExceptionWithoutObjectHasNoContext) {
    // With a null object the " (on ...)" part is left out altogether.
    Logs::exception(std::make_exception_ptr(std::runtime_error("lost")), nullptr);
    ASSERT_EQ(log->entries().size(), 1u);
    EXPECT_EQ(log->entries()[0].message, "std::runtime_error: lost");
}

TEST_F(LogsTest, NothingIsWrittenWhileTheSwitchIsOff) {
    // Both exception overloads are listed, as each is an entry point of its own that has to
    // respect the switch.
    const std::function<void()> calls[] = {
        [] { Logs::debug("d"); },
        [] { Logs::info("i"); },
        [] { Logs::error("e"); },
        [] { Logs::exception(std::make_exception_ptr(std::runtime_error("r")), nullptr); },
        [] { Logs::exception(std::logic_error("l"), nullptr); },
    };
    Logs::setDebug(false);
    for (const auto& call : calls) call();
    EXPECT_TRUE(log->entries().empty());

    Logs::setDebug(true);
    Logs::info("back on");
    EXPECT_EQ(log->count("back on"), 1u);
}

}  // namespace
