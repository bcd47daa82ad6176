/*
 * Checks that a fixture file is read in full, that the local back end then acts on it, and that
 * malformed fixtures are refused with the place of the error. The first test compares each part of
 * a complete file, loads it into a back end and sends requests through a client, advancing time by
 * ticks. The second gives bad texts to the parser and looks for the faulty member's path in the
 * exception.
 */
#include "Services/Satori/LiveOpsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Services/Satori/LocalLiveOpsBackend.h"
#include "Services/Satori/LocalLiveOpsClient.h"
#include "Services/Satori/LiveOpsRequestException.h"
#include "support/EngineFixture.h"
#include "support/TestFolder.h"
#include "support/TestPaths.h"

namespace parlor::liveopsfixturetest {

namespace fs = std::filesystem;

// The corpus seed holds every member a fixture may have.
fs::path FullLiveOpsFixture() { return fs::path(PARLOR_SOURCE_DIR) / "fuzz/corpus/liveops_fixture/full.json"; }

class LiveOpsFixtureTest : public ::parlor::test::EngineTest {};

TEST_F(LiveOpsFixtureTest, AFixtureFileSaysWhatTheBackEndAnswersAndWhichAttemptsFail) {
    const LiveOpsFixture fixture = LiveOpsFixture::ReadFile(FullLiveOpsFixture());
    ASSERT_EQ(fixture.Flags.size(), 1u);
    EXPECT_EQ(fixture.Flags[0].Labels, std::vector<std::string>{"ConfigOverride"});
    ASSERT_EQ(fixture.LiveEvents.size(), 1u);
    EXPECT_EQ(fixture.LiveEvents[0].ActiveEndTimeSec, "1709337600");
    EXPECT_EQ(fixture.DailyLiveEvents.size(), 1u);
    // An experiment without a variant reads as no value, not as an empty string.
    EXPECT_EQ(fixture.Experiments, (std::vector<SatoriExperiment>{{"exp_a", "b"}, {"exp_c", std::nullopt}}));
    EXPECT_EQ(fixture.SessionLifetimeSec, 3600);
    EXPECT_EQ(fixture.AnswerDelaySec, 0.25);
    EXPECT_EQ(fixture.RetrySeed, 7);
    ASSERT_EQ(fixture.Faults.at(LiveOpsOperation::Authenticate).size(), 2u);
    // Faults are kept by operation, in the order of the attempts that meet them, so index 1 is
    // what the second login attempt gets.
    EXPECT_EQ(fixture.Faults.at(LiveOpsOperation::Authenticate)[1], (LiveOpsFault{LiveOpsFault::Kind::Late, 500, 13, "Internal error", 2.0}));
    EXPECT_EQ(fixture.Faults.at(LiveOpsOperation::GetFlags)[0], (LiveOpsFault{LiveOpsFault::Kind::ErrorResponse, 503, 14, "Unavailable", 0.0}));

    // Loaded, the back end follows it: one transport failure (retried), then a late answer.
    auto backend = LocalLiveOpsBackend::Create();
    backend->Load(fixture);
    LocalLiveOpsClient client({"https", "liveops.test", 443, "key"}, backend);
    // The time-out has to stay above the 2-second late answer, or the second attempt would fail as
    // well.
    client.SetTimeout(10);
    client.SetRetryPolicy(std::make_shared<ExponentialBackoffAndJitter>(500, 5));
    auto login = client.AuthenticateAsync("player", {});
    // Three seconds at 60 frames a second cover the 500 ms wait before the retry and the 2-second
    // late answer.
    Tick(60 * 3);
    ASSERT_TRUE(login.IsCompletedSuccessfully());
    // One failed attempt and one late but successful attempt.
    EXPECT_EQ(backend->Requests(LiveOpsOperation::Authenticate), 2);
    auto flags = client.GetFlagsAsync(login.Result());
    Tick(60);
    // An error response reaches the caller without a retry, unlike the transport failure above: a
    // second attempt would have met no fault and succeeded.
    EXPECT_TRUE(flags.IsFaulted()) << "the planned 503";
    // The single planned fault is used up, so the same request now gets the fixture's flags.
    auto second = client.GetFlagsAsync(login.Result());
    Tick(60);
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(second.Result()[0].Name, "override");
}

TEST_F(LiveOpsFixtureTest, ABadFixtureIsRefusedWithWhereItIsWrong) {
    struct Case {
        const char* text;
        const char* where;
    };
    // Unknown members and operations are refused rather than skipped, so a misspelt "flag" does
    // not pass as an empty fixture. The number 18446744073709551615 is the largest unsigned 64-bit
    // value; it must be found out of range, not wrapped into a negative lifetime.
    for (const Case& c : {Case{"not json", "not valid JSON"},
                          Case{"[]", "not a JSON object"},
                          Case{R"({"flag": []})", "unknown member \"flag\""},
                          Case{R"({"flags": [{"name": "a"}]})", "flags[0]: no \"value\""},
                          Case{R"({"flags": [{"name": "a", "value": "", "labels": [1]}]})", "flags[0].labels[0]"},
                          Case{R"({"experiments": [{"name": "a", "variant": 2}]})", "experiments[0].variant"},
                          Case{R"({"sessionLifetimeSec": 0})", "sessionLifetimeSec: out of range"},
                          Case{R"({"sessionLifetimeSec": 18446744073709551615})", "sessionLifetimeSec: out of range"},
                          Case{R"({"answerDelaySec": -1})", "answerDelaySec: out of range"},
                          Case{R"({"faults": {"login": []}})", "unknown operation \"login\""},
                          Case{R"({"faults": {"getFlags": [{"kind": "slow"}]}})", "faults.getFlags[0].kind"},
                          Case{R"({"faults": {"getFlags": [{"kind": "errorResponse", "http": 700}]}})", "faults.getFlags[0].http: out of range"}}) {
        try {
            LiveOpsFixture::Parse(c.text);
            // Reached only when Parse returned without throwing. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << c.text << " was read";
        } catch (const std::invalid_argument& e) {
            // Looks for the path anywhere in the message, leaving the rest of the wording free.
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }

    // A fresh folder makes sure that missing.json does not exist. An unreadable file gives the
    // same exception type as bad content, so callers need a single handler.
    const fs::path folder = ::parlor::test::FreshTestFolder("liveops-fixture");
    EXPECT_THROW(LiveOpsFixture::ReadFile(folder / "missing.json"), std::invalid_argument);
    fs::remove_all(folder);
}

}  // namespace parlor::liveopsfixturetest
