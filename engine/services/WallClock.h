#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Time;

// A calendar date and time of day, without a time zone.
struct DateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;

    // "YYYY-MM-DDTHH:MM:SS".
    std::string toString() const;
    // "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS", checked as a real date
    // and time; nullopt otherwise.
    static std::optional<DateTime> parse(std::string_view text);
    // Days since 1 January 1970 of this date, proleptic Gregorian.
    std::int64_t daysSinceEpoch() const;
};

// The time of the world outside the game: the date a grant is due on,
// the pause between ads. The frame clock (Time) is the game's own.
class WallClock {
public:
    virtual ~WallClock() = default;
    // Seconds since 1970-01-01 UTC.
    virtual std::int64_t unixSeconds() const = 0;

    DateTime local() const;
    DateTime utc() const;

    // The Unix seconds of a local date and time (the machine's time zone).
    static std::int64_t localToUnix(const DateTime& local);
    static DateTime unixToLocal(std::int64_t seconds);
    static DateTime unixToUtc(std::int64_t seconds);
    // The system's time now.
    static std::int64_t systemSeconds();
};

// The system clock, for the desktop.
class SystemWallClock : public WallClock {
public:
    std::int64_t unixSeconds() const override { return systemSeconds(); }
};

// A clock that starts at a given moment and runs on with the frame clock's
// unscaled time, so that scripted runs and tests move it by waiting. A
// fresh engine context has one, started at the system time.
class FrameWallClock : public WallClock {
public:
    FrameWallClock(const Time& time, std::int64_t startSeconds);
    // The frame clock sums frame times in floating point; a hair of slack
    // keeps 101 s of frames at 101 s.
    std::int64_t unixSeconds() const override;
    // Jumps to the given moment; the clock runs on from there.
    void set(std::int64_t seconds);
    void setLocal(const DateTime& local) { set(localToUnix(local)); }

private:
    const Time& time_;
    std::int64_t base_;
    double frameTimeAtBase_;
};

}  // namespace engine
