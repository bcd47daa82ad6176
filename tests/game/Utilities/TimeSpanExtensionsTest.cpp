/*
 * Runs one table of durations through the three text forms, with the middle one tried both with
 * and without its seconds. The rows sit on and just past each unit boundary, because the forms
 * change unit at different points: 1h is "60m" in the minimal form but "1h" in the normal one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Utilities/TimeSpanExtensions.h"

namespace parlor {
namespace {

using namespace std::chrono_literals;
using TimeSpan = TimeSpanExtensions::TimeSpan;

// The hiding flag drops seconds only once minutes are shown: 61s becomes "1m", while 45s stays
// "45s".
struct Case {
    TimeSpan span;
    std::string minimal, normal, normalHidingSeconds, verbose;
};

TEST(TimeSpanExtensionsTest, TheThreeFormsOverTheUnitBoundaries) {
    const std::vector<Case> cases = {
        {0s, "0s", "0s", "0s", "0h 0m 0s"},
        {30s, "30s", "30s", "30s", "0h 0m 30s"},
        {45s, "45s", "45s", "45s", "0h 0m 45s"},
        {60s, "60s", "60s", "60s", "0h 1m 0s"},
        {61s, "1m", "1m 1s", "1m", "0h 1m 1s"},
        {120s, "2m", "2m", "2m", "0h 2m 0s"},
        {59min + 59s, "59m", "59m 59s", "59m", "0h 59m 59s"},
        {1h, "60m", "1h", "1h", "1h 0m 0s"},
        {90min, "1h", "1h 30m", "1h 30m", "1h 30m 0s"},
        {2h + 5min + 9s, "2h", "2h 5m", "2h 5m", "2h 5m 9s"},
        {24h, "24h", "1d", "1d", "24h 0m 0s"},
        {24h + 5h + 3min, "1d", "1d 5h", "1d 5h", "1d 5h 3m 0s"},
        {36h, "1d", "1d 12h", "1d 12h", "1d 12h 0m 0s"},
        {48h, "2d", "2d", "2d", "2d 0h 0m 0s"},
        {51h, "2d", "2d 3h", "2d 3h", "2d 3h 0m 0s"},
        {TimeSpan(9'999'999), "0s", "0s", "0s", "0h 0m 0s"},  // under a second is cut toward zero
        {61s + TimeSpan(5'000'000), "1m", "1m 1s", "1m", "0h 1m 1s"},
    };
    for (const Case& c : cases) {
        // Names the failing row by its tick count, since the expectations below don't say which
        // span they came from.
        SCOPED_TRACE(std::to_string(c.span.count()) + " ticks");
        EXPECT_EQ(TimeSpanExtensions::ToStringMinimal(c.span), c.minimal);
        EXPECT_EQ(TimeSpanExtensions::ToStringNormal(c.span), c.normal);
        EXPECT_EQ(TimeSpanExtensions::ToStringNormal(c.span, true), c.normalHidingSeconds);
        EXPECT_EQ(TimeSpanExtensions::ToStringVerbose(c.span), c.verbose);
    }
}

}  // namespace
}  // namespace parlor
