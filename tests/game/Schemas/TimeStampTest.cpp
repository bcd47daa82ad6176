/*
 * Parses ISO 8601 texts, compares their UTC form with the expected one, and checks that malformed
 * texts give no stamp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Schemas/Runtime/TimeStamp.h"

namespace parlor::schemas {
namespace {

TEST(TimeStampTest, ParsedStampsAreWrittenAsTheSameInstantInUtc) {
    struct Case {
        const char* text;
        const char* written;
    };
    // The offset is subtracted: 23:30 at -01:30 becomes 01:00 the next day, and 00:30 at +01:00
    // falls back into the previous year. Text without an offset counts as UTC, and trailing zeros
    // of the fraction are dropped.
    const std::vector<Case> cases{
        {"2024-03-05T07:08:09.25+00:00", "2024-03-05T07:08:09.25+00:00"},
        {"2024-03-05T07:08:09.25+02:00", "2024-03-05T05:08:09.25+00:00"},
        {"2024-03-05T23:30:00-01:30", "2024-03-06T01:00:00+00:00"},
        {"2024-01-01T00:30:00+01:00", "2023-12-31T23:30:00+00:00"},
        {"2024-03-05T07:08:09", "2024-03-05T07:08:09+00:00"},
        {"2024-03-05T07:08:09Z", "2024-03-05T07:08:09+00:00"},
        {"2024-03-05T07:08:09.1234567Z", "2024-03-05T07:08:09.1234567+00:00"},
        {"2024-03-05T07:08:09.5000000Z", "2024-03-05T07:08:09.5+00:00"},
    };
    for (const Case& c : cases) {
        const auto stamp = TimeStamp::TryParse(c.text);
        ASSERT_TRUE(stamp) << c.text;
        EXPECT_EQ(stamp->ToIsoUtc(), c.written) << c.text;
    }
    // Writing in UTC does not lose the parsed offset: +02:00 is still held as 120 minutes.
    EXPECT_EQ(TimeStamp::TryParse("2024-03-05T07:08:09+02:00")->Offset(), std::chrono::minutes{120});
}

TEST(TimeStampTest, RefusesTextThatIsNoStamp) {
    // Among these are a day February lacks, hour 24, a point with no digits after it, an offset
    // without its colon and a stray last letter.
    for (const char* text : {"", "2024-03-05", "2024-02-30T00:00:00Z", "2024-03-05 07:08:09", "2024-03-05T24:00:00",
                             "2024-03-05T07:08:09.", "2024-03-05T07:08:09+0200", "2024-03-05T07:08:09Zx"})
        EXPECT_FALSE(TimeStamp::TryParse(text)) << text;
}

}  // namespace
}  // namespace parlor::schemas
