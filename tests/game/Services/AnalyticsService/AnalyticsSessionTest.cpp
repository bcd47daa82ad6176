/*
 * Checks how the analytics service opens, checkpoints, ends and resumes sessions, and what its
 * reports and their metadata carry. The fixture puts the service over an in-memory store and
 * test-driven clocks, with a spy adapter that appends deliveries to vectors shared with the test.
 * A test fills the store as an earlier run would have left it, calls Start, moves time with
 * Advance, runs a Frame and then reads the reports and the stored keys. Store contents must be in
 * place before Start, because starting the session reads them. Later tests cover first-run
 * retention, resource changes, battery rounding and device metadata.
 */
#include "Services/AnalyticsService/AnalyticsService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include "Schemas/GeneratedCode/SharedAnalyticsMetadata.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/AnalyticsService/FirstSessionRetentionTracker.h"
#include "Services/AnalyticsService/Wrappers/IAnalyticsWrapper.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/Application.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/platform/DeviceStatus.h"
#include "support/GlobalContextFixture.h"
#include "support/UiServicesFixture.h"

namespace parlor::analyticssessiontest {

// One delivered report: its name (custom events prefixed "custom "), its body and the metadata's
// session id.
struct SessionSpyReport {
    // The spy fills sessionId for typed records and value for custom events; in its other reports
    // these stay empty.
    std::string name;
    nlohmann::json body;
    std::optional<std::string> sessionId;
    std::optional<float> value;
};

// Writes into vectors it shares with the fixture, because the adapter itself is moved into the
// service and the test keeps no handle to it. Progression events and ad impressions leave no
// trace, so a test cannot assert on them here.
class SessionSpyWrapper final : public IAnalyticsWrapper {
public:
    SessionSpyWrapper(std::shared_ptr<std::vector<SessionSpyReport>> reports, std::shared_ptr<std::vector<std::string>> metadata)
        : _reports(std::move(reports)), _metadata(std::move(metadata)) {}
    std::string GetWrapperName() const override { return "Spy"; }
    void TrackCustomEvent(const std::string& eventName, std::optional<float> value, nlohmann::json& fields) override {
        // The prefix keeps a custom event apart from a typed record in one common list, which also
        // preserves the order in which the two forms were delivered.
        _reports->push_back({"custom " + eventName, fields, std::nullopt, value});
    }
    void TrackResourceEvent(IAnalyticsService::ResourceFlow flow, const std::string&, float, const std::string&,
                            const std::string&, nlohmann::json&) override {
        // Just the direction is kept; the amount, currency and item arguments are ignored, so
        // amounts are checked on the typed record instead.
        _reports->push_back({flow == IAnalyticsService::ResourceFlow::Sink ? "resource sink" : "resource source", {}, {}, {}});
    }
    void TrackProgressionEvent(IAnalyticsService::ProgressionStatus, const std::string&, const std::string&, const std::string&,
                               std::int32_t, std::int32_t, nlohmann::json&) override {}
    void TrackEvent(const IGeneratedDataSchema& eventData, const IGeneratedDataSchema& sharedMetadata) override {
        // The cast is to a reference, so metadata of another type throws std::bad_cast instead of
        // being passed over.
        const auto& metadata = dynamic_cast<const SharedAnalyticsMetadata&>(sharedMetadata);
        _reports->push_back({eventData.GetName(), nlohmann::json::parse(eventData.ToJson()), metadata.SessionId, std::nullopt});
        // Serialized at delivery, so later changes to the metadata object cannot alter what was
        // captured. Custom and resource events add no entry, so indexes here do not match those of
        // the reports.
        _metadata->push_back(metadata.ToJson());
    }
    void TrackAdImpression(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                           double) override {}
    void Init() override {}

private:
    std::shared_ptr<std::vector<SessionSpyReport>> _reports;
    std::shared_ptr<std::vector<std::string>> _metadata;
};

// Both are well-formed GUIDs, which a stored session id must be to get its end reported. In the
// leftover cases the first belongs to the checkpoint and the second to an end that was already
// pending.
constexpr const char* SessionOldId = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* SessionOlderId = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

// The facade over an in-memory store that a test may fill as an earlier run left it.
class AnalyticsSessionTest : public ::parlor::test::GlobalContextTest {
protected:
    // Order matters: the store is registered before the service that reads it, and the clocks and
    // the adapter are in place before StartSession, so that SessionStarted has a test-controlled
    // time and somewhere to go. The closing drain delivers what the start queued, so a test sees
    // it as soon as Start returns.
    void Start(bool withAdapter = true) {
        AddService<PrefsStorageService>(prefs);
        analytics = &AddService<AnalyticsService>();
        // The lambdas read the fixture on each call, so a later Advance is seen without setting
        // the clocks again. The first gives Unix time in milliseconds, the second the seconds
        // since the start.
        analytics->SetClocks({[this] { return NowMs(); }, [this] { return _secondsSinceStart; }});
        if (withAdapter) analytics->InsertWrapper(0, std::make_unique<SessionSpyWrapper>(_reports, capturedMetadata));
        Boot();
        analytics->SetAttributionAuthorization(true);
        analytics->StartSession();
        Drain();
    }
    std::int64_t NowMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(clock->UtcNow().time_since_epoch()).count();
    }
    // Moves wall time and run time together, so that durations taken from either agree: 2500 ms
    // adds 2500 to NowMs and 2.5 to the seconds since the start. No frame runs here, so time can
    // pass as it does in the background.
    void Advance(std::chrono::milliseconds by) {
        clock->Advance(by);
        _secondsSinceStart += static_cast<double>(by.count()) / 1000.0;
    }
    // One frame: the services' updates, then the deliveries they queued.
    void Frame() {
        // Updating before draining lets an event queued by this update arrive in the same frame.
        analytics->UpdateService(0);
        Drain();
    }
    void Drain() { MainThreadHelper::Instance().Update(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& report : *_reports) names.push_back(report.name);
        return names;
    }
    void Store(const std::string& key, const std::string& value) { prefs->SetString(key, value); }
    // The fallback text tells an absent key from one stored with an empty value.
    std::string Stored(const char* key) const { return prefs->GetString(key, "<none>"); }

    // Created with the fixture rather than in Start, so that a test can fill the store first.
    std::shared_ptr<engine::MemoryPreferences> prefs = std::make_shared<engine::MemoryPreferences>();
    std::shared_ptr<std::vector<SessionSpyReport>> _reports = std::make_shared<std::vector<SessionSpyReport>>();
    // Bound to the vector the spy writes into, so clearing it empties the spy's list too. It has
    // to be declared after _reports, since members are initialized in declaration order.
    std::vector<SessionSpyReport>& reports = *_reports;
    std::shared_ptr<std::vector<std::string>> capturedMetadata = std::make_shared<std::vector<std::string>>();
    // Null until Start has run; the leftover test uses this to tell its first pass from the later
    // ones.
    AnalyticsService* analytics = nullptr;
    double _secondsSinceStart = 0.0;
};

TEST_F(AnalyticsSessionTest, AnEmptyStoreStartsOneSessionAndKeepsItsCheckpoint) {
    Start();
    ASSERT_EQ(Names(), (std::vector<std::string>{"SessionStarted"}));
    const std::string id = analytics->AnalyticsSessionId();
    EXPECT_EQ(reports[0].body.at("session_id"), id);
    EXPECT_EQ(reports[0].sessionId, id);
    EXPECT_NE(id, analytics->SessionId()) << "the run's id is another";
    EXPECT_EQ(Stored(AnalyticsService::CheckpointSessionIdKey), id);
    // Times are stored as decimal text in Unix milliseconds. At the start both are the same
    // moment, a session of length zero.
    EXPECT_EQ(Stored(AnalyticsService::CheckpointSessionStartKey), std::to_string(NowMs()));
    EXPECT_EQ(Stored(AnalyticsService::CheckpointLastSeenKey), std::to_string(NowMs()));
    EXPECT_FALSE(prefs->HasKey(AnalyticsService::PendingEndSessionIdKey));
}

TEST_F(AnalyticsSessionTest, TheCheckpointIsWrittenAtMostEveryFiveSeconds) {
    Start();
    const std::int64_t started = NowMs();
    // One millisecond short of the interval the stored time stays put; the next millisecond
    // completes 5000 and the frame writes it, so the limit is inclusive.
    Advance(std::chrono::milliseconds(4999));
    Frame();
    EXPECT_EQ(Stored(AnalyticsService::CheckpointLastSeenKey), std::to_string(started));
    Advance(std::chrono::milliseconds(1));
    Frame();
    EXPECT_EQ(Stored(AnalyticsService::CheckpointLastSeenKey), std::to_string(started + 5000));
}

// What a run that died leaves in the store, and what the next start reports for it.
struct SessionLeftoverCase {
    // The entries of reported and lengths pair up by index: the session id whose end is reported
    // and its length in seconds.
    std::string name;
    std::vector<std::pair<std::string, std::string>> stored;
    std::vector<std::string> reported;  // before the new SessionStarted
    std::vector<std::int64_t> lengths;
    bool pendingAfter;  // the checkpoint became a pending end
};

TEST_F(AnalyticsSessionTest, WhatAnEarlierRunLeftIsEndedOnceSoundOrDroppedUnreported) {
    // Keys are spelled out literally, so a change to a stored key name breaks these cases. Lengths
    // are whole seconds with the remainder dropped: 1061999 - 1000000 = 61999 ms gives 61. In the
    // second case the pending end is reported before the checkpoint: 620000 - 500000 gives 120,
    // then 1005000 - 1000000 gives 5. A checkpoint with reversed times, an id that is no GUID or
    // no start time produces no report at all.
    const std::vector<SessionLeftoverCase> cases = {
        {"killed run",
         {{"AnalyticsSession.Id", SessionOldId}, {"AnalyticsSession.StartUnixMs", "1000000"}, {"AnalyticsSession.LastSeenUnixMs", "1061999"}},
         {SessionOldId},
         {61},
         true},
        {"killed within 30 s of an inactivity end",
         {{"AnalyticsSession.PendingEndId", SessionOlderId},
          {"AnalyticsSession.PendingEndStartUnixMs", "500000"},
          {"AnalyticsSession.PendingEndLastSeenUnixMs", "620000"},
          {"AnalyticsSession.Id", SessionOldId},
          {"AnalyticsSession.StartUnixMs", "1000000"},
          {"AnalyticsSession.LastSeenUnixMs", "1005000"}},
         {SessionOlderId, SessionOldId},
         {120, 5},
         true},
        {"last seen before its start",
         {{"AnalyticsSession.Id", SessionOldId}, {"AnalyticsSession.StartUnixMs", "1000000"}, {"AnalyticsSession.LastSeenUnixMs", "999999"}},
         {},
         {},
         false},
        {"id no GUID",
         {{"AnalyticsSession.Id", "session-7"}, {"AnalyticsSession.StartUnixMs", "1000000"}, {"AnalyticsSession.LastSeenUnixMs", "1005000"}},
         {},
         {},
         false},
        {"no start",
         {{"AnalyticsSession.Id", SessionOldId}, {"AnalyticsSession.LastSeenUnixMs", "1005000"}},
         {},
         {},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        // Also wipes the checkpoint of the session started in the previous pass, which would
        // otherwise be ended as a leftover of this one.
        prefs->DeleteAll();
        for (const auto& [key, value] : c.stored) Store(key, value);
        // The service is set up once; later passes call StartSession again, which reads the store
        // anew just as the next launch would.
        if (!analytics) {
            Start();
        } else {
            analytics->StartSession();
            Drain();
        }
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < c.reported.size(); ++i) {
            expected.push_back("SessionEnded");
            // Stops the test before a report that never came is indexed.
            ASSERT_LT(i, reports.size());
            EXPECT_EQ(reports[i].body.at("session_id"), c.reported[i]);
            EXPECT_EQ(reports[i].sessionId, c.reported[i]) << "reported under its own id";
            EXPECT_EQ(reports[i].body.at("session_length_sec"), c.lengths[i]);
        }
        expected.push_back("SessionStarted");
        EXPECT_EQ(Names(), expected);
        EXPECT_EQ(Stored(AnalyticsService::CheckpointSessionIdKey), analytics->AnalyticsSessionId());
        // The new pending end is the checkpoint's session. Where an older end was already pending,
        // it has been replaced, having just been reported again.
        EXPECT_EQ(Stored(AnalyticsService::PendingEndSessionIdKey), c.pendingAfter ? std::string(SessionOldId) : "<none>");
        // No time has passed since the ends were reported, so this frame falls at 29999 ms, when
        // the pending keys must still be there, and the next one at exactly 30000 ms, when they
        // go.
        Advance(std::chrono::milliseconds(29999));
        Frame();
        EXPECT_EQ(prefs->HasKey(AnalyticsService::PendingEndSessionIdKey), c.pendingAfter);
        Advance(std::chrono::milliseconds(1));
        Frame();
        for (const char* key : {AnalyticsService::PendingEndSessionIdKey, AnalyticsService::PendingEndSessionStartKey,
                                AnalyticsService::PendingEndSessionLastSeenKey})
            EXPECT_FALSE(prefs->HasKey(key)) << key << " goes 30000 ms after the end was reported";
    }
}

TEST_F(AnalyticsSessionTest, ComingBackAfterHalfAnHourStartsANewSessionBeforeTheForegroundReport) {
    struct AwayCase {
        std::chrono::milliseconds away;
        bool restarts;
    };
    Start();
    // The two absences sit on either side of the limit: 1799900 ms is 100 ms short of half an hour
    // and keeps the session, while 1800000 ms is exactly half an hour and already replaces it.
    for (const AwayCase c : {AwayCase{std::chrono::milliseconds(1799900), false}, AwayCase{std::chrono::milliseconds(1800000), true}}) {
        SCOPED_TRACE(c.away.count());
        Advance(std::chrono::milliseconds(7000));
        Frame();
        const std::string before = analytics->AnalyticsSessionId();
        reports.clear();
        // Goes through the application's pause state instead of calling the service, so the test
        // also covers that the service follows it.
        engine::Application::SetPaused(true);
        Drain();
        Advance(c.away);  // no frames run in the background
        engine::Application::SetPaused(false);
        Drain();
        std::vector<std::string> expected{"AppFocusChanged"};
        // The restart falls between the two focus reports: the old session ends and the new one
        // starts before the return is reported, which puts the foreground report in the new
        // session.
        if (c.restarts) expected.insert(expected.end(), {"SessionEnded", "SessionStarted"});
        expected.push_back("AppFocusChanged");
        ASSERT_EQ(Names(), expected);
        EXPECT_EQ(reports.front().body.at("event_type"), "backgrounded");
        EXPECT_FALSE(reports.front().body.contains("time_away_sec"));
        EXPECT_EQ(reports.back().body.at("event_type"), "foregrounded");
        // Reported in seconds with the fraction kept: 1799900 ms becomes 1799.9.
        EXPECT_DOUBLE_EQ(reports.back().body.at("time_away_sec").get<double>(), static_cast<double>(c.away.count()) / 1000.0);
        EXPECT_EQ(analytics->AnalyticsSessionId() != before, c.restarts);
        if (c.restarts) {
            EXPECT_EQ(reports[1].body.at("session_id"), before);
            // The end carries the old id in its metadata as well, although it is sent after the
            // return, when that session is already over.
            EXPECT_EQ(reports[1].sessionId, before);
            EXPECT_EQ(Stored(AnalyticsService::PendingEndSessionIdKey), before);
            // Measured to the moment of going to the background, not to the return.
            EXPECT_EQ(Stored(AnalyticsService::PendingEndSessionLastSeenKey), std::to_string(NowMs() - c.away.count()));
            EXPECT_EQ(reports[2].body.at("session_id"), analytics->AnalyticsSessionId());
            EXPECT_EQ(reports[3].sessionId, analytics->AnalyticsSessionId());
        }
    }
}

TEST_F(AnalyticsSessionTest, AResumeWithNoKnownBackgroundMomentHasNoTimeAway) {
    Start();
    const std::string session = analytics->AnalyticsSessionId();
    reports.clear();
    // An hour is well over the half-hour limit, yet the session stays: without a preceding pause
    // there is no moment to measure the absence from.
    Advance(std::chrono::hours(1));
    analytics->OnApplicationPause(false);
    Drain();
    ASSERT_EQ(Names(), (std::vector<std::string>{"AppFocusChanged"}));
    EXPECT_EQ(reports[0].body.at("event_type"), "foregrounded");
    EXPECT_FALSE(reports[0].body.contains("time_away_sec"));
    EXPECT_EQ(analytics->AnalyticsSessionId(), session);
}

// The clock moves an hour before the pause and another before the resume, so a checkpoint written
// at any of the three calls would differ from the one noted, and the absence would be long enough
// to end a session.
TEST_F(AnalyticsSessionTest, BeforeAnyAdapterPauseResumeAndQuitDoNothing) {
    Start(false);
    const std::string checkpoint = Stored(AnalyticsService::CheckpointLastSeenKey);
    Advance(std::chrono::hours(1));
    analytics->OnApplicationPause(true);
    Advance(std::chrono::hours(1));
    analytics->OnApplicationPause(false);
    analytics->OnApplicationQuit();
    Drain();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Stored(AnalyticsService::CheckpointLastSeenKey), checkpoint) << "the quit wrote no checkpoint";
    EXPECT_FALSE(prefs->HasKey(AnalyticsService::PendingEndSessionIdKey)) << "and no session ended";
}

TEST_F(AnalyticsSessionTest, QuittingWritesTheCheckpointAndReportsTheRun) {
    Start();
    // Below the 5000 ms checkpoint interval and with no frame run, so the new last-seen time can
    // come from the quit alone. No SessionEnded is expected: the session is left for the next
    // start to end from this checkpoint.
    Advance(std::chrono::milliseconds(2500));
    reports.clear();
    engine::Application::Quitting().Emit();
    Drain();
    ASSERT_EQ(Names(), (std::vector<std::string>{"AppQuitted"}));
    EXPECT_DOUBLE_EQ(reports[0].body.at("session_duration_sec").get<double>(), 2.5);
    EXPECT_EQ(Stored(AnalyticsService::CheckpointLastSeenKey), std::to_string(NowMs())) << "the next start ends it here";
}

// The retention checkpoints of the first run, by the frames' times since the start.
TEST_F(AnalyticsSessionTest, TheFirstRunReportsItsRetentionCheckpointsOnce) {
    // Frame times count from the start of the run and durations are in seconds. The frame at 11
    // minutes is the first past both 5 and 10, so it reports both, each with the real 660 s rather
    // than 300 or 600. At 59:59 just the 30 minute checkpoint is due, with 3599 s; at 60:00
    // exactly the last one is reached, and the frame at 200 minutes finds nothing left.
    Start();
    EXPECT_TRUE(analytics->IsFirstSession());
    EXPECT_EQ(prefs->GetInt(FirstSessionRetentionTracker::FirstSessionStartedKey, 0), 1) << "saved before any checkpoint";
    EXPECT_GE(prefs->SaveCount(), 1);
    struct RetentionFrame {
        std::chrono::milliseconds at;
        std::vector<std::string> reported;
        std::int64_t duration;
    };
    const std::vector<RetentionFrame> frames = {
        {std::chrono::minutes(4) + std::chrono::seconds(59), {}, 0},
        {std::chrono::minutes(11), {"first_session_retention:5min", "first_session_retention:10min"}, 660},
        {std::chrono::minutes(59) + std::chrono::seconds(59), {"first_session_retention:30min"}, 3599},
        {std::chrono::minutes(60), {"first_session_retention:60min"}, 3600},
        {std::chrono::minutes(200), {}, 0},
    };
    std::chrono::milliseconds now{0};
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.at.count());
        reports.clear();
        // The table holds absolute times, so the clock moves by the difference: from 4:59 to 11:00
        // it advances 361 s.
        Advance(frame.at - now);
        now = frame.at;
        Frame();
        std::vector<std::string> custom;
        for (const auto& report : reports) {
            // Finding the prefix at position 0 marks a custom event, and substr(7) removes its
            // seven characters, the space included.
            if (report.name.rfind("custom ", 0) == 0) {
                custom.push_back(report.name.substr(7));
                // The custom event carries the duration as text, \"660\", while the typed record
                // below carries the number 660.
                EXPECT_EQ(report.body.at("actual_duration_sec"), std::to_string(frame.duration));
            }
            if (report.name == "SessionCheckpointReached") {
                EXPECT_EQ(report.body.at("actual_duration_sec"), frame.duration);
            }
        }
        EXPECT_EQ(custom, frame.reported);
    }
}

TEST_F(AnalyticsSessionTest, TheRetentionEventCarriesItsCheckpointAndOneEventIdForBothForms) {
    Start();
    Advance(std::chrono::minutes(30));
    // A single frame at 30 minutes passes the 5, 10 and 30 minute checkpoints together, and each
    // gives a custom event followed by its record. The last two reports are therefore the 30
    // minute pair.
    Frame();
    ASSERT_GE(reports.size(), 6u);  // SessionStarted, three pairs
    const SessionSpyReport& custom = reports[reports.size() - 2];
    EXPECT_EQ(custom.name, "custom first_session_retention:30min");
    EXPECT_EQ(custom.value, 30.0f);
    EXPECT_EQ(reports.back().name, "SessionCheckpointReached");
    EXPECT_EQ(reports.back().body.at("checkpoint_minutes"), 30);
    const auto start = std::chrono::duration_cast<std::chrono::seconds>(StartTime.time_since_epoch()).count();
    EXPECT_EQ(custom.body.at("session_start_ts"), std::to_string(start));
    // Both times are Unix seconds sent as text, and 30 minutes add 1800.
    EXPECT_EQ(custom.body.at("checkpoint_ts"), std::to_string(start + 1800));
    EXPECT_FALSE(custom.body.at("event_id").get<std::string>().empty());
}

// A store that has seen a run: the retention flag, or the one key older versions kept.
class AnalyticsSessionLaterRunTest : public AnalyticsSessionTest, public ::testing::WithParamInterface<const char*> {};

// Either key alone is enough to mark a later run. After the start the old key is gone and the
// retention flag is set, so a store that held just the old key is still recognized next time. Two
// hours pass the 60 minute checkpoint, the last one, so any retention report would have shown up.
TEST_P(AnalyticsSessionLaterRunTest, IsNoFirstRunAndReportsNoRetention) {
    prefs->SetString(GetParam(), "1");
    Start();
    EXPECT_FALSE(analytics->IsFirstSession());
    EXPECT_FALSE(prefs->HasKey(AnalyticsService::SessionIdKey)) << "the old key is dropped";
    EXPECT_TRUE(prefs->HasKey(FirstSessionRetentionTracker::FirstSessionStartedKey));
    Advance(std::chrono::hours(2));
    Frame();
    EXPECT_EQ(Names(), (std::vector<std::string>{"SessionStarted"}));
}

INSTANTIATE_TEST_SUITE_P(StoredKeys, AnalyticsSessionLaterRunTest,
                         ::testing::Values(FirstSessionRetentionTracker::FirstSessionStartedKey, AnalyticsService::SessionIdKey));

// A change of nothing gains nothing: it goes out as spent, on the resource channel and as its
// record.
TEST_F(AnalyticsSessionTest, NothingGainedCountsAsSpent) {
    Start();
    reports.clear();
    ResourceData none;
    // Zero is the edge between the two directions: a gain needs an amount above it.
    none.Amount = 0;
    analytics->ResourceChange(none, 10, ResourceChanged::Source::Cheat, std::nullopt);
    Drain();
    EXPECT_EQ(Names(), (std::vector<std::string>{"resource sink", "ResourceChanged"}));
    EXPECT_EQ(reports.back().body.at("flow"), "spent");
    EXPECT_EQ(reports.back().body.at("amount"), 0);
}

TEST_F(AnalyticsSessionTest, ATakenResourceIsReportedSpentWithItsSourceInBothForms) {
    Start();
    reports.clear();
    ResourceData taken(ResourceConfigConstants::Coins, -150);
    analytics->ResourceChange(taken, 400, ResourceChanged::Source::BoosterPurchase, std::nullopt);
    Drain();
    EXPECT_EQ(Names(), (std::vector<std::string>{"resource sink", "ResourceChanged"}));
    const nlohmann::json& record = reports.back().body;
    EXPECT_EQ(record.at("flow"), "spent");
    // The sign goes into the flow and the amount is sent as a magnitude: -150 becomes 150 spent.
    EXPECT_EQ(record.at("amount"), 150);
    EXPECT_EQ(record.at("source"), "booster_purchase");
    EXPECT_EQ(record.at("resource_id"), "49b19bdaf362b4cbd880f352a4c98d7d");
}

TEST(AnalyticsMetadataBatteryTest, IsWholePercentWithHalvesToEven) {
    // The eighths are exact in binary, so these are true halves: 0.125 gives 12.5 and rounds down
    // to the even 12, 0.375 gives 37.5 and rounds up to the even 38. Negative levels give -1 and
    // are not scaled: -0.5 becomes -1, not -50.
    const std::vector<std::pair<float, std::int64_t>> cases = {{0.125f, 12}, {0.375f, 38}, {1.0f, 100}, {0.0f, 0}, {-1.0f, -1}, {-0.5f, -1}};
    for (const auto& [level, percent] : cases) EXPECT_EQ(AnalyticsService::BatteryPercent(level), percent) << level;
}

// The device's answers the metadata carries, set for the test and reset after it.
class AnalyticsMetadataDeviceTest : public AnalyticsSessionTest {
protected:
    // Set before the test body calls Start, so that the metadata of the very first record already
    // sees these answers.
    void SetUp() override {
        engine::DeviceStatus::SetBatteryLevel(0.375f);
        engine::DeviceStatus::SetBattery(engine::BatteryState::Charging);
        engine::DeviceStatus::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::DeviceStatus::SetOrientation(engine::ScreenOrientation::Portrait);
        // Five bytes over 300 units of 1048576, so the expected 300 shows the remainder being
        // dropped.
        engine::DeviceStatus::SetProcessMemoryBytes(std::int64_t{300} * 1048576 + 5);
    }
    // The device answers are static and would otherwise carry over into tests that run later.
    void TearDown() override { engine::DeviceStatus::Reset(); }
};

TEST_F(AnalyticsMetadataDeviceTest, ABootRecordCarriesTheDeviceAndNoMetaGame) {
    // Registered and set to Boot before Start, because SessionStarted, the one record examined
    // here, takes its metadata during the start.
    auto& states = AddService<::parlor::test::FixedGameStateService>();
    states.state = GameStateType::Boot;
    Start();
    ASSERT_EQ(reports.size(), 1u);
    const nlohmann::json metadata = nlohmann::json::parse(capturedMetadata->back());
    EXPECT_EQ(metadata.at("game_state"), "Boot");
    EXPECT_EQ(metadata.at("coins_balance"), 0);
    EXPECT_EQ(metadata.at("lives_count"), 0);
    // An absent key and an explicit null both count as no value.
    EXPECT_TRUE(!metadata.contains("infinite_lives_ttl") || metadata.at("infinite_lives_ttl").is_null());
    // The battery level of 0.375 set above, as a whole percent with its half rounded to even.
    EXPECT_EQ(metadata.at("battery_level"), 38);
    EXPECT_EQ(metadata.at("battery_status"), "Charging");
    EXPECT_EQ(metadata.at("network_type"), "ReachableViaLocalAreaNetwork");
    EXPECT_EQ(metadata.at("screen_orientation"), "Portrait");
    EXPECT_EQ(metadata.at("memory_used_mb"), 300);
    EXPECT_EQ(metadata.at("session_id"), analytics->AnalyticsSessionId());
    EXPECT_FALSE(metadata.at("app_version").get<std::string>().empty());
}

}  // namespace parlor::analyticssessiontest
