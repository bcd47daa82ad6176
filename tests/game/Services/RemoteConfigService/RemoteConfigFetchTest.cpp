/*
 * Drives a start-up's remote configuration fetch from the local back end through to the loaded
 * SatoriConfig and the stored copy. A test arranges the back end's flags and faults, calls Start
 * to boot and connect, lets Race run the fetch against a time-out, then applies what was saved.
 * The refresh margin tells which flags won: 600 comes from the back end, 120 from an earlier run's
 * copy, 300 from the config with no override. Reports are read back from the analytics journal and
 * the crash service.
 */
#include "Services/RemoteConfigService/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/Satori/SatoriConfig.h"
#include "engine/async/CancellationToken.h"
#include "support/SatoriServiceFixture.h"
#include "support/AnalyticsJournal.h"
#include "support/RecordingAnalyticsWrapper.h"

namespace parlor::remoteconfigfetchtest {

using nlohmann::json;
using Op = LiveOpsOperation;
using Kind = LiveOpsFault::Kind;

// An override of the live-ops settings' refresh margin, as a "ConfigOverride" flag.
RemoteConfigFlag RemoteConfigFetchRefreshFlag(int seconds, std::optional<RemoteConfigChangeReason> reason = std::nullopt) {
    // The flag's value is itself JSON text, an array with one element naming the config by "$id",
    // so readers of the flag have to parse it a second time.
    return {"satori", json::array({{{"$id", ::parlor::test::MetaSaveTest::SatoriConfigId}, {"SessionAutoRefreshSecs", seconds}}}).dump(),
            {"ConfigOverride"}, std::move(reason)};
}

// The copy an earlier run stored, in the form the game wrote before the flag list had a type name.
const std::string RemoteConfigFetchEarlierCopy =
    json{{"flags", json::array({json(RemoteConfigFetchRefreshFlag(120))})}}.dump();

// The remote configuration over the live-ops facade and its local back end, with the save
// fixture's configs (the start config's SatoriConfig is the one overridden) and analytics journal.
class RemoteConfigFetchTest : public ::parlor::test::SatoriServiceTestBase {
protected:
    RemoteConfigFetchTest() { remote = &AddService<RemoteConfigService>(); }

    // The earlier copy goes into the preferences before Boot, as an earlier run would have left
    // it, and the recording wrapper is in place before Connect. Faults planned for Authenticate
    // have to be set before this call, since it is the one that connects.
    void Start(bool earlierCopy) {
        if (earlierCopy) prefs->SetString(RemoteConfigService::StorageKey, RemoteConfigFetchEarlierCopy);
        Boot();
        Service<AnalyticsService>().InsertWrapper(0, std::make_unique<::parlor::test::RecordingAnalyticsWrapper>(journal));
        Service<AnalyticsService>().SetAttributionAuthorization(true);
        satori->Connect();
    }
    // The boot's race: the fetch against a 3-second token; the fetch's result once either ends.
    bool Race() {
        // The loop allows 240 frames, four seconds at 60 frames a second, so the 3-second token
        // fires before the frames run out and a fetch that heeds it completes either way.
        timeout.CancelAfter(3.0);
        fetch = remote->FetchAndSaveConfigs(timeout.Token());
        for (int frame = 0; frame < 4 * 60 && !fetch.IsCompleted(); ++frame) Tick();
        EXPECT_TRUE(fetch.IsCompleted());
        // The result is read only from a completed task; a fetch still pending counts as false
        // after the expectation above has failed.
        return fetch.IsCompleted() && fetch.Result();
    }
    int RefreshMargin() { return configService->GetConfig<SatoriConfig>(Guid::Parse(SatoriConfigId))->SessionAutoRefreshSecs; }
    // The refresh margin of the stored copy's first flag; none when nothing is stored.
    std::optional<int> StoredMargin() {
        // Reads both stored forms: the current one keeps the list under "ApiFlagList", the older
        // one has "flags" at the top level. The flag's "value" is a string, hence the inner parse
        // before its first element can be indexed.
        if (!prefs->HasKey(RemoteConfigService::StorageKey)) return std::nullopt;
        const json stored = json::parse(prefs->GetString(RemoteConfigService::StorageKey, ""));
        const json& list = stored.contains("ApiFlagList") ? stored["ApiFlagList"] : stored;
        return json::parse(list["flags"][0]["value"].get<std::string>())[0]["SessionAutoRefreshSecs"].get<int>();
    }
    // Each call advances the game by one frame, so the tests that count time include it.
    std::vector<json> Records(const std::string& name) {
        Tick();  // the reports reach the journal through the main-thread queue
        std::vector<json> records;
        for (const json& event : ::parlor::test::JournalEvents(*journal, name)) records.push_back(event["record"]);
        return records;
    }
    std::vector<std::string> FailureReasons() {
        std::vector<std::string> reasons;
        for (const json& record : Records("RemoteConfigFailed")) reasons.push_back(record["error_message"]);
        return reasons;
    }
    std::vector<std::string> CrashReports(const std::string& title) {
        std::vector<std::string> texts;
        for (const auto& report : Service<CrashlyticsService>().Reports())
            if (report.Title == title) texts.push_back(report.Text);
        return texts;
    }
    // Matches the whole breadcrumb text, not a part of it.
    bool Breadcrumb(const std::string& text) {
        const auto crumbs = Service<CrashlyticsService>().Breadcrumbs();
        return std::find(crumbs.begin(), crumbs.end(), text) != crumbs.end();
    }

    // What the reports would leave in the providers' queues.
    std::shared_ptr<::parlor::test::RecordingAnalyticsWrapper::Lines> journal = std::make_shared<::parlor::test::RecordingAnalyticsWrapper::Lines>();
    // Set from AddService in the constructor, before Start boots the context, so the service takes
    // part in the boot.
    RemoteConfigService* remote = nullptr;
    // The source and the task are members, so both outlast Race; in the late-answer test the
    // request is still under way when Race returns.
    engine::CancellationTokenSource timeout;
    engine::Task<bool> fetch;
};

// One start-up and its expected outcome. An applied margin of 300 stands for "no override reached
// the config", and the test derives two more expectations from it: the applied state and the
// empty-storage breadcrumb.
struct RemoteConfigFetchCase {
    const char* name;
    // Runs after the test has set a single 600-second flag, so it may leave that flag, replace it
    // or plan faults on top.
    std::function<void(LocalLiveOpsBackend&)> arrange;
    bool earlierCopy;
    std::vector<std::string> reasons;  // the failure reports' messages, each a prefix
    // When null, the test makes no check on crash reports.
    const char* crashTitle;            // the crash report, if any
    int applied;                       // the refresh margin after the pass
    std::optional<int> stored;         // the stored copy's margin afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const RemoteConfigFetchCase& c, std::ostream* os) { *os << c.name; }

// The fixture already has a test base of its own, so the parameter comes in through
// WithParamInterface rather than TestWithParam.
class RemoteConfigFetchOutcomeTest : public RemoteConfigFetchTest, public ::testing::WithParamInterface<RemoteConfigFetchCase> {};

// What one start-up applies and keeps when the fetch ends within the boot's wait.
TEST_P(RemoteConfigFetchOutcomeTest, TheFetchInTimeDecidesWhatIsAppliedAndKept) {
    const RemoteConfigFetchCase& c = GetParam();
    Backend().SetFlags({RemoteConfigFetchRefreshFlag(600)});
    c.arrange(Backend());
    Start(c.earlierCopy);

    // True here means that the fetch ended before the token, not that it succeeded: the cases with
    // a refused login, a refused request or a failed save expect true as well.
    EXPECT_TRUE(Race()) << "the fetch ended first";
    remote->ApplySavedRemoteConfigs();
    EXPECT_EQ(RefreshMargin(), c.applied);
    EXPECT_EQ(StoredMargin(), c.stored);
    EXPECT_EQ(remote->HaveRemoteConfigsBeenApplied(), c.applied != 300);

    const auto reasons = FailureReasons();
    // Fatal on a mismatch, because the loop below indexes both lists with the same counter.
    ASSERT_EQ(reasons.size(), c.reasons.size());
    // rfind with position 0 can match only at the start, so this is a prefix test; "Save
    // Exception: " passes whatever message follows it.
    for (std::size_t i = 0; i < reasons.size(); ++i) EXPECT_EQ(reasons[i].rfind(c.reasons[i], 0), 0u) << reasons[i];
    if (c.crashTitle) {
        EXPECT_EQ(CrashReports(c.crashTitle).size(), 1u);
    }
    // With neither fetched flags nor a stored copy there is nothing to apply, which is the one
    // case that leaves 300.
    EXPECT_EQ(Breadcrumb("Remote Config Storage empty"), c.applied == 300);
}

// Applied and stored margins differ only in the last case: the fetched 600 is held in memory and
// applied, while the failed save leaves the earlier 120 in the preferences. A refused login or
// request with an earlier copy gives 120 for both.
const RemoteConfigFetchCase RemoteConfigFetchCases[] = {
    {"FlagsInTime", [](LocalLiveOpsBackend&) {}, true, {}, nullptr, 600, 600},
    {"NoSession", [](LocalLiveOpsBackend& b) { b.PlanFaults(Op::Authenticate, {LiveOpsFault{Kind::ErrorResponse, 403, 7, "refused"}}); },
     true, {"No session"}, nullptr, 120, 120},
    {"NoSessionNothingStored",
     [](LocalLiveOpsBackend& b) { b.PlanFaults(Op::Authenticate, {LiveOpsFault{Kind::ErrorResponse, 403, 7, "refused"}}); }, false,
     {"No session"}, nullptr, 300, std::nullopt},
    {"RefusedRequest", [](LocalLiveOpsBackend& b) { b.PlanFaults(Op::GetFlags, {LiveOpsFault{Kind::ErrorResponse, 403, 7, "refused"}}); },
     true, {"Satori Exception: getFlags: refused"}, "ErrorFetchingFlags", 120, 120},
    // A flag whose text is no UTF-8 cannot be written: this run still applies the flags.
    {"UnsaveableFlags",
     [](LocalLiveOpsBackend& b) { b.SetFlags({RemoteConfigFetchRefreshFlag(600), RemoteConfigFlag("broken", "\xff\xfe", {})}); }, true,
     {"Save Exception: "}, "RemoteConfigSaveError", 600, 120},
};

// The case name becomes the test's suffix, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigFetchOutcomeTest, ::testing::ValuesIn(RemoteConfigFetchCases),
                         [](const ::testing::TestParamInfo<RemoteConfigFetchCase>& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigFetchTest, FlagsInTimeAreReportedWithTheirChangeReasonsAndStoredInTheirOwnForm) {
    Backend().SetFlags({RemoteConfigFetchRefreshFlag(600, RemoteConfigChangeReason{"exp_a", "EXPERIMENT", "green"}),
                        RemoteConfigFlag("plain", "1", {"other"})});
    // No earlier copy, so whatever the preferences hold below was written by this fetch.
    Start(false);
    ASSERT_TRUE(Race());

    const auto succeeded = Records("RemoteConfigSucceeded");
    ASSERT_EQ(succeeded.size(), 1u);
    ASSERT_EQ(succeeded[0]["configs"].size(), 2u) << "every flag, labelled or not";
    EXPECT_EQ(succeeded[0]["configs"][0]["change_reason_type"], "EXPERIMENT");
    EXPECT_EQ(succeeded[0]["configs"][0]["change_reason_variant"], "green");
    // The second flag has no change reason: the report names its type "UNKNOWN", while the stored
    // copy below keeps a null.
    EXPECT_EQ(succeeded[0]["configs"][1]["change_reason_type"], "UNKNOWN");
    EXPECT_TRUE(FailureReasons().empty());

    const json stored = json::parse(prefs->GetString(RemoteConfigService::StorageKey, ""));
    EXPECT_EQ(stored["ApiFlagList"]["$type"], RemoteConfigsData::FlagListTypeName);
    EXPECT_EQ(stored["ApiFlagList"]["flags"][0]["change_reason"], (json{{"name", "exp_a"}, {"type", "EXPERIMENT"}, {"variant_name", "green"}}));
    // The member has to be present with a null value, since operator[] on a const json requires
    // the key to exist.
    EXPECT_EQ(stored["ApiFlagList"]["flags"][1]["change_reason"], nullptr);
    // Fetching alone changes no config; the flags wait in this state until
    // ApplySavedRemoteConfigs, which then takes them from memory, as the "Cache" breadcrumb shows.
    EXPECT_TRUE(remote->AreRemoteConfigsReceivedAndNotApplied());
    remote->ApplySavedRemoteConfigs();
    EXPECT_TRUE(Breadcrumb("Applying RemoteConfigs from Cache"));
    EXPECT_FALSE(remote->AreRemoteConfigsReceivedAndNotApplied());
}

TEST_F(RemoteConfigFetchTest, AnAnswerAfterTheWaitIsKeptForTheNextRunWhileThisRunAppliesTheEarlierCopy) {
    Backend().SetFlags({RemoteConfigFetchRefreshFlag(600)});
    // The answer comes after 4 seconds, one second past the token. Despite the error numbers in
    // the fault it arrives as a normal answer, as the success report further down shows.
    Backend().PlanFaults(Op::GetFlags, {LiveOpsFault{Kind::Late, 500, 13, "", 4.0}});
    Start(true);

    // The token ends the wait but not the request, which goes on and still delivers its flags.
    EXPECT_FALSE(Race()) << "the token fired first";
    EXPECT_TRUE(Breadcrumb(RemoteConfigService::TimedOutMessage));
    EXPECT_EQ(FailureReasons(), (std::vector<std::string>{"Timed out"}));
    EXPECT_TRUE(Records("RemoteConfigSucceeded").empty());
    remote->ApplySavedRemoteConfigs();
    EXPECT_TRUE(Breadcrumb("Applying RemoteConfigs from Storage"));
    EXPECT_EQ(RefreshMargin(), 120) << "the earlier run's copy";

    // Three seconds have passed in Race, so 1.5 more reach 4.5 and take in the answer due at 4.
    TickSeconds(1.5);
    EXPECT_EQ(Records("RemoteConfigSucceeded").size(), 1u) << "after the time-out's report";
    EXPECT_TRUE(Breadcrumb("Overriding existing RemoteConfigs"));
    EXPECT_EQ(StoredMargin(), 600);
    // The pass over the earlier copy has been made, so the late flags only replace the stored
    // text.
    EXPECT_EQ(RefreshMargin(), 120) << "not applied in this run";

    // The next run applies what this one stored.
    RemoteConfigService nextRun;
    // A new service over the same context has no flags in memory and no pass behind it, but reads
    // the same preferences, so it finds the 600 just stored.
    nextRun.Init(Context());
    nextRun.ApplySavedRemoteConfigs();
    EXPECT_EQ(RefreshMargin(), 600);
    EXPECT_TRUE(CrashReports("MultipleRemoteConfigApply").empty()) << "a run of its own";
}

}  // namespace parlor::remoteconfigfetchtest
