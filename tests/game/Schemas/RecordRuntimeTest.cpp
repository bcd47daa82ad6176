/*
 * Pins down the length, number and enumeration checks behind the generated records by comparing
 * whole error texts, so a change in wording fails here as surely as a change in limits. Some tests
 * call the check functions directly; the others drive records through ToJson, FromJson and
 * GetStringDictionary, where the same checks run. Failures are turned into strings by one helper,
 * which lets a passing and a refused value be asserted in the same way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Schemas/GeneratedCode/AppFocusChanged.h"
#include "Schemas/GeneratedCode/AppQuitted.h"
#include "Schemas/GeneratedCode/SharedAnalyticsMetadata.h"
#include "Schemas/Runtime/RecordChecks.h"
#include "Schemas/Runtime/RecordError.h"

namespace parlor {
namespace {

// Turns the outcome into text: the message of a RecordError, or the marker "(no error)" when the
// action returns. Only RecordError is caught, so an exception of another type escapes and fails
// the test instead of passing for a refusal.
std::string ErrorOf(const auto& action) {
    try {
        action();
    } catch (const schemas::RecordError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(RecordRuntimeTest, LengthsCountUtf16Units) {
    const std::string sixtyFour(64, 'a');
    // Both bounds are inclusive: 64 units pass against a maximum of 64, and one more unit is
    // refused.
    EXPECT_EQ(ErrorOf([&] { schemas::CheckLength("k", sixtyFour, 1, 64); }), "(no error)");
    EXPECT_EQ(ErrorOf([&] { schemas::CheckLength("k", sixtyFour + "a", 1, 64); }),
              "Validation failed for field 'k': value '" + sixtyFour + "a' has length 65 but must be >= 1 and <= 64");
    // U+1F600 is one character but two UTF-16 units; U+00E9 is one unit.
    EXPECT_EQ(schemas::Utf16Length("\xF0\x9F\x98\x80"), 2u);
    EXPECT_EQ(schemas::Utf16Length("\xC3\xA9"), 1u);
    // 63 letters and one emoji are 64 characters but 63 + 2 = 65 units, so a count by character
    // would wrongly let this through.
    EXPECT_EQ(ErrorOf([&] { schemas::CheckLength("k", std::string(63, 'a') + "\xF0\x9F\x98\x80", 1, 64); }),
              "Validation failed for field 'k': value '" + std::string(63, 'a') +
                  "\xF0\x9F\x98\x80' has length 65 but must be >= 1 and <= 64");
    // A bound given as nullopt is not checked, and its half of the message disappears along with
    // the "and".
    EXPECT_EQ(ErrorOf([] { schemas::CheckLength("k", "", 1, std::nullopt); }),
              "Validation failed for field 'k': value '' has length 0 but must be >= 1");
    EXPECT_EQ(ErrorOf([] { schemas::CheckLength("k", "abc", std::nullopt, 2); }),
              "Validation failed for field 'k': value 'abc' has length 3 but must be <= 2");
}

TEST(RecordRuntimeTest, NumbersKeepAPointAndRefuseNonFiniteValuesEvenWithoutACheck) {
    EXPECT_EQ(AppQuitted(12.0, 3, 1).ToJson(),
              R"({"levels_completed_count":1,"levels_played_count":3,"schema_version":1,"session_duration_sec":12.0})");
    // The closing brace is part of the searched text, so 0.1 must be written with no further
    // digits; the duration is the last key.
    EXPECT_EQ(AppQuitted(0.1, 0, 0).ToJson().find("\"session_duration_sec\":0.1}") != std::string::npos, true);
    // NaN compares false with everything, so it fails the ">= 0" test and gets the range message,
    // not the one about finite numbers.
    EXPECT_EQ(ErrorOf([] { (void)AppQuitted(std::nan(""), 0, 0).ToJson(); }),
              "Validation failed for field 'session_duration_sec': value NaN must be >= 0");
    EXPECT_EQ(ErrorOf([] { (void)AppQuitted(-0.5, 0, 0).ToJson(); }),
              "Validation failed for field 'session_duration_sec': value -0.5 must be >= 0");
    // Infinity passes ">= 0" by comparison but is no number a reader can take.
    EXPECT_NE(ErrorOf([] { (void)AppQuitted(std::numeric_limits<double>::infinity(), 0, 0).ToJson(); }),
              "(no error)");
    // Called directly because a record's ">= 0" check would refuse negative infinity first, with
    // its own message.
    EXPECT_EQ(ErrorOf([] { schemas::CheckFinite("ratio", -std::numeric_limits<double>::infinity()); }),
              "Validation failed for field 'ratio': value -Infinity must be a finite number");
}

TEST(RecordRuntimeTest, NullIsWrittenUncheckedAtAnAlwaysKeyAndLeftOutAtAnOmittedOne) {
    SharedAnalyticsMetadata metadata;
    metadata.AttemptNumber = std::nullopt;  // always, >= 1
    metadata.BatteryLevel = std::nullopt;   // omitted when null
    const std::string json = metadata.ToJson();
    // Null skips the ">= 1" check for this key but the key itself stays in the output.
    EXPECT_NE(json.find(R"("attempt_number":null)"), std::string::npos);
    EXPECT_EQ(json.find("battery_level"), std::string::npos);
}

TEST(RecordRuntimeTest, EnumerationsFailWithTheNumberOnWriteAndTheTextOnRead) {
    // The constructor takes a number outside the enumeration without complaint; the refusal comes
    // only when the record is written. Having no name for 7, the message quotes the number.
    const AppFocusChanged outside(std::nullopt, 1.0, static_cast<AppFocusChanged::EventType>(7));
    EXPECT_EQ(ErrorOf([&] { (void)outside.ToJson(); }),
              "Validation failed for field 'event_type': value '7' is not a valid enum (expected one of: "
              "backgrounded, foregrounded)");
    // Matching is case-sensitive: the capitalised text is refused although it differs from an
    // accepted one by a single letter.
    EXPECT_EQ(ErrorOf([] { (void)AppFocusChanged::FromJson(R"({"event_type":"Foregrounded"})"); }),
              "Validation failed for field 'event_type': value 'Foregrounded' is not a valid enum (expected one of: "
              "backgrounded, foregrounded)");
    EXPECT_EQ(AppFocusChanged::FromJson(R"({"event_type":"foregrounded"})").EventTypeValue,
              AppFocusChanged::EventType::Foregrounded);
    EXPECT_EQ(schemas::SingleMemberEnumError("Category", true).what(), std::string("Cannot unmarshal type Category"));
    EXPECT_EQ(schemas::SingleMemberEnumError("Category", false).what(), std::string("Cannot marshal type Category"));
}

TEST(RecordRuntimeTest, ReadingFillsMissingKeysAndChecksTheSchemaVersion) {
    // An unknown key is skipped even when it holds an array, and keys that are absent take
    // defaults: the record's own version and a duration of 0.0.
    const AppQuitted missing = AppQuitted::FromJson(R"({"levels_played_count":2,"unknown":[1]})");
    EXPECT_EQ(missing.SchemaVersion, AppQuitted::Version);
    EXPECT_EQ(missing.LevelsPlayedCount, 2);
    EXPECT_EQ(missing.SessionDurationSec, 0.0);
    // The default version applies only to an absent key; one that is present is checked, and 0 is
    // below the minimum of 1.
    EXPECT_EQ(ErrorOf([] { (void)AppQuitted::FromJson(R"({"schema_version":0})"); }),
              "Validation failed for field 'schema_version': value 0 must be >= 1");
    // Well-formed JSON of the wrong shape must give a RecordError, while text that is no JSON is
    // only required to throw some std::exception.
    EXPECT_THROW((void)AppQuitted::FromJson("[1,2]"), schemas::RecordError);
    EXPECT_THROW((void)AppQuitted::FromJson("{not json"), std::exception);
    EXPECT_THROW((void)AppQuitted::FromJson(R"({"levels_played_count":"2"})"), schemas::RecordError);
    // An explicit null is not treated as a missing key here: it is refused, where leaving the key
    // out would give a default.
    EXPECT_THROW((void)AppQuitted::FromJson(R"({"levels_played_count":null})"), schemas::RecordError);
}

TEST(RecordRuntimeTest, ARecordRoundTripsThroughItsJson) {
    const AppFocusChanged back(4.25, 100.5, AppFocusChanged::EventType::Foregrounded);
    const AppFocusChanged read = AppFocusChanged::FromJson(back.ToJson());
    EXPECT_EQ(read.ToJson(), back.ToJson());
    // Exact comparison is sound because 4.25 has an exact binary form.
    EXPECT_EQ(read.TimeAwaySec, 4.25);
}

TEST(RecordRuntimeTest, FlatteningKeepsKeyOrderAndTextForms) {
    const auto fields = AppQuitted(3.0, 2, 1).GetStringDictionary();
    ASSERT_EQ(fields.size(), 4u);
    auto it = fields.begin();
    EXPECT_EQ(it->first, "levels_completed_count");
    EXPECT_EQ((++it)->first, "levels_played_count");
    // Flattened text drops the point that JSON keeps: 3.0 becomes "3" here, while ToJson writes
    // 12.0 as "12.0".
    EXPECT_EQ(fields.at("session_duration_sec"), "3");
    EXPECT_EQ(AppQuitted(2.5, 0, 0).GetStringDictionary().at("session_duration_sec"), "2.5");
    // Flattening runs the range check too, so a bad value cannot leave by this path unchecked.
    EXPECT_EQ(ErrorOf([] { (void)AppQuitted(-1.0, 0, 0).GetStringDictionary(); }),
              "Validation failed for field 'session_duration_sec': value -1 must be >= 0");
}

}  // namespace
}  // namespace parlor
