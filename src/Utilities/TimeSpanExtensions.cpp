/*
 * Turns a duration into timer text: Split works out the totals and components once, and the three
 * formatters choose which of them to print. The choice rests on the fractional totals, while the
 * printed numbers are truncated integers.
 */
#include "Utilities/TimeSpanExtensions.h"

#include <chrono>
#include <cstdint>

namespace parlor {

namespace {

using std::chrono::duration_cast;

struct Parts {
    // The tests compare the exact totals (90 minutes are more than 1 hour); the texts show them
    // cut toward zero.
    double exactDays, exactHours, exactMinutes;
    std::int64_t totalDays, totalHours, totalMinutes, totalSeconds;
    std::int64_t hours, minutes, seconds;  // components
};

Parts Split(TimeSpanExtensions::TimeSpan span) {
    Parts p{};
    p.exactDays = std::chrono::duration<double, std::ratio<86400>>(span).count();
    p.exactHours = std::chrono::duration<double, std::ratio<3600>>(span).count();
    p.exactMinutes = std::chrono::duration<double, std::ratio<60>>(span).count();
    p.totalDays = duration_cast<std::chrono::days>(span).count();
    p.totalHours = duration_cast<std::chrono::hours>(span).count();
    p.totalMinutes = duration_cast<std::chrono::minutes>(span).count();
    p.totalSeconds = duration_cast<std::chrono::seconds>(span).count();
    // Remainders take the sign of the total: a span of -90 seconds gives minutes -1 and seconds
    // -30.
    p.hours = p.totalHours % 24;
    p.minutes = p.totalMinutes % 60;
    p.seconds = p.totalSeconds % 60;
    return p;
}

std::string Unit(std::int64_t value, const char* suffix) { return std::to_string(value) + suffix; }

}  // namespace

std::string TimeSpanExtensions::ToStringMinimal(TimeSpan span) {
    Parts p = Split(span);
    // A negative span fails all three tests and prints as seconds, so minus two hours reads
    // "-7200s".
    if (p.exactDays > 1) return Unit(p.totalDays, "d");
    if (p.exactHours > 1) return Unit(p.totalHours, "h");
    if (p.exactMinutes > 1) return Unit(p.totalMinutes, "m");
    return Unit(p.totalSeconds, "s");
}

std::string TimeSpanExtensions::ToStringNormal(TimeSpan span, bool hideSecondsUntilUnderOneMinute) {
    Parts p = Split(span);
    // What lies below the second unit is dropped: 1 day and 30 minutes has an hour component of 0
    // and reads "1d".
    if (p.exactDays >= 1) return p.hours == 0 ? Unit(p.totalDays, "d") : Unit(p.totalDays, "d ") + Unit(p.hours, "h");
    if (p.exactHours >= 1)
        return p.minutes == 0 ? Unit(p.totalHours, "h") : Unit(p.totalHours, "h ") + Unit(p.minutes, "m");
    if (p.exactMinutes > 1) {
        // 125 seconds read "2m 5s", or "2m" with the flag set; 45 seconds never get here and keep
        // their seconds either way.
        if (p.seconds == 0 || hideSecondsUntilUnderOneMinute) return Unit(p.totalMinutes, "m");
        return Unit(p.totalMinutes, "m ") + Unit(p.seconds, "s");
    }
    return Unit(p.totalSeconds, "s");
}

std::string TimeSpanExtensions::ToStringVerbose(TimeSpan span) {
    Parts p = Split(span);
    std::string rest = Unit(p.minutes, "m ") + Unit(p.seconds, "s");
    // The hour component fits only behind a day part; without one the last line prints the total
    // hours.
    if (p.exactDays > 1) return Unit(p.totalDays, "d ") + Unit(p.hours, "h ") + rest;
    return Unit(p.totalHours, "h ") + rest;
}

}  // namespace parlor
