/*
 * Converts between ISO 8601 text and a UTC instant with seven decimal places of a second. TryParse
 * walks the text with one position that Digits and Expect move forward, gives up at the first
 * mismatch, and subtracts the offset to reach UTC. ToIsoUtc works only from that UTC value, so its
 * text ends in +00:00 whatever offset was read.
 */
#include "Schemas/Runtime/TimeStamp.h"

#include <cstdio>

namespace parlor::schemas {
namespace {

// Reads exactly `count` digits at `at`, moving past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t count) {
    // Checked once up front, so the loop can index freely; the position moves only when all digits
    // were read.
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    at += count;
    return value;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

}  // namespace

std::optional<TimeStamp> TimeStamp::TryParse(std::string_view text) {
    using namespace std::chrono;
    std::size_t at = 0;
    const auto year = Digits(text, at, 4);
    if (!year || !Expect(text, at, '-'))
        return std::nullopt;
    const auto month = Digits(text, at, 2);
    if (!month || !Expect(text, at, '-'))
        return std::nullopt;
    const auto day = Digits(text, at, 2);
    if (!day || !Expect(text, at, 'T'))
        return std::nullopt;
    const auto hour = Digits(text, at, 2);
    if (!hour || !Expect(text, at, ':'))
        return std::nullopt;
    const auto minute = Digits(text, at, 2);
    if (!minute || !Expect(text, at, ':'))
        return std::nullopt;
    const auto second = Digits(text, at, 2);
    if (!second || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    const year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                              std::chrono::day{static_cast<unsigned>(*day)}};
    // Refuses days the calendar lacks, such as 30 February, before the date is converted to a day
    // count.
    if (!date.ok())
        return std::nullopt;

    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        std::size_t digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[at++] - '0');
            ++digits;
        }
        if (digits == 0)
            return std::nullopt;
        // Fewer digits are scaled up to seven: .25 reads as 25 and becomes 2500000. An eighth
        // digit is left unread and fails the end check below.
        for (; digits < 7; ++digits)
            fraction *= 10;
    }

    minutes offset{0};
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const bool negative = text[at++] == '-';
        const auto offsetHours = Digits(text, at, 2);
        if (!offsetHours || !Expect(text, at, ':'))
            return std::nullopt;
        const auto offsetMinutes = Digits(text, at, 2);
        if (!offsetMinutes || *offsetHours > 14 || *offsetMinutes > 59)
            return std::nullopt;
        // The sign applies to hours and minutes together: -05:30 gives -330.
        offset = minutes{(*offsetHours * 60 + *offsetMinutes) * (negative ? -1 : 1)};
    }
    if (at != text.size())
        return std::nullopt;

    // Clock time minus offset is UTC: 01:00 at +02:00 is 23:00 on the day before.
    const auto local = sys_days{date} + hours{*hour} + minutes{*minute} + seconds{*second} + Ticks{fraction};
    return TimeStamp(time_point_cast<Ticks>(local - offset), offset);
}

std::string TimeStamp::ToIsoUtc() const {
    using namespace std::chrono;
    // Unlike a truncating cast, floor rounds down for instants before 1970 too, so the time of day
    // below is never negative.
    const auto day = floor<days>(_utc);
    const year_month_day date{day};
    const hh_mm_ss<Ticks> time{_utc - day};
    char buffer[48];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                               static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                               static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                               static_cast<int>(time.seconds().count()));
    std::string text(buffer, static_cast<std::size_t>(length));
    std::int64_t fraction = time.subseconds().count();
    // Zero must skip the loop below, which would otherwise never end.
    if (fraction != 0) {
        int digits = 7;
        // Drops trailing zeros and narrows the width to match, while the zero-padded print keeps
        // the leading ones: 500 becomes 5 with width 5, giving .00005.
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        length = std::snprintf(buffer, sizeof buffer, ".%0*lld", digits, static_cast<long long>(fraction));
        text.append(buffer, static_cast<std::size_t>(length));
    }
    return text + "+00:00";
}

}  // namespace parlor::schemas
