#include "Services/AnalyticsService/Wrappers/SatoriAnalyticsWrapper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/AnalyticsService/Wrappers/AdjustAnalyticsWrapper.h"
#include "Services/AnalyticsService/Wrappers/GameAnalyticsWrapper.h"
#include "Services/AnalyticsService/Wrappers/LoggerAnalyticsWrapper.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/GameAnalyticsService/GameAnalyticsService.h"
#include "Services/Satori/SatoriEvent.h"
#include "Utilities/LocalSdkBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/storage/SqliteQueue.h"
#include "support/FixedJsonRecord.h"
#include "support/SatoriServiceFixture.h"

namespace parlor::analyticsprovideradapterstest {

using AdapterTestRecord = ::parlor::test::FixedJsonRecord;

// Holds a number among its texts on purpose: the live-ops event carries flat text metadata, so
// session_number 3 has to arrive as "3".
const AdapterTestRecord AdapterTestMetadata{"SharedAnalyticsMetadata", R"({"app_version":"1.2.0","event_id":"e-1","session_number":3})"};

// Drives the live-ops adapter directly, without the facade in front of it, so a failure can be put
// down to the adapter.
class AnalyticsProviderAdaptersTest : public ::parlor::test::SatoriServiceTestBase {
protected:
    // The adapter started on a connected live-ops service.
    SatoriAnalyticsWrapper& ConnectedWrapper() {
        // The connection comes first, then the adapter's start. The crash reporter is fetched here
        // too, as the tests read it through the pointer.
        Connect();
        crash = &Service<CrashlyticsService>();
        wrapper.Init();
        return wrapper;
    }
    std::vector<SatoriEvent> Received() {
        // A second of game time lets the queued events reach the back end before they are read.
        TickSeconds(1);
        return Backend().ReceivedEvents();
    }
    std::vector<std::string> ReportTitles() const {
        std::vector<std::string> titles;
        for (const auto& report : crash->Reports()) titles.push_back(report.Title);
        return titles;
    }

    // Null until ConnectedWrapper or the test itself sets it; ReportTitles needs it set.
    CrashlyticsService* crash = nullptr;
    SatoriAnalyticsWrapper wrapper;
};

TEST_F(AnalyticsProviderAdaptersTest, ATypedRecordBecomesOneLiveOpsEventWithItsJsonTheDeviceTimeAndTheFlatMetadata) {
    ConnectedWrapper();
    // The clock is read on both sides of the call, so the event's time can be checked without
    // knowing it exactly.
    const auto before = std::chrono::system_clock::now();
    wrapper.TrackEvent(AdapterTestRecord("LevelStarted", R"({"level_number":4,"schema_version":2})"), AdapterTestMetadata);
    const auto after = std::chrono::system_clock::now();
    const auto received = Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Name, "LevelStarted");
    EXPECT_EQ(received[0].Value, R"({"level_number":4,"schema_version":2})");
    EXPECT_EQ(received[0].Metadata,
              (std::map<std::string, std::string>{{"app_version", "1.2.0"}, {"event_id", "e-1"}, {"session_number", "3"}}));
    // The device's clock, not the game clock the fixture sets.
    EXPECT_GE(received[0].Timestamp, before - std::chrono::seconds(1));
    // The second of slack on each side allows for a timestamp stored with less precision than the
    // clock has.
    EXPECT_LE(received[0].Timestamp, after + std::chrono::seconds(1));
    EXPECT_TRUE(crash->Reports().empty());
}

TEST_F(AnalyticsProviderAdaptersTest, ARecordOrMetadataThatFailsIsReportedOnceAndNotQueued) {
    struct Case {
        const char* name;
        std::string recordJson;
        std::string metadataJson;
        const char* title;
        std::string text;
    };
    // One case breaks the record and the other the metadata. Each has its own title, so the two
    // failures stay apart in the crash reporter.
    const std::vector<Case> cases = {
        {"record", "", AdapterTestMetadata.ToJson(), SatoriAnalyticsWrapper::EventValidationFailedTitle,
         "Tracking event (LevelStarted) does not follow schema: level_number out of range"},
        {"metadata", R"({"level_number":4})", "", SatoriAnalyticsWrapper::MetadataValidationFailedTitle,
         "Metadata does not follow schema: level_number out of range"},
    };
    ConnectedWrapper();
    // Reports pile up over the cases, as the service isn't restarted. The count must be 1 after
    // the first case and 2 after the second.
    std::size_t reports = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wrapper.TrackEvent(AdapterTestRecord("LevelStarted", c.recordJson), AdapterTestRecord("SharedAnalyticsMetadata", c.metadataJson));
        EXPECT_TRUE(Received().empty());
        const auto all = crash->Reports();
        ASSERT_EQ(all.size(), ++reports);
        EXPECT_EQ(all.back().Title, c.title);
        // Compares the beginning of the text, so further details may follow it.
        EXPECT_EQ(all.back().Text.rfind(c.text, 0), 0u) << all.back().Text;
    }
}

TEST_F(AnalyticsProviderAdaptersTest, AFailingRecordStillReachesTheAdaptersAfterTheLiveOpsOne) {
    Connect();
    crash = &Service<CrashlyticsService>();
    auto& analytics = Service<AnalyticsService>();
    auto logger = std::make_unique<LoggerAnalyticsWrapper>();
    // The order matters: the live-ops adapter meets the failing record first, and the logger at
    // position 2 shows that the record travels on.
    analytics.InsertWrapper(0, std::make_unique<SatoriAnalyticsWrapper>());
    analytics.InsertWrapper(1, std::make_unique<AdjustAnalyticsWrapper>());
    analytics.InsertWrapper(2, std::move(logger));
    // Begins before the authorization and the reports, so that the logger's line falls within the
    // capture.
    engine::ConsoleCapture console;
    analytics.SetAttributionAuthorization(true);
    analytics.TrackEvent(AdapterTestRecord("LevelStarted", ""));
    analytics.TrackEvent(AdapterTestRecord("LevelEnded", R"({"schema_version":1})"));
    Tick(2);
    // Exactly one report: the live-ops adapter handles the failure itself, so no exception reaches
    // the facade to be reported a second time.
    EXPECT_EQ(ReportTitles(), std::vector<std::string>{SatoriAnalyticsWrapper::EventValidationFailedTitle})
        << "the live-ops adapter reports the record, the facade has nothing to report";
    // The logger, after it in the list, saw the failing record too.
    int loggerLines = 0;
    // Each comparison is a bool and adds 0 or 1, so the sum is the number of lines that begin with
    // this text.
    for (const auto& line : console.Lines())
        loggerLines += line.text.rfind(std::string(LoggerAnalyticsWrapper::Tag) + "Tracking event (LevelStarted) does not follow schema: ", 0) == 0;
    EXPECT_EQ(loggerLines, 1);
    const auto received = Received();
    ASSERT_EQ(received.size(), 1u);
    // The good record sent after the failing one is the one event that arrives, so the failure
    // doesn't block the queue.
    EXPECT_EQ(received[0].Name, "LevelEnded");
    EXPECT_FALSE(received[0].Metadata.at("event_id").empty()) << "the facade's metadata, flattened";
}

TEST_F(AnalyticsProviderAdaptersTest, TheLoggerWritesOneErrorLinePerFailureAndNothingForAGoodRecord) {
    struct Case {
        const char* name;
        std::string recordJson;
        std::string metadataJson;
        std::string line;  // empty: nothing written
    };
    const std::vector<Case> cases = {
        {"good", R"({"a":1})", AdapterTestMetadata.ToJson(), ""},
        {"record", "", AdapterTestMetadata.ToJson(), "[Analytics:Logger] Tracking event (Rec) does not follow schema: level_number out of range\n"},
        {"metadata", R"({"a":1})", "", "[Analytics:Logger] Metadata does not follow schema: level_number out of range\n"},
    };
    LoggerAnalyticsWrapper logger;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the count of lines below covers one call.
        engine::ConsoleCapture console;
        logger.TrackEvent(AdapterTestRecord("Rec", c.recordJson), AdapterTestRecord("Meta", c.metadataJson));
        if (c.line.empty()) {
            EXPECT_TRUE(console.Lines().empty());
            continue;
        }
        ASSERT_EQ(console.Lines().size(), 1u);
        // The expected text ends with a line break, so the message must close its first line
        // exactly there, whatever comes after it.
        EXPECT_EQ(console.Lines()[0].text.rfind(c.line, 0), 0u) << console.Lines()[0].text;
        EXPECT_EQ(console.Lines()[0].type, engine::LogType::Error);
    }
    EXPECT_EQ(LoggerAnalyticsWrapper::FormatMetadata({{"a", "1"}, {"b", "x"}}), "{\n  a : 1,\n  b : x\n}");
    // Texts are written without quotes. The keys come in alphabetical order, which is how
    // nlohmann's default object keeps them.
    EXPECT_EQ(LoggerAnalyticsWrapper::FormatFields(nlohmann::json{{"level", 3}, {"name", "a"}}), "level=3, name=a");
    EXPECT_EQ(LoggerAnalyticsWrapper::FormatFields(nlohmann::json::object()), "");
}

class AnalyticsProviderAdaptersGameAnalyticsTest : public ::parlor::test::MetaSaveTest {
protected:
    // Added in the constructor because a service has to be there before the test calls Boot.
    AnalyticsProviderAdaptersGameAnalyticsTest() { AddService<GameAnalyticsService>(); }
    GameAnalyticsSdk& Sdk() { return Service<GameAnalyticsService>().Sdk(); }
    // Returns the events of one kind, but drains the outbox first and so changes what a later look
    // at the outbox finds. Rows of other kinds aren't parsed.
    std::vector<nlohmann::json> Received(const std::string& kind) {
        Service<GameAnalyticsService>().Drain();
        std::vector<nlohmann::json> events;
        for (const auto& row : Service<GameAnalyticsService>().Received())
            if (row.Name == kind) events.push_back(nlohmann::json::parse(row.Value));
        return events;
    }
    GameAnalyticsWrapper wrapper;
};

TEST_F(AnalyticsProviderAdaptersGameAnalyticsTest, TheUserIdIsMadeOnceAnEmptyOneReplacedAndGivenToTheSdkBeforeItStarts) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        bool kept;
    };
    // The order counts: the first case starts the SDK, and the later ones show that a started SDK
    // doesn't take another id.
    const std::vector<Case> cases = {{"missing", std::nullopt, false}, {"empty", "", false}, {"stored", "ga-7", true}};
    Boot();
    auto& storage = Service<IStorageService>();
    std::string firstId;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored)
            storage.Set<std::string>(GameAnalyticsWrapper::GA_PlayerID, *c.stored);
        else
            storage.DeleteKey(GameAnalyticsWrapper::GA_PlayerID);
        // A new adapter for each case, so the id has to come from the storage and not from an
        // earlier start.
        GameAnalyticsWrapper fresh;
        fresh.Init();
        const std::string id = storage.Get<std::string>(GameAnalyticsWrapper::GA_PlayerID, "");
        if (c.kept)
            EXPECT_EQ(id, *c.stored);
        else
            EXPECT_EQ(id.size(), 36u) << id;
        EXPECT_TRUE(Sdk().IsInitialized());
        if (firstId.empty()) {
            firstId = id;
            EXPECT_EQ(Sdk().CustomId(), id) << "the id reached the SDK before it started";
        }
    }
    // Storage has held two other ids since then, the last being "ga-7", yet the SDK and
    // InternalUserId still give the id of the first start.
    EXPECT_EQ(Sdk().CustomId(), firstId) << "a started SDK keeps its id";
    EXPECT_EQ(GameAnalyticsWrapper::InternalUserId(), firstId);
    // Another start over a stored id makes no new one.
    wrapper.Init();
    EXPECT_EQ(storage.Get<std::string>(GameAnalyticsWrapper::GA_PlayerID, ""), "ga-7");
}

TEST_F(AnalyticsProviderAdaptersGameAnalyticsTest, ReportsBecomeDesignResourceAndProgressionEventsWithoutTheLives) {
    Boot();
    wrapper.Init();
    // Keep the digit 4 out of these fields and of the progression's level and score: the check for
    // the lives below searches the whole text for it.
    nlohmann::json fields = {{"level", 3}};
    wrapper.TrackCustomEvent("menu_opened", 2.5f, fields);
    wrapper.TrackResourceEvent(IAnalyticsService::ResourceFlow::Sink, "coins", 40, "booster", "undo", fields);
    wrapper.TrackResourceEvent(IAnalyticsService::ResourceFlow::Source, "coins", 10, "reward", "win", fields);
    // Pairs each status with the word expected in the event. The loop at the end walks this same
    // list, so the events must also arrive in this order.
    const std::vector<std::pair<IAnalyticsService::ProgressionStatus, const char*>> statuses = {
        {IAnalyticsService::ProgressionStatus::Fail, "fail"},
        {IAnalyticsService::ProgressionStatus::Complete, "complete"},
        {IAnalyticsService::ProgressionStatus::Start, "start"},
    };
    // The 120 is the score and the 4 after it the lives, which must not appear in the event.
    for (const auto& [status, name] : statuses) wrapper.TrackProgressionEvent(status, "LiquidSort", "7", "", 120, 4, fields);
    wrapper.TrackEvent(AdapterTestRecord("LevelStarted", "{}"), AdapterTestMetadata);

    const auto design = Received(GameAnalyticsSdk::DesignKind);
    ASSERT_EQ(design.size(), 1u);
    EXPECT_EQ(design[0], (nlohmann::json{{"event_id", "menu_opened"}, {"value", 2.5}, {"fields", fields}}));
    const auto resources = Received(GameAnalyticsSdk::ResourceKind);
    ASSERT_EQ(resources.size(), 2u);
    EXPECT_EQ(resources[0].at("flow"), "sink");
    EXPECT_EQ(resources[0].at("item_id"), "undo");
    EXPECT_EQ(resources[1].at("flow"), "source");
    const auto progressions = Received(GameAnalyticsSdk::ProgressionKind);
    ASSERT_EQ(progressions.size(), statuses.size());
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        EXPECT_EQ(progressions[i].at("status"), statuses[i].second);
        EXPECT_EQ(progressions[i].at("score"), 120);
        // Searches the event's full text, so the lives are noticed under whatever key they might
        // be written.
        EXPECT_EQ(progressions[i].dump().find('4'), std::string::npos) << "no lives: " << progressions[i].dump();
    }
    // One design event, two resource events and three progression events make six; a typed record
    // that got through would make it seven.
    EXPECT_EQ(Service<GameAnalyticsService>().Received().size(), 6u) << "the typed record is not the SDK's";
    EXPECT_EQ(Sdk().Outbox().Count(), 0u) << "the back end drained the outbox";
}

TEST_F(AnalyticsProviderAdaptersGameAnalyticsTest, TheBackEndTakesTheOutboxOnItsTimerAndGoingToTheBackgroundNotEveryFrame) {
    Boot();
    wrapper.Init();
    nlohmann::json fields = nlohmann::json::object();
    wrapper.TrackCustomEvent("first", 0.0f, fields);
    // Two frames are far less than the drain interval, so the event must still be in the outbox.
    Tick(2);
    EXPECT_EQ(Sdk().Outbox().Count(), 1u) << "a frame writes nothing to the back end";
    // The interval in frames at 60 a second, and one more so that the timer has surely passed it.
    Tick(static_cast<int>(LocalSdkBackend::DrainIntervalSec * 60) + 1);
    EXPECT_EQ(Sdk().Outbox().Count(), 0u);
    ASSERT_EQ(Service<GameAnalyticsService>().Received().size(), 1u);
    wrapper.TrackCustomEvent("second", 0.0f, fields);
    engine::Application::SetPaused(true);
    // No Tick lies between the pause and this check, so the drain happens within the pause itself
    // and doesn't wait for a frame.
    EXPECT_EQ(Sdk().Outbox().Count(), 0u) << "going to the background drains";
    engine::Application::SetPaused(false);
    wrapper.TrackCustomEvent("third", 0.0f, fields);
    engine::Application::Quitting().Emit();
    EXPECT_EQ(Sdk().Outbox().Count(), 0u) << "so does the quit";
    // One event for each way of draining, the timer, the pause and the quit, and none of them sent
    // twice.
    EXPECT_EQ(Service<GameAnalyticsService>().Received().size(), 3u);
}

TEST_F(AnalyticsProviderAdaptersGameAnalyticsTest, AFullOutboxDropsItsOldestEventsAndCountsThem) {
    Boot();
    wrapper.Init();
    nlohmann::json fields = nlohmann::json::object();
    // No Tick within the loop, so the timer can't drain the outbox and the limit is really
    // reached.
    for (std::size_t n = 0; n < GameAnalyticsSdk::OutboxCapacity + 3; ++n) wrapper.TrackCustomEvent("e" + std::to_string(n), 0.0f, fields);
    EXPECT_EQ(Sdk().Outbox().Count(), GameAnalyticsSdk::OutboxCapacity);
    EXPECT_EQ(Sdk().Outbox().Counter(engine::SqliteQueue::EvictedCounter), 3);
    // The events are numbered from e0. Three too many push out e0, e1 and e2, so the oldest one
    // left is e3.
    EXPECT_EQ(nlohmann::json::parse(Sdk().Outbox().Peek(1).at(0).Value).at("event_id"), "e3");
}

}  // namespace parlor::analyticsprovideradapterstest
