#pragma once

namespace engine {

// The frame clock. The frame loop (or a test) advances it one frame at a
// time with the real time the frame took.
class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    // Longest frame the game logic sees; a stalled frame does not make
    // timers jump by seconds.
    static constexpr float maximumDeltaTime = 0.3333333f;

    // How long this frame took. Whoever reads it steps something on frame
    // time, so reading it asks for the next frame (takeFrameRequest): a
    // countdown or an animation keeps the loop drawing while it runs, and
    // the loop sleeps once nothing reads it.
    float deltaTime() const {
        frameRequested_ = true;
        return deltaTime_;
    }
    float unscaledDeltaTime() const {
        frameRequested_ = true;
        return unscaledDeltaTime_;
    }
    // Game time since start: the sum of the scaled frame times.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    long long frameCount() const { return frameCount_; }
    // Time of the fixed step running now (or the last one).
    double fixedTime() const { return fixedTime_; }

    // Starts a new frame that took realSeconds.
    void beginFrame(float realSeconds);
    // Number of fixed steps due this frame; advances the fixed clock.
    int takeFixedSteps();
    // Whether the frame time was read since the last call.
    bool takeFrameRequest() {
        const bool requested = frameRequested_;
        frameRequested_ = false;
        return requested;
    }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float timeScale_ = 1.0f;
    long long frameCount_ = 0;
    double fixedTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    mutable bool frameRequested_ = false;
};

}  // namespace engine
