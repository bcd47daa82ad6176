/*
 * Checks the conversion between a cached event and the row of texts it is stored as. Encode must
 * give fixed texts and Decode must return an equal event, while a row whose metadata or stamp
 * can't be read gives no event at all. ToEvent and FromEvent are checked as a second round trip,
 * to the client's event type and back.
 */
#include "Services/Satori/SatoriEventRow.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace parlor::satorieventrowtest {

TEST(SatoriEventRowTest, AnEventStoresAsTextsAndReadsBackAsItself) {
    using namespace std::chrono;
    // 123456700 ns is 1234567 steps of 100 ns, so the seven decimals of the stamp hold it exactly.
    // A finer remainder, say 50 ns, would not fit and the round trip could not give an equal
    // event. The non-ASCII key and value make the round trip cover UTF-8 text as well.
    const CachedSatoriEvent withMetadata{"level_end", "{\"won\":true}", std::map<std::string, std::string>{{"event_id", "abc"}, {"é", "ü"}},
                                         sys_days{year{2026} / 1 / 2} + hours{3} + nanoseconds{123456700}};
    const engine::QueuedRow row = SatoriEventRow::Encode(withMetadata);
    EXPECT_EQ(row.Stamp, "2026-01-02T03:00:00.1234567Z");
    EXPECT_EQ(row.Value, "{\"won\":true}");
    EXPECT_EQ(SatoriEventRow::Decode(row), withMetadata);

    const CachedSatoriEvent bare{"x", "", std::nullopt, sys_days{year{1999} / 12 / 31}};
    // Absent metadata is stored as the JSON word null, which Decode turns back into nullopt.
    EXPECT_EQ(SatoriEventRow::Encode(bare).Metadata, "null");
    EXPECT_EQ(SatoriEventRow::Encode(bare).Stamp, "1999-12-31T00:00:00.0000000Z");
    EXPECT_EQ(SatoriEventRow::Decode(SatoriEventRow::Encode(bare)), bare);
    // The client's event carries the same fields, no metadata as an empty map.
    EXPECT_EQ(SatoriEventRow::ToEvent(bare).Metadata.size(), 0u);
    // Done with metadata present: in the client's event an absent map has already become an empty
    // one.
    EXPECT_EQ(SatoriEventRow::FromEvent(SatoriEventRow::ToEvent(withMetadata)), withMetadata);
}

TEST(SatoriEventRowTest, ARowThatIsNoEventIsRefused) {
    struct Case {
        const char* metadata;
        const char* stamp;
    };
    // The first four rows have a good stamp, so the metadata alone must get them refused: cut-off
    // JSON, a value that isn't text, an array, a bare string. The others have valid metadata and
    // fail on the stamp.
    for (const Case& c : std::vector<Case>{{"{\"a\":", "2026-01-01T00:00:00Z"},
                                           {"{\"a\":1}", "2026-01-01T00:00:00Z"},
                                           {"[\"a\"]", "2026-01-01T00:00:00Z"},
                                           {"\"text\"", "2026-01-01T00:00:00Z"},
                                           {"null", "yesterday"},
                                           {"null", ""},
                                           // Beyond what the clock holds.
                                           {"null", "9999-01-01T00:00:00Z"},
                                           {"null", "1600-01-01T00:00:00Z"}}) {
        SCOPED_TRACE(std::string(c.metadata) + " " + c.stamp);
        EXPECT_FALSE(SatoriEventRow::Decode(engine::QueuedRow{1, "n", "v", c.metadata, c.stamp}));
    }
    // An offset is read as the moment it names.
    const auto shifted = SatoriEventRow::Decode(engine::QueuedRow{1, "n", "v", "{}", "2026-01-01T02:00:00+02:00"});
    ASSERT_TRUE(shifted);
    // 02:00 at +02:00 is 00:00 UTC, and Encode writes UTC.
    EXPECT_EQ(SatoriEventRow::Encode(*shifted).Stamp, "2026-01-01T00:00:00.0000000Z");
}

}  // namespace parlor::satorieventrowtest
