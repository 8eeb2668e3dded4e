/*
 * Turns Unix seconds into calendar dates and back, reads and writes those dates as text, and runs
 * a clock off the frame time. A clock supplies unixSeconds(); local() and utc() convert that one
 * number through the C library, so a subclass overrides nothing else. FrameWallClock keeps a pair,
 * a base moment and the frame time at which it held, and answers with the base plus the whole
 * seconds passed since.
 */
#include "engine/services/WallClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Time.h"

namespace engine {

namespace {

// std::tm counts years from 1900 and months from 0; localToUnix() undoes both shifts.
DateTime fromTm(const std::tm& tm) {
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table, so it must be 1..12.
int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

// Reads exactly `width` decimal digits at `pos`.
std::optional<int> digits(std::string_view text, std::size_t pos, std::size_t width) {
    if (pos + width > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string DateTime::toString() const {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    // The length test above makes these fixed positions readable.
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return std::nullopt;
    if (text.size() == 19 && text[16] != ':') return std::nullopt;
    auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    auto hour = digits(text, 11, 2), minute = digits(text, 14, 2);
    auto second = text.size() == 19 ? digits(text, 17, 2) : std::optional<int>(0);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // The month is checked before daysInMonth() uses it, so this order must stay. 2023-02-29 fails
    // here, 2024-02-29 passes.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month)) return std::nullopt;
    if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return DateTime{*year, *month, *day, *hour, *minute, *second};
}

std::int64_t DateTime::daysSinceEpoch() const {
    // Days from civil, after H. Hinnant's public-domain algorithm.
    const std::int64_t y = month <= 2 ? year - 1 : year;
    // Division truncates toward zero, so negative years are shifted by 399 to round down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Years run from March, which puts the leap day last. For 1970-01-01, y is 1969, era 4, yoe
    // 369, doy 306 and doe 135080, and the result is 0.
    const std::int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

DateTime WallClock::local() const { return unixToLocal(unixSeconds()); }
DateTime WallClock::utc() const { return unixToUtc(unixSeconds()); }

std::int64_t WallClock::localToUnix(const DateTime& local) {
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_sec = local.second;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

DateTime WallClock::unixToLocal(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return fromTm(tm);
}

DateTime WallClock::unixToUtc(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return fromTm(tm);
}

std::int64_t WallClock::systemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

FrameWallClock::FrameWallClock(const Time& time, std::int64_t startSeconds)
    : time_(time), base_(startSeconds), frameTimeAtBase_(time.unscaledTime()) {}

std::int64_t FrameWallClock::unixSeconds() const {
    // With 100.99995 s elapsed, the slack lifts the sum to 101.00005, which floors to 101.
    return base_ + static_cast<std::int64_t>(std::floor(time_.unscaledTime() - frameTimeAtBase_ + 1e-4));
}

// Both halves of the pair change together; a new base with the old frame time would count the
// elapsed seconds again.
void FrameWallClock::set(std::int64_t seconds) {
    base_ = seconds;
    frameTimeAtBase_ = time_.unscaledTime();
}

}  // namespace engine
