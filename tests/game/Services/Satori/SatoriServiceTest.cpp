/*
 * Exercises the service's public calls against a fake back end: experiments, property updates,
 * flags, live events and the session calls. A test either calls Boot, which leaves the service
 * unconnected, or gets a connected one through Connect. Requests complete as the test ticks the
 * engine, while calls that need no request are expected to be complete on return. The tests also
 * fix which failures surface in the task and which turn into a quiet false or an empty result.
 */
#include "Services/Satori/SatoriService.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/SatoriServiceFixture.h"

namespace parlor::satoriservicetest {

using Op = LiveOpsOperation;

class SatoriServiceTest : public ::parlor::test::SatoriServiceTestBase {};

TEST_F(SatoriServiceTest, ExperimentsMapNamesToVariantsTheLaterOfANameWinningAndNoVariantGivingEmptyText) {
    Boot();
    // Before Connect the answer is an empty map at once, not a failure, so no Tick is needed.
    auto beforeConnect = satori->GetUserExperimentsAsync();
    ASSERT_TRUE(beforeConnect.IsCompletedSuccessfully());
    EXPECT_TRUE(beforeConnect.Result().empty());
    satori->Connect();

    struct Case {
        std::optional<std::vector<SatoriExperiment>> list;
        std::map<std::string, std::string> expected;
    };
    // exp_a is listed twice and ends as "v2"; exp_b has no variant and maps to "". An empty list
    // and no list at all both give an empty map.
    for (const Case& c : {Case{std::vector<SatoriExperiment>{{"exp_a", "v1"}, {"exp_b", std::nullopt}, {"exp_a", "v2"}},
                               {{"exp_a", "v2"}, {"exp_b", ""}}},
                          Case{std::vector<SatoriExperiment>{}, {}}, Case{std::nullopt, {}}}) {
        Backend().SetExperiments(c.list);
        auto experiments = satori->GetUserExperimentsAsync();
        Tick(3);
        ASSERT_TRUE(experiments.IsCompletedSuccessfully());
        EXPECT_EQ(experiments.Result(), c.expected);
    }

    // A failed request fails the task; the identity report bounds its wait and reads none.
    Backend().PlanFaults(Op::GetExperiments, {LiveOpsFault{LiveOpsFault::Kind::ErrorResponse}});
    auto failed = satori->GetUserExperimentsAsync();
    Tick(3);
    // Unlike the call before Connect, a refused request must not look like a player without
    // experiments.
    EXPECT_TRUE(failed.IsFaulted());
}

TEST_F(SatoriServiceTest, PropertyUpdatesAnswerFalseSilentlyWhenOfflineOrRefused) {
    Boot();
    auto beforeConnect = satori->UpdateUserPropertiesAsync({{"playerName", "Kim"}}, true);
    ASSERT_TRUE(beforeConnect.IsCompletedSuccessfully());
    EXPECT_FALSE(beforeConnect.Result());
    satori->Connect();

    auto sent = satori->UpdateUserPropertiesAsync({{"playerName", "Kim"}}, true);
    Tick(3);
    ASSERT_TRUE(sent.IsCompletedSuccessfully());
    EXPECT_TRUE(sent.Result());
    EXPECT_EQ(Backend().UserProperties(PlayerId()), (std::map<std::string, std::string>{{"playerName", "Kim"}}));

    // The first round has the back end offline, the second has it online but refusing the update
    // with a 400. Both must end in false, not in a failed task.
    for (bool offline : {true, false}) {
        Backend().SetOffline(offline);
        if (!offline) Backend().SetStandingFault(Op::UpdateProperties, LiveOpsFault{LiveOpsFault::Kind::ErrorResponse, 400, 3, "refused"});
        console.Clear();
        auto update = satori->UpdateUserPropertiesAsync({{"playerName", "Lee"}}, true);
        // Long enough for an update that keeps retrying offline to give up.
        TickSeconds(60);
        ASSERT_TRUE(update.IsCompletedSuccessfully()) << offline;
        EXPECT_FALSE(update.Result()) << offline;
        // The streamed text is evaluated only if the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(console.Lines().empty()) << offline << ": " << console.Lines().front().text;
    }
    // Still the value of the one update that succeeded: neither attempt to write "Lee" got
    // through.
    EXPECT_EQ(Backend().UserProperties(PlayerId()).at("playerName"), "Kim");
}

TEST_F(SatoriServiceTest, FlagsWithoutASessionAreNoneAtOnceAndRequestsOfOneFrameTakeTurns) {
    Connect();
    auto none = satori->GetFlagsAsync(std::nullopt);
    ASSERT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_EQ(none.Result(), std::nullopt);
    // Connect made no request, and the call without a session added none.
    EXPECT_EQ(Backend().TotalRequests(), 0);

    Backend().SetFlags({{"override", "[]", {"ConfigOverride"}}});
    // Obtained before the answer delay is set, so authenticating doesn't use up any of the time
    // measured below.
    const auto session = Session();
    ASSERT_TRUE(session);
    Backend().SetAnswerDelay(1.0);
    auto flags = satori->GetFlagsAsync(session);
    auto events = satori->GetLiveEventsAsync(*session, 3, 20, "0", "1");
    // The flags are answered after 1.0 s and the live events request goes out then, due at about
    // 2.0 s. At 1.05 s one is done and the other under way; the second wait reaches 2.10 s. Run
    // side by side, both would be done here.
    TickSeconds(1.05);
    EXPECT_TRUE(flags.IsCompletedSuccessfully());
    EXPECT_FALSE(events.IsCompleted()) << "the second starts once the first has its answer";
    EXPECT_EQ(Backend().Requests(Op::GetLiveEvents), 1);
    TickSeconds(1.05);
    EXPECT_TRUE(events.IsCompletedSuccessfully());
    ASSERT_TRUE(flags.Result());
    ASSERT_EQ(flags.Result()->size(), 1u);
    EXPECT_EQ((*flags.Result())[0].Name, "override");
}

TEST_F(SatoriServiceTest, BeforeConnectTheGatedRequestsFailAndTheLogoutsDoNothing) {
    Boot();
    auto refresh = satori->SessionRefreshAsync(LiveOpsSession());
    // The call itself doesn't throw; the error sits in the task until Result is read.
    EXPECT_THROW(refresh.Result(), std::logic_error);
    auto logout = satori->LogoutAsync();
    ASSERT_TRUE(logout.IsCompletedSuccessfully());
    EXPECT_FALSE(logout.Result());
    auto session = satori->GetSessionAsync();
    ASSERT_TRUE(session.IsCompletedSuccessfully());
    EXPECT_EQ(session.Result(), std::nullopt);
    // Pausing and resuming must also be harmless while there is no session manager to tell.
    satori->OnApplicationPause(true);
    satori->OnApplicationPause(false);
    EXPECT_EQ(Backend().TotalRequests(), 0);
    // The player id is created by Connect, so booting alone leaves it empty.
    EXPECT_EQ(PlayerId(), "");
}

}  // namespace parlor::satoriservicetest
