/*
 * Covers the record forms that need more than plain keys: sub-records, free JSON, lists, time
 * stamps, enumerations and goal states, along with their error messages. Sample supplies a valid
 * TestEvent, and the rows that RunCases compares change one part of it, so a message can be traced
 * to that change. Span cuts one piece out of a long JSON text, and ScopedTimeZone holds a time
 * zone for the length of a test. The last test feeds a set of mostly malformed texts to each
 * listed record type and counts the successful reads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Schemas/GeneratedCode/AllRecords.h"
#include "Schemas/GeneratedCode/DailyGoalsSchema.h"
#include "Schemas/GeneratedCode/LevelEnded.h"
#include "Schemas/GeneratedCode/RedDotShown.h"
#include "Schemas/GeneratedCode/SharedAnalyticsMetadata.h"
#include "Schemas/GeneratedCode/TestEvent.h"
#include "Schemas/GeneratedCode/UserDeviceDetected.h"
#include "RecordWrite.h"

namespace parlor {
namespace {

using test::WriteOrError;

// The text from `from` up to and including the first `to` after it.
std::string Span(const std::string& json, const std::string& from, const std::string& to) {
    // A missing start yields a readable marker, so the comparison fails and shows which key was
    // sought.
    const auto start = json.find(from);
    if (start == std::string::npos)
        return "(no " + from + ")";
    // The search starts after `from`, so an end mark inside `from` itself cannot match.
    const auto end = json.find(to, start + from.size());
    // In {"a":1,"b":2}, from "a" to the comma, start is 1 and end is 6, so 6 + 1 - 1 = 6
    // characters are taken: "a":1, with its comma. With no end mark, the rest of the text is
    // returned.
    return json.substr(start, end == std::string::npos ? std::string::npos : end + to.size() - start);
}

// The text must be a valid time stamp, because the result is dereferenced without a test.
schemas::TimeStamp Stamp(const char* text) { return *schemas::TimeStamp::TryParse(text); }

// Every value here passes its checks, and start_time is left unset. The +02:00 offset makes the
// UTC conversion visible: 09:08:09.25 is written as 07:08:09.25. The three dimensions are passed
// as width, length and height.
TestEvent Sample() {
    return TestEvent(true, std::vector<std::string>{"a", "b"}, Stamp("2024-03-05T09:08:09.25+02:00"), std::nullopt,
                     3.0, R"({"x": [1, null]})", TestEvent::Dimensions(2.0, 1.5, 1.0), "abcd", "EUR",
                     TestEvent::Color::Green, "10");
}

// The device's time zone for one test: flattening writes time stamps in local time.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied into a string before setenv runs, since setenv may invalidate
        // the pointer that getenv returned.
        if (const char* old = std::getenv("TZ"))
            _old = old;
        setenv("TZ", zone, 1);
        // The C library takes up the changed TZ through tzset; setting the variable alone is not
        // enough for all its time functions.
        tzset();
    }
    // Puts the zone back even when the test leaves early. A variable that did not exist is
    // removed, not set to empty, since the two can mean different zones.
    ~ScopedTimeZone() {
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty means that TZ was not set before.
    std::optional<std::string> _old;
};

struct Case {
    const char* name;
    std::function<std::string()> write;
    std::string expected;
};

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(WriteOrError(c.write), c.expected) << c.name;
}

TEST(RecordFamilyGoldenTest, FormsNoOtherRecordHas) {
    RunCases({
        {"sub-record, free JSON, list and UTC time stamp", [] { return Sample().ToJson(); },
         R"({"amount":"10","color":"green","currency":"EUR","currency2":"abcd",)"
         R"("dimensions":{"height":1.0,"length":1.5,"width":2.0},"nullTest":{"x":[1,null]},"productId":3.0,)"
         R"("start_time_required":"2024-03-05T07:08:09.25+00:00","tags":["a","b"],"test":true})"},
        {"a whole second has no point", [] {
             auto e = Sample();
             // This sets the optional start_time, not start_time_required, and the trailing Z
             // comes out as +00:00.
             e.StartTime = Stamp("2024-03-05T07:08:09Z");
             return Span(e.ToJson(), "\"start_time\"", ",");
         }, R"("start_time":"2024-03-05T07:08:09+00:00",)"},
        {"NaN at an unchecked number", [] {
             auto e = Sample();
             // Length has no range check, yet NaN is refused because JSON has no number for it.
             e.DimensionsValue->Length = std::nan("");
             return e.ToJson();
         }, "Validation failed for field 'length': value NaN must be a finite number"},
        {"a sub-record's check names its path", [] {
             auto e = Sample();
             // The minimum is 1, and the message puts the parent's key in front, as
             // dimensions.height.
             e.DimensionsValue->Height = 0.5;
             return e.ToJson();
         }, "Validation failed for field 'dimensions.height': value 0.5 must be >= 1"},
        {"length exactly 3", [] {
             auto e = Sample();
             // Minimum and maximum are both 3, so four characters are one too many.
             e.Currency = "EURO";
             return e.ToJson();
         }, "Validation failed for field 'currency': value 'EURO' has length 4 but must be >= 3 and <= 3"},
        {"reads back to the same text", [] { return TestEvent::FromJson(Sample().ToJson()).ToJson(); },
         Sample().ToJson()},
        {"the text NaN is no number", [] {
             std::string text = Sample().ToJson();
             // The first "1.5" in the text is the length in dimensions; it becomes the quoted text
             // "NaN" to show that the reader does not convert it to a number.
             text.replace(text.find("1.5"), 3, "\"NaN\"");
             const std::string read = WriteOrError([&] { return TestEvent::FromJson(text).ToJson(); });
             // Text that starts with '{' is a written record. Anything else counts as refused,
             // which leaves the wording of the error open.
             return read.rfind('{', 0) == 0 ? read : std::string("refused");
         }, "refused"},
    });
}

TEST(RecordFamilyGoldenTest, FlatteningKeepsATimeStampsUtcTextWhateverTheDevicesZone) {
    // POSIX zones count hours west of UTC as positive, so -1 lies to the east. Local time would
    // read 08:08:09.25, which makes a wrong conversion show against the expected 07:08:09.25.
    const ScopedTimeZone zone("UTC-1");  // one hour east of UTC
    const auto fields = Sample().GetStringDictionary();
    EXPECT_EQ(fields.at("start_time_required"), "2024-03-05T07:08:09.25+00:00");
    EXPECT_EQ(fields.at("dimensions"), R"({"height":1.0,"length":1.5,"width":2.0})");
    // Flattening drops the fraction of a whole number: JSON has 3.0 where this has "3".
    EXPECT_EQ(fields.at("productId"), "3");
    EXPECT_EQ(fields.at("amount"), "10");
    EXPECT_EQ(fields.count("start_time"), 0u);
}

TEST(RecordFamilyGoldenTest, MetadataAndLevelRecords) {
    RunCases({
        {"the extended column sort is column_sort", [] {
             SharedAnalyticsMetadata m;
             m.Gameplay = MiniGameType::ColumnSortExt;
             // The closing quote belongs to the search text, so the key gameplay_level cannot
             // match in its place.
             return Span(m.ToJson(), "\"gameplay\"", ",");
         }, R"("gameplay":"column_sort",)"},
        {"a level end", [] {
             // The counts 4, 12 and 9 all differ, so swapped arguments would show. The unset
             // attempt number is written as null and keeps its key.
             return LevelEnded(Stamp("2024-03-05T07:00:00Z"), 4, LevelEnded::Outcome::Failed, 12, 9,
                               MiniGameType::ColumnSortExt, "no_moves_left", Stamp("2024-03-05T07:01:30.5Z"), 90.5,
                               std::nullopt)
                 .ToJson();
         }, R"({"attempt_number":null,"duration_seconds":90.5,"end_time":"2024-03-05T07:01:30.5+00:00",)"
            R"("failure_reason":"no_moves_left","gameplay":"column_sort","item_click_count":9,"move_count":12,)"
            R"("outcome":"failed","schema_version":4,"screen_click_count":4,"start_time":"2024-03-05T07:00:00+00:00"})"},
        {"a negative duration", [] {
             LevelEnded e;
             e.DurationSeconds = -1.0;
             return e.ToJson();
         }, "Validation failed for field 'duration_seconds': value -1 must be >= 0"},
    });
}

TEST(RecordFamilyGoldenTest, EnumerationMessages) {
    RunCases({
        {"os names in character-code order", [] {
             // Capitals come before small letters in character codes, so Windows (W is 87) is
             // listed before iOS (i is 105).
             UserDeviceDetected d;
             d.OsNameValue = static_cast<UserDeviceDetected::OsName>(9);
             return d.ToJson();
         }, "Validation failed for field 'os_name': value '9' is not a valid enum (expected one of: Android, "
            "Unknown, Windows, iOS, macOS)"},
        {"a single-member enumeration on read",
         [] { return RedDotShown::FromJson(R"({"category":"mastery"})").ToJson(); }, "Cannot unmarshal type Category"},
        {"a single-member enumeration on write", [] {
             // With a single member, the message names the type and gives neither the field nor
             // the value.
             RedDotShown r;
             r.CategoryValue = static_cast<RedDotShown::Category>(3);
             return r.ToJson();
         }, "Cannot marshal type Category"},
    });
}

TEST(RecordFamilyGoldenTest, DailyGoalsAndLiveEventPayload) {
    using Ended = DailyGoalsEventEnded;
    // Thirty-two digits in mixed case without hyphens are accepted; the expected JSON holds the
    // hyphenated lower-case form.
    const Guid id = *Guid::TryParse("0123456789ABCDEF0123456789abcdef");
    // Builds three goals that differ in their targets. A third target of 0 breaks the minimum at
    // index 2, while 1 gives a valid record for the other rows.
    const auto goals = [&](std::int64_t thirdTarget) {
        std::vector<Ended::GoalState> states;
        for (std::int64_t target : {std::int64_t{3}, std::int64_t{2}, thirdTarget})
            states.emplace_back(target, Ended::State::Incomplete, 0, id, Ended::Bucket::Depth);
        return Ended(3, 3, states, Stamp("2024-03-05T07:08:09Z"), id, 0, false);
    };
    RunCases({
        {"a goal state's path", [&] { return goals(0).ToJson(); },
         "Validation failed for field 'goal_states[2].target_count': value 0 must be >= 1"},
        {"goal states written in order", [&] {
             // The first "}," closes the first goal. Its target is 3, ahead of 2 and 1, so the
             // list keeps its order and is not sorted by target.
             return Span(goals(1).ToJson(), "\"goal_states\"", "},");
         }, R"("goal_states":[{"bucket":"Depth","goal_config_id":"01234567-89ab-cdef-0123-456789abcdef","progress":0,)"
            R"("state":"Incomplete","target_count":3},)"},
        {"a read goal state keeps its path", [&] {
             std::string json = goals(1).ToJson();
             // Searching from the end finds the third goal, hence index 2 in the message. The 12
             // characters replaced are ten letters and two quotes.
             json.replace(json.rfind("\"Incomplete\""), 12, "\"incomplete\"");
             return Ended::FromJson(json).ToJson();
         }, "Validation failed for field 'goal_states[2].state': value 'incomplete' is not a valid enum (expected "
            "one of: Complete, Incomplete)"},
        {"a payload keeps its text", [] {
             // Unlike a Guid field, config_uuid keeps its capitals and gains no hyphens. The
             // unknown $type key is dropped, and the absent version is written as 1.
             return DailyGoalsSchema::FromJson(R"({"$type":"x","config_uuid":"ABCDEF0123456789ABCDEF0123456789"})")
                 .ToJson();
         }, R"({"config_uuid":"ABCDEF0123456789ABCDEF0123456789","schema_version":1})"},
        {"a payload at version 0", [] { return DailyGoalsSchema::FromJson(R"({"schema_version":0})").ToJson(); },
         "Validation failed for field 'schema_version': value 0 must be >= 1"},
    });
}

// What the fuzz target feeds at length, in a few shapes every reader meets: each record is read or
// refused with an error, and one that was read writes or fails its checks cleanly.
template <typename Record>
int ReadEach(const std::vector<std::string>& texts) {
    // Counts the texts that were read. Each text has its own try block, so one refusal does not
    // end the loop.
    int read = 0;
    for (const std::string& text : texts) {
        try {
            const Record record = Record::FromJson(text);
            // Counted before the write, so a record that reads but then fails its checks still
            // counts.
            ++read;
            (void)WriteOrError([&] { return record.ToJson(); });
        } catch (const std::exception&) {
        }
    }
    return read;
}

TEST(RecordFamilyGoldenTest, EveryRecordReadsOutsideTextOrRefusesIt) {
    // The texts range from empty and cut-off input to wrong types, nulls inside lists and a date
    // that does not exist, 30 February.
    const std::vector<std::string> texts{
        "", "null", "[]", "{", "{}", R"({"schema_version":"1"})",
        R"({"goal_states":[{"target_count":null}],"configs":{},"dimensions":[],"tags":[1],"screen_x":["NaN",1]})",
        R"({"start_time":"2024-02-30T00:00:00Z","event_id":"xyz","gameplay":7,"satori_experiments":[null]})"};
    // Summed over record types and texts, so one type can add up to eight.
    int read = 0;
// The record list applies this macro to each type it names, so a type added there is tested here
// without further change.
#define PARLOR_READ_EACH(Record) read += ReadEach<Record>(texts);
    PARLOR_ANALYTICS_RECORDS(PARLOR_READ_EACH)
#undef PARLOR_READ_EACH
    EXPECT_GE(read, 57);  // "{}" reads as every record
}

}  // namespace
}  // namespace parlor
