#include "engine/sdl/SdlClipboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>

#include "engine/core/Context.h"
#include "engine/sdl/SdlSystem.h"

namespace {

const char* const copied = "Septet: 42 paraules, à la fête! https://example.invalid/?id=a%20b";

// SDL's video subsystem on the given driver, for the clipboard.
class SdlClipboardTest : public ::testing::Test {
protected:
    bool start(const char* driver) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        std::string error;
        sdl_ = engine::SdlSystem::start(error);
        if (!sdl_) message_ = error;
        return sdl_ != nullptr;
    }
    void TearDown() override {
        sdl_.reset();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    }

    engine::ScopedContext scope_;
    std::unique_ptr<engine::SdlSystem> sdl_;
    std::string message_;
};

TEST_F(SdlClipboardTest, WhatIsCopiedReadsBack) {
    ASSERT_TRUE(start("offscreen")) << message_;
    engine::SdlClipboard clipboard;
    EXPECT_EQ(clipboard.text(), "");
    clipboard.setText(copied);
    EXPECT_EQ(clipboard.text(), copied);
}

// What another program reads from the X clipboard. The game answers such a
// reader from its event loop, so the events are pumped meanwhile.
std::string readWithXclip() {
    // The copy takes the X selection when the loop next runs (Xlib sends it
    // then), as the game's next frame does after a tap on Share.
    SDL_PumpEvents();
    auto reader = std::async(std::launch::async, [] {
        std::string text;
        FILE* pipe = ::popen("timeout 5 xclip -o -selection clipboard 2>/dev/null", "r");
        if (!pipe) return text;
        std::array<char, 256> buffer{};
        for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) text.append(buffer.data(), got);
        ::pclose(pipe);
        return text;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (reader.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < deadline)
        SDL_PumpEvents();
    return reader.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? reader.get() : "(no answer)";
}

// Run under an X server (ctest runs it under xvfb-run when it can).
TEST_F(SdlClipboardTest, OtherProgramsReadTheTextFromTheXClipboard) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display";
    if (std::system("command -v xclip >/dev/null 2>&1") != 0) GTEST_SKIP() << "xclip is not installed";
    ASSERT_TRUE(start("x11")) << message_;
    engine::SdlClipboard clipboard;
    clipboard.setText(copied);
    EXPECT_EQ(readWithXclip(), copied);
}

}  // namespace
