/*
 * Checks where log messages go and how a caught exception is put into words. The sinks share one
 * write call taking a level and a text: one prints to stderr, one keeps the messages in memory for
 * later inspection, and one passes them on to two others. Describing an exception is separate from
 * the sinks and yields its type name, its message and the place it came from.
 */
#include "engine/services/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <ios>
#include <thread>
#include <utility>

namespace engine {
namespace {

TEST(LogTest, StderrSinkWritesOneLinePerMessage) {
    StderrLogSink sink;
    // Capturing has to start before the first write; fetching the text ends it and gives stderr
    // back.
    testing::internal::CaptureStderr();
    sink.write(LogLevel::Warning, "low on coins");
    sink.write(LogLevel::Error, "cannot open prefs.db");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] low on coins\n[error] cannot open prefs.db\n");
}

TEST(LogTest, MemorySinkKeepsMessagesInOrderAndCountsText) {
    MemoryLogSink sink;
    sink.write(LogLevel::Info, "screen Menu loaded");
    sink.write(LogLevel::Error, "missing sound click");
    sink.write(LogLevel::Warning, "missing picture star");

    auto entries = sink.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].level, LogLevel::Error);
    EXPECT_EQ(entries[1].message, "missing sound click");
    EXPECT_EQ(entries[2].message, "missing picture star");

    EXPECT_EQ(sink.count("missing"), 2u);  // at any level
    EXPECT_EQ(sink.count("Menu"), 1u);
    EXPECT_EQ(sink.count("nowhere"), 0u);

    sink.clear();
    EXPECT_TRUE(sink.entries().empty());
    EXPECT_EQ(sink.count("missing"), 0u);
}

TEST(LogTest, MemorySinkTakesMessagesFromManyThreads) {
    MemoryLogSink sink;
    constexpr int threads = 4;
    constexpr int perThread = 250;
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs. The
        // sink is shared by reference, which the joins below make valid.
        writers.emplace_back([&sink, t] {
            for (int i = 0; i < perThread; ++i) sink.write(LogLevel::Info, "thread " + std::to_string(t));
        });
    }
    // All writers must be done before counting: 4 threads with 250 messages make 1000 entries, and
    // a lost one would show in the total.
    for (auto& writer : writers) writer.join();
    EXPECT_EQ(sink.entries().size(), static_cast<std::size_t>(threads * perThread));
    EXPECT_EQ(sink.count("thread 3"), static_cast<std::size_t>(perThread));
}

TEST(LogTest, TeeSendsEachMessageToBothSinks) {
    MemoryLogSink a;
    MemoryLogSink b;
    // Both targets are declared before the tee, so they outlive it.
    TeeLogSink tee(a, b);
    tee.write(LogLevel::Exception, "boom");
    ASSERT_EQ(a.entries().size(), 1u);
    ASSERT_EQ(b.entries().size(), 1u);
    EXPECT_EQ(b.entries()[0].level, LogLevel::Exception);
    EXPECT_EQ(b.entries()[0].message, "boom");
}

namespace game_rules {
// Nested in a named namespace inside the unnamed one, so that the expected text covers a fully
// qualified name of a type the library does not know.
struct BadMove : std::logic_error {
    using std::logic_error::logic_error;
};
}  // namespace game_rules

// Wraps a value of whatever type into an exception pointer, so that table rows can hold unrelated
// exception types and even a plain int.
template <class E>
std::exception_ptr thrown(E e) {
    return std::make_exception_ptr(std::move(e));
}

TEST(LogTest, DescribeException) {
    struct Case {
        std::exception_ptr error;
        std::string_view context;
        std::string expected;
    };
    // A thrown int has no message and becomes "unknown exception", while a null pointer becomes
    // "no exception". An empty context drops the whole " (on ...)" part.
    const Case cases[] = {
        {thrown(std::runtime_error("what")), "Canvas/Button", "std::runtime_error: what (on Canvas/Button)"},
        {thrown(std::out_of_range("index 9")), "Board", "std::out_of_range: index 9 (on Board)"},
        {thrown(game_rules::BadMove("tile used twice")), "Board",
         "engine::(anonymous namespace)::game_rules::BadMove: tile used twice (on Board)"},
        {thrown(42), "Menu", "unknown exception (on Menu)"},
        {thrown(std::runtime_error("what")), "", "std::runtime_error: what"},
        {std::exception_ptr(), "Menu", "no exception (on Menu)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describeException(c.error, c.context), c.expected);
    }

    // The standard library's ABI details ("__cxx11", "[abi:cxx11]") are not
    // part of the name shown. Their messages vary between libraries, so only
    // the start is compared.
    const std::pair<std::exception_ptr, std::string> libraryErrors[] = {
        {thrown(std::filesystem::filesystem_error("no disk", std::make_error_code(std::errc::io_error))),
         "std::filesystem::filesystem_error: "},
        {thrown(std::ios_base::failure("read past the end")), "std::ios_base::failure: "},
    };
    for (const auto& [error, start] : libraryErrors) {
        std::string text = describeException(error, "Save");
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(text.rfind(start, 0), 0u) << text;
    }
}

}  // namespace
}  // namespace engine
