/*
 * Checks the crash reporter in two set-ups: alone without an SDK, where its reports, breadcrumbs
 * and console lines are read back, and booted with storage and Firebase over a spy SDK that writes
 * down the calls it gets. What is logged before the ready signal is buffered and handed over in
 * one flush; later calls go straight through. In the booted tests the signal needs the Firebase
 * service's Setup and then a Tick. The crash reporter's own Setup is a separate step that reads
 * stored values.
 */
#include "Services/CrashlyticsService/CrashlyticsService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Services/CrashlyticsService/ICrashSdk.h"
#include "Services/FirebaseService/FirebaseService.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "engine/core/Console.h"
#include "engine/storage/MemoryPreferences.h"
#include "support/GlobalContextFixture.h"

namespace parlor::crashlyticstest {

class CrashlyticsServiceTest : public ::testing::Test {
protected:
    // The stderr switch is static and outlives the test, so the destructor has to turn it back on
    // for the tests that follow.
    CrashlyticsServiceTest() { engine::Console::SetStderrEnabled(false); }
    ~CrashlyticsServiceTest() override { engine::Console::SetStderrEnabled(true); }

    CrashlyticsService crashlytics;
    engine::ConsoleCapture console;
};

TEST_F(CrashlyticsServiceTest, ErrorReportCarriesTheInnerExceptionAndReachesTheConsoleUnlessSuppressed) {
    // The inner exception is added below the text as type and message, with the type shown without
    // std::. The second call passes a null exception and gets no such section.
    crashlytics.LogError("StorageDeserializeError", "Container_Meta",
                         std::make_exception_ptr(std::invalid_argument("bad json")));
    crashlytics.LogError("Quiet", "no console", nullptr, true);

    ASSERT_EQ(crashlytics.Reports().size(), 2u);
    EXPECT_EQ(crashlytics.Reports()[0].Title, "StorageDeserializeError");
    EXPECT_EQ(crashlytics.Reports()[0].Text, "Container_Meta\n--- INNER EXCEPTION ---\ninvalid_argument: bad json");
    EXPECT_EQ(crashlytics.Reports()[1].Text, "no console");
    ASSERT_EQ(console.Count(engine::LogType::Error), 1u);
    EXPECT_EQ(console.Lines()[0].text, "<b>StorageDeserializeError</b>\nContainer_Meta\n--- INNER EXCEPTION ---\ninvalid_argument: bad json");
}

TEST_F(CrashlyticsServiceTest, BreadcrumbsSkipEmptyLinesAndKeepOnlyTheNewest) {
    crashlytics.Log("");
    // Three more than fit: crumbs 0, 1 and 2 are pushed out, which leaves crumb 3 at the front.
    for (size_t i = 0; i < CrashlyticsService::MaxPending + 3; ++i) crashlytics.Log("crumb " + std::to_string(i));
    ASSERT_EQ(crashlytics.Breadcrumbs().size(), CrashlyticsService::MaxPending);
    EXPECT_EQ(crashlytics.Breadcrumbs().front(), "crumb 3");
}

TEST_F(CrashlyticsServiceTest, GameStateIsACustomKeyAndABreadcrumb) {
    // Two states in a row separate the two stores: the key keeps just the latest value, while the
    // breadcrumbs keep both.
    crashlytics.SetGameState(GameStateType::Game_LiquidSort);
    crashlytics.SetGameState(GameStateType::Main);
    EXPECT_EQ(crashlytics.CustomKeys().at("game_state"), "Main");
    ASSERT_EQ(crashlytics.Breadcrumbs().size(), 2u);
    EXPECT_EQ(crashlytics.Breadcrumbs()[0], "State: Game_LiquidSort");
}

}  // namespace parlor::crashlyticstest

// Over a spy SDK, booted with the key-value store and the app-analytics service, so the ready
// signal comes from that service's set-up as in the game.
namespace parlor::crashlyticstest {

// Turns each reporting call into one line of a shared list, so a test can compare the kind,
// content and order of calls at once. The collection query is not written down, so it never shows
// up in those lists.
class SpyCrashSdk final : public ICrashSdk {
public:
    // Keeps a reference to the fixture's list, which the tests can read although the service owns
    // the spy.
    explicit SpyCrashSdk(std::vector<std::string>& calls) : _calls(calls) {}
    void SetUserId(const std::string& userId) override { _calls.push_back("user " + userId); }
    void SetCustomKey(const std::string& key, const std::string& value) override { _calls.push_back("key " + key + "=" + value); }
    void Log(const std::string& message) override { _calls.push_back("log " + message); }
    bool IsCrashlyticsCollectionEnabled() const override { return collectionEnabled; }
    void RecordException(const CrashLoggedException& exception) override {
        _calls.push_back("error " + exception.Name + ": " + exception.Message);
        // Stacks are kept apart so that the expected call lists need not spell them out.
        stacks.push_back(exception.StackTrace);
    }
    bool collectionEnabled = true;
    std::vector<std::string> stacks;

private:
    std::vector<std::string>& _calls;
};

class CrashReporterBootTest : public test::GlobalContextTest {
protected:
    // A test that needs the preferences itself passes them in; otherwise each boot starts on a
    // new, empty store.
    void BootWith(std::shared_ptr<engine::MemoryPreferences> prefs = std::make_shared<engine::MemoryPreferences>()) {
        storage = &AddService<PrefsStorageService>(prefs);
        firebase = &AddService<FirebaseService>();
        auto sdk = std::make_unique<SpyCrashSdk>(calls);
        // The raw pointer is taken before the move, which leaves sdk null. The service owns the
        // spy from then on.
        spy = sdk.get();
        crashlytics = &AddService<CrashlyticsService>(std::move(sdk));
        Boot();
    }

    std::vector<std::string> calls;
    SpyCrashSdk* spy = nullptr;
    PrefsStorageService* storage = nullptr;
    FirebaseService* firebase = nullptr;
    CrashlyticsService* crashlytics = nullptr;
};

TEST_F(CrashReporterBootTest, WhatCameBeforeReadyReachesTheSdkAtReadyKeysThenLogsThenErrorsWithTheLastValuePerKey) {
    BootWith();
    // The kinds are mixed here on purpose of the check below: the flush sorts them into user,
    // keys, logs and errors, keeping call order within the logs. Of the two game_state values only
    // Main is sent.
    crashlytics->Log("first");
    crashlytics->SetCustomKey("game_state", "Boot");
    crashlytics->LogError("EarlyError", "before ready");
    crashlytics->Log("second");
    crashlytics->SetCustomKey("game_state", "Main");
    crashlytics->SetUserId("user-1");
    EXPECT_TRUE(calls.empty()) << "nothing reaches the SDK before it is ready";
    EXPECT_FALSE(crashlytics->IsFirebaseReady());

    firebase->Setup();
    EXPECT_FALSE(crashlytics->IsFirebaseReady()) << "the SDK's check answers a frame later";
    Tick();
    EXPECT_TRUE(crashlytics->IsFirebaseReady());
    EXPECT_EQ(calls, (std::vector<std::string>{"user user-1", "key game_state=Main", "log first", "log second",
                                               "error EarlyError: before ready"}));
    EXPECT_EQ(console.Count(engine::LogType::Error), 1u) << "a buffered error reaches the engine log once, when reported";

    crashlytics->Log("after");
    EXPECT_EQ(calls.back(), "log after") << "direct once ready";
    // The count stays at 6: five calls from the flush and one direct log.
    crashlytics->OnSdkReady();
    EXPECT_EQ(calls.size(), 6u) << "a second ready hands nothing over again";
}

TEST_F(CrashReporterBootTest, RecordingAddsTheCustomExceptionFrameAndCollectionOffOnlyLogs) {
    BootWith();
    firebase->Setup();
    Tick();
    crashlytics->LogError("StorageDeserializeError", "Container_Meta",
                          std::make_exception_ptr(std::invalid_argument("bad json")));
    ASSERT_EQ(spy->stacks.size(), 1u);
    // The stack opens with a made-up frame named after the report's title, and the prefix test
    // leaves the frames below it open.
    EXPECT_EQ(spy->stacks[0].rfind("  at StorageDeserializeError.CustomException ()\n", 0), 0u) << spy->stacks[0];
    EXPECT_EQ(calls.back(), "error StorageDeserializeError: Container_Meta\n--- INNER EXCEPTION ---\ninvalid_argument: bad json");

    // With collection off the SDK gets no exception, so the stacks stay at one, while the console
    // count rises from 1 to 2.
    spy->collectionEnabled = false;
    crashlytics->LogError("Quiet", "not recorded");
    EXPECT_EQ(spy->stacks.size(), 1u);
    EXPECT_EQ(console.Count(engine::LogType::Error), 2u) << "still written to the engine log";
}

TEST_F(CrashReporterBootTest, SetupReadsTheStoredUserAndExperimentAndAnExperimentUpdateIsKeptForTheNextRun) {
    auto prefs = std::make_shared<engine::MemoryPreferences>();
    BootWith(prefs);
    firebase->Setup();
    Tick();
    // Stored after the boot but before Setup, so the id in the calls below shows that Setup is
    // what reads it.
    storage->Set<std::string>(CrashlyticsService::PREF_GA_USER_ID, "ga-7");
    crashlytics->Setup();
    EXPECT_EQ(calls, (std::vector<std::string>{"user ga-7", "log Crashlytics initialized"})) << "no ab_test without one stored";

    calls.clear();
    crashlytics->UpdateAbTestInfo("", "v");
    EXPECT_TRUE(calls.empty()) << "an empty test id changes nothing";
    crashlytics->UpdateAbTestInfo("t", "v");
    // The id and variant are joined as t:v, and the same string goes to the SDK key and to
    // storage.
    EXPECT_EQ(calls, (std::vector<std::string>{"key ab_test=t:v", "log AB test updated: t:v"}));
    EXPECT_EQ(storage->Get<std::string>(CrashlyticsService::PREF_CACHED_AB_TEST, ""), "t:v");

    calls.clear();
    // A second Setup stands in for the next launch: the stored test now appears between the user
    // and the closing log line.
    crashlytics->Setup();
    EXPECT_EQ(calls, (std::vector<std::string>{"user ga-7", "key ab_test=t:v", "log Crashlytics initialized"}));
}

TEST_F(CrashReporterBootTest, LevelInfoIsThreeKeysAndABreadcrumbAndClearingEmptiesThem) {
    BootWith();
    firebase->Setup();
    Tick();
    // A progress of 0 is a real value and is sent as "0", unlike the empty string that clearing
    // sends.
    crashlytics->SetLevelInfo("0b7c2a52-5a57-4a0e-9a3f-2a36c8f1d001", MiniGameType::ColumnSort, 0);
    // Clearing overwrites the three keys with empty strings and adds a breadcrumb of its own.
    crashlytics->ClearLevelInfo();
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "key level_uuid=0b7c2a52-5a57-4a0e-9a3f-2a36c8f1d001", "key minigame_type=ColumnSort",
                         "key player_progress=0", "log Level started: ColumnSort - 0b7c2a52-5a57-4a0e-9a3f-2a36c8f1d001",
                         "key level_uuid=", "key minigame_type=", "key player_progress=", "log Level cleared"}));
}

TEST_F(CrashlyticsServiceTest, BuffersBeforeReadyAreBoundedAndTheDropIsLoggedAtTheFlush) {
    // Two errors more than fit, so E0 and E1 are dropped and E2 becomes the oldest. Console output
    // is suppressed for them, yet the notice about the drop is still written.
    for (size_t i = 0; i < CrashlyticsService::MaxPending + 2; ++i) crashlytics.LogError("E" + std::to_string(i), "m", nullptr, true);
    crashlytics.OnSdkReady();
    const auto reports = crashlytics.Reports();
    ASSERT_EQ(reports.size(), CrashlyticsService::MaxPending);
    EXPECT_EQ(reports.front().Title, "E2");
    EXPECT_TRUE(console.Contains("Dropped before the SDK was ready: 0 breadcrumbs, 2 errors"));
}

}  // namespace parlor::crashlyticstest
