/*
 * Checks durations in whole seconds as text: zero units are left out (3601 is "1h 1s"), exactly
 * one minute, hour or day stays in the smaller unit ("60s", "60m", "24h"), and negatives give
 * "0s".
 */
#include "Vantor/TimeFormatHelper.h"

#include <gtest/gtest.h>

namespace parlor {
namespace {

TEST(TimeFormatHelper, FormatDuration) {
    struct Case {
        int seconds;
        const char* text;
    };
    const Case cases[] = {
        {-1, "0s"},     {0, "0s"},           {1, "1s"},         {59, "59s"},       {60, "60s"},
        {61, "1m 1s"},  {120, "2m"},         {59 * 60, "59m"},  {3600, "60m"},     {3601, "1h 1s"},
        {3660, "1h 1m"}, {86399, "23h 59m 59s"}, {86400, "24h"}, {90061, "1d 1h 1m 1s"}, {172800, "2d"},
        {86460, "1d 1m"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeFormatHelper::FormatDuration(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace parlor
