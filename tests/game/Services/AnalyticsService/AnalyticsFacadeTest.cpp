/*
 * Boots the analytics facade with two spy adapters, A and B, and checks what reaches them. A
 * report made on the service waits in its queue until the next Tick, which hands it to the
 * adapters in list order, and SetAttributionAuthorization has to come first because that call runs
 * their Init. Both spies write into one shared log, so its lines show the order between adapters
 * as well as between reports. Several tests clear that log after authorization to drop the init
 * lines, then compare the whole log with an expected list. Failures are looked for on the console
 * or in the crash reporter.
 */
#include "Services/AnalyticsService/AnalyticsService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Modules/Main/BootGameState.h"
#include "Schemas/GeneratedCode/SharedAnalyticsMetadata.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/AnalyticsService/Wrappers/IAnalyticsWrapper.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "support/GlobalContextFixture.h"
#include "support/UiServicesFixture.h"

namespace parlor::analyticsfacadetest {

// What one adapter received, one line per call, in a log the adapters of a test share.
struct FacadeSpyReceived {
    // A line is the adapter's name, the channel and one detail, such as "A custom screen_open".
    // One vector for both spies is what makes the order between them testable.
    std::vector<std::string> calls;
    // Filled after the call is noted, so a spy that throws leaves a line in calls but no fields
    // here.
    std::vector<nlohmann::json> customFields;
    // With two working spies each typed record adds two neighbouring entries, A's and then B's:
    // the record with index k sits at 2k and 2k+1.
    std::vector<SharedAnalyticsMetadata> metadata;
};

// An adapter that writes down what it is given and can fail on demand. One flag makes the tracking
// calls throw, the other makes Init throw, so a test can break the start and the delivery
// separately.
class FacadeSpyWrapper final : public IAnalyticsWrapper {
public:
    // The log is shared: the adapters live as long as the service, which may outlast the test's fields.
    FacadeSpyWrapper(std::string name, std::shared_ptr<FacadeSpyReceived> received, bool throws = false, bool initThrows = false)
        : _name(std::move(name)), _received(std::move(received)), _throws(throws), _initThrows(initThrows) {}

    std::string GetWrapperName() const override { return _name; }
    void TrackCustomEvent(const std::string& eventName, std::optional<float>, nlohmann::json& fields) override {
        // Noted before the fields are stored: if Note throws, the push below is skipped.
        Note("custom " + eventName);
        _received->customFields.push_back(fields);
    }
    void TrackResourceEvent(IAnalyticsService::ResourceFlow, const std::string& currency, float, const std::string&,
                            const std::string&, nlohmann::json&) override {
        Note("resource " + currency);
    }
    void TrackProgressionEvent(IAnalyticsService::ProgressionStatus, const std::string& progression01, const std::string&,
                               const std::string&, std::int32_t, std::int32_t, nlohmann::json&) override {
        Note("progression " + progression01);
    }
    void TrackEvent(const IGeneratedDataSchema& eventData, const IGeneratedDataSchema& sharedMetadata) override {
        Note("typed " + eventData.GetName());
        // The cast to a reference throws std::bad_cast if the facade passes another metadata type,
        // so a wrong type can't go unnoticed. The copy keeps the values for checks made after the
        // call has returned.
        _received->metadata.push_back(dynamic_cast<const SharedAnalyticsMetadata&>(sharedMetadata));
    }
    void TrackAdImpression(const std::string& adPlatform, const std::string&, const std::string&, const std::string&,
                           const std::string&, double) override {
        Note("ad " + adPlatform);
    }
    void Init() override {
        // Written straight to the log and not through Note, so a spy made to fail on tracking
        // still starts normally. The line comes before the throw, which lets a test see that a
        // failing Init was attempted.
        _received->calls.push_back(_name + " init");
        if (_initThrows) throw std::runtime_error("no SDK");
    }

private:
    // Records first and throws second, so the log shows the call even when the adapter fails on
    // it.
    void Note(const std::string& call) {
        _received->calls.push_back(_name + " " + call);
        if (_throws) throw std::runtime_error("provider down");
    }

    std::string _name;
    std::shared_ptr<FacadeSpyReceived> _received;
    bool _throws;
    bool _initThrows;
};

// The smallest typed record the tests can send: a fixed name to find in the log and a fixed JSON
// text. Its metadata comes from the facade, not from the record.
class FacadeSampleRecord final : public IGeneratedDataSchema {
public:
    std::string ToJson() const override { return R"({"schema_version":1})"; }
    std::string GetName() const override { return "FacadeSample"; }
};

// The facade booted with the crash reporter and a game state, its adapters spies.
class AnalyticsFacadeTest : public ::parlor::test::GlobalContextTest {
protected:
    // Adds the services, then the adapters, then boots. The adapters have to go in before
    // authorization, after which InsertWrapper throws. Both use position 100, far beyond the list,
    // and the tests rely on A still coming before B. The fixture's pointers are set here, so a
    // test calls this before it touches them.
    void BootWith(std::vector<std::unique_ptr<IAnalyticsWrapper>> wrappers) {
        crashlytics = &AddService<CrashlyticsService>();
        gameStates = &AddService<::parlor::test::FixedGameStateService>();
        analytics = &AddService<AnalyticsService>();
        for (auto& wrapper : wrappers) analytics->InsertWrapper(100, std::move(wrapper));
        Boot();
    }
    // Both flags apply to A, the first in the list. B stays healthy, so its lines show whether a
    // failure in A stops the adapters after it.
    std::vector<std::unique_ptr<IAnalyticsWrapper>> Spies(bool firstThrows = false, bool firstInitThrows = false) {
        std::vector<std::unique_ptr<IAnalyticsWrapper>> spies;
        spies.push_back(std::make_unique<FacadeSpyWrapper>("A", _log, firstThrows, firstInitThrows));
        spies.push_back(std::make_unique<FacadeSpyWrapper>("B", _log));
        return spies;
    }
    // Picks the crash reports with one title, so that a count such as "exactly one" isn't
    // disturbed by reports of another kind. It reads through crashlytics and therefore needs
    // BootWith first.
    std::vector<std::string> Reports(const std::string& title) const {
        std::vector<std::string> texts;
        for (const auto& report : crashlytics->Reports())
            if (report.Title == title) texts.push_back(report.Text);
        return texts;
    }

    // Must stay above the reference below: members are initialised in the order of their
    // declaration, and the reference binds to what this pointer holds.
    std::shared_ptr<FacadeSpyReceived> _log = std::make_shared<FacadeSpyReceived>();
    FacadeSpyReceived& received = *_log;
    // These pointers are null until BootWith sets them, and they don't own the services.
    CrashlyticsService* crashlytics = nullptr;
    ::parlor::test::FixedGameStateService* gameStates = nullptr;
    AnalyticsService* analytics = nullptr;
};

// Each channel with the call that uses it, the spy's note and the error line a throwing adapter gets.
struct FacadeChannelCase {
    std::string name;
    // Takes the service as a parameter, so the table can be built without a fixture and run
    // against any booted facade.
    std::function<void(AnalyticsService&)> report;
    // Without the adapter's name; the tests put "A " or "B " in front.
    std::string note;
    // Names A because the test that reads it makes that spy throw. It ends with the spy's own
    // exception text, "provider down".
    std::string errorLine;
};

// One row for each of the five tracking calls, so a test can run the same check over all of them.
// The note has to match what the spy writes: for a resource that is the currency, "consumable",
// and not the item "coins". A new channel needs a row here and a noting method in the spy.
std::vector<FacadeChannelCase> FacadeChannels() {
    return {
        {"custom", [](AnalyticsService& a) { a.TrackCustomEvent("screen_open", 0.0f, {{"screen_id", "Shop"}}); },
         "custom screen_open", "[Analytics] Error tracking custom event with A: provider down"},
        {"typed", [](AnalyticsService& a) { a.TrackEvent(FacadeSampleRecord()); }, "typed FacadeSample",
         "[Analytics] Error tracking event with A: FacadeSample : provider down"},
        {"progression",
         [](AnalyticsService& a) { a.TrackProgressionEvent(IAnalyticsService::ProgressionStatus::Start, "LiquidSort", "", "", 0, {}); },
         "progression LiquidSort", "[Analytics] Error tracking progression event with A: provider down"},
        {"resource",
         [](AnalyticsService& a) { a.TrackResourceEvent(IAnalyticsService::ResourceFlow::Sink, "consumable", 5, "resource", "coins", {}); },
         "resource consumable", "[Analytics] Error tracking resource event with A: provider down"},
        {"ad", [](AnalyticsService& a) { a.TrackAdImpression("max", "network", "rewarded", "unit", "USD", 0.01); }, "ad max",
         "[Analytics] Error tracking ad impression with A: provider down"},
    };
}

TEST_F(AnalyticsFacadeTest, AdaptersReceiveEveryChannelInListOrderAtTheNextDrainAndOnlyOnceAuthorized) {
    BootWith(Spies());
    const auto channels = FacadeChannels();
    // Reported while no adapter has been authorized. The exact lists below hold no trace of these
    // five reports, so they aren't kept for a later delivery.
    for (const auto& channel : channels) channel.report(*analytics);
    Tick();
    EXPECT_TRUE(received.calls.empty()) << "no adapter before SetAttributionAuthorization";

    analytics->SetAttributionAuthorization(true);
    // Init has run by the time the authorization call returns, in list order and without a Tick.
    EXPECT_EQ(received.calls, (std::vector<std::string>{"A init", "B init"}));
    received.calls.clear();
    for (const auto& channel : channels) channel.report(*analytics);
    EXPECT_TRUE(received.calls.empty()) << "nothing at the call";
    Tick();
    std::vector<std::string> expected;
    // The order is report by report, and within a report adapter by adapter: "A custom
    // screen_open", "B custom screen_open", "A typed FacadeSample" and so on, ten lines in all.
    for (const auto& channel : channels) {
        expected.push_back("A " + channel.note);
        expected.push_back("B " + channel.note);
    }
    EXPECT_EQ(received.calls, expected);
}

TEST_F(AnalyticsFacadeTest, AThrowingAdapterIsLoggedOnEachChannelAndTheNextStillReceives) {
    BootWith(Spies(true));
    analytics->SetAttributionAuthorization(true);
    for (const auto& channel : FacadeChannels()) {
        SCOPED_TRACE(channel.name);
        // Cleared on each pass so the comparison covers one channel. The first pass also removes
        // the two init lines.
        received.calls.clear();
        channel.report(*analytics);
        Tick();
        EXPECT_EQ(received.calls, (std::vector<std::string>{"A " + channel.note, "B " + channel.note}));
        // The wording differs between the channels, so a line left on the console by an earlier
        // pass can't satisfy a later one.
        EXPECT_TRUE(console.Contains(channel.errorLine));
    }
}

TEST_F(AnalyticsFacadeTest, AFailingInitIsReportedAndCostsThatAdapterOnly) {
    BootWith(Spies(false, true));
    // Still true although A's Init throws: one adapter's failure doesn't turn into a failed
    // authorization.
    EXPECT_TRUE(analytics->SetAttributionAuthorization(true));
    EXPECT_EQ(received.calls, (std::vector<std::string>{"A init", "B init"}));
    const auto reports = Reports(AnalyticsService::WrapperInitFailedTitle);
    ASSERT_EQ(reports.size(), 1u);
    // The report text has to carry both the adapter's name and the exception's message, as the
    // title alone doesn't tell which provider failed.
    EXPECT_NE(reports[0].find("Init failed for A"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("no SDK"), std::string::npos) << reports[0];

    received.calls.clear();
    analytics->TrackCustomEvent("after", std::nullopt, {});
    Tick();
    EXPECT_EQ(received.calls, (std::vector<std::string>{"B custom after"})) << "A's provider never started";
    // Position 0 would be in range, so the refusal comes from the state of the list and not from
    // the index.
    EXPECT_THROW(analytics->InsertWrapper(0, std::make_unique<FacadeSpyWrapper>("C", _log)), std::logic_error)
        << "the list is fixed once authorized";
}

TEST_F(AnalyticsFacadeTest, TwinsShareTheEventIdOthersGetTheirOwnAndTheSessionIdIsOneGuidPerRun) {
    BootWith(Spies());
    analytics->SetAttributionAuthorization(true);
    // Two ids are compared in this test: the run's id, which must stay the same, and the analytics
    // session's id, which StartSession replaces.
    const std::string run = analytics->SessionId();
    analytics->StartSession();
    const std::string first = analytics->AnalyticsSessionId();
    // One call gives two reports, the custom app_launch_started and the typed AppLaunchStarted.
    // They are the twins that must share an event id.
    analytics->TrackAppLaunchStarted();
    analytics->TrackEvent(FacadeSampleRecord());
    analytics->StartSession();  // a new analytics session, as after a long pause
    const std::string second = analytics->AnalyticsSessionId();
    analytics->TrackEvent(FacadeSampleRecord());
    Tick();

    std::vector<std::string> aCalls;
    // rfind with position 0 tests for a prefix, so this keeps A's lines and drops B's.
    for (const auto& call : received.calls)
        if (call.rfind("A ", 0) == 0) aCalls.push_back(call);
    EXPECT_EQ(aCalls, (std::vector<std::string>{"A init", "A typed SessionStarted", "A custom app_launch_started",
                                                "A typed AppLaunchStarted", "A typed FacadeSample", "A typed SessionStarted",
                                                "A typed FacadeSample"}))
        << "the custom twin goes first";
    // The pairs are SessionStarted at 0 and 1, AppLaunchStarted at 2 and 3, FacadeSample at 4 and
    // 5, the second SessionStarted at 6 and 7, and the last FacadeSample at 8 and 9. The indexes
    // below rely on this layout.
    ASSERT_EQ(received.metadata.size(), 10u);  // two adapters, five records
    const std::string twinId = received.customFields.at(0).at("event_id");
    EXPECT_EQ(received.metadata[2].EventId->ToString('D'), twinId);
    EXPECT_EQ(received.metadata[3].EventId, received.metadata[2].EventId) << "every adapter sees the same metadata";
    EXPECT_NE(received.metadata[4].EventId, received.metadata[2].EventId);
    EXPECT_NE(received.metadata[8].EventId, received.metadata[4].EventId);

    // Parsing and printing the id again gives the same text, which shows that it is a GUID already
    // in the 'D' form.
    EXPECT_EQ(Guid::Parse(run).ToString('D'), run);
    EXPECT_EQ(analytics->SessionId(), run) << "a new analytics session keeps the run's id";
    EXPECT_NE(first, second);
    EXPECT_NE(first, run);
    // The records carry the analytics session they were reported in.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(received.metadata[i].SessionId, first) << i;
    // Starts at 6, the second SessionStarted: that record already carries the new session's id,
    // not the one it replaces.
    for (std::size_t i = 6; i < 10; ++i) EXPECT_EQ(received.metadata[i].SessionId, second) << i;
}

TEST_F(AnalyticsFacadeTest, TheLevelEditorDropsTypedRecordsOnly) {
    BootWith(Spies());
    analytics->SetAttributionAuthorization(true);
    received.calls.clear();
    // A static flag, so it outlives the test unless it is set back.
    BootGameState::IsUsingLevelEditor = true;
    analytics->TrackEvent(FacadeSampleRecord());
    analytics->TrackCustomEvent("editor_custom", std::nullopt, {});
    analytics->TrackProgressionEvent(IAnalyticsService::ProgressionStatus::Start, "TileSort", "", "", 0, {});
    // Set back before the Tick. The typed record is missing from the log all the same, so it is
    // dropped when it is reported and not when the queue drains.
    BootGameState::IsUsingLevelEditor = false;
    Tick();
    EXPECT_EQ(received.calls, (std::vector<std::string>{"A custom editor_custom", "B custom editor_custom",
                                                        "A progression TileSort", "B progression TileSort"}));
}

TEST_F(AnalyticsFacadeTest, MetadataIsTakenWhenTheRecordIsReportedAndAFailureToTakeItIsReportedNotThrown) {
    BootWith(Spies());
    analytics->SetAttributionAuthorization(true);
    gameStates->state = GameStateType::Game_LiquidSort;
    analytics->TrackEvent(FacadeSampleRecord());
    gameStates->state = GameStateType::Main;  // the state is left before the queue drains
    Tick();
    // One record seen by two spies. Both copies were made during the Tick, after the state had
    // moved on to Main, yet they hold the earlier state.
    ASSERT_EQ(received.metadata.size(), 2u);
    EXPECT_EQ(received.metadata[0].GameState, "Game_LiquidSort");

    received.calls.clear();
    gameStates->unreadable = true;
    EXPECT_NO_THROW(analytics->TrackEvent(FacadeSampleRecord()));
    // Readable again before the queue drains, so the missing record can be put down to the moment
    // of the report. The custom event that follows shows that the queue still works.
    gameStates->unreadable = false;
    analytics->TrackCustomEvent("next", std::nullopt, {});
    EXPECT_NO_THROW(Tick());
    EXPECT_EQ(received.calls, (std::vector<std::string>{"A custom next", "B custom next"})) << "the record without metadata is dropped";
    const auto reports = Reports(AnalyticsService::MetadataFailedTitle);
    ASSERT_EQ(reports.size(), 1u);
    // The text names the record that was lost as well as the cause, so a report can be traced to
    // its event.
    EXPECT_NE(reports[0].find("FacadeSample"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("the game state is unreadable"), std::string::npos) << reports[0];
}

}  // namespace parlor::analyticsfacadetest
