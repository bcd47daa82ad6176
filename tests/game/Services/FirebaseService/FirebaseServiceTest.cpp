/*
 * Runs the Firebase service over a scripted dependency check and follows it to ready or to
 * failure. Each test scripts the check, calls Setup and ticks past the scripted delay. A passed
 * check turns on collection and fires the ready signal once, and the instance id can then be asked
 * for; a failed one leaves the service not ready and writes the reason to the console.
 */
#include "Services/FirebaseService/FirebaseService.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Services/StorageService/PrefsStorageService.h"
#include "engine/storage/MemoryPreferences.h"
#include "support/GlobalContextFixture.h"

namespace parlor::firebaseservicetest {

using Status = AppAnalyticsSdk::DependencyStatus;

class FirebaseServiceBootTest : public ::parlor::test::GlobalContextTest {
protected:
    FirebaseServiceBootTest() {
        AddService<PrefsStorageService>(std::make_shared<engine::MemoryPreferences>());
        firebase = &AddService<FirebaseService>();
        Boot();
        // Connected before a test calls Setup, so no ready signal can be missed. The connection is
        // held in a member to last as long as the fixture whose counter it changes.
        ready = firebase->OnReady().Connect([this] { ++readyCount; });
    }

    FirebaseService* firebase = nullptr;
    int readyCount = 0;
    engine::Connection ready;
};

struct FirebaseFailedCheckCase {
    bool checkThrows;
    Status status;
    std::string error;
};

class FirebaseFailedCheckTest : public FirebaseServiceBootTest, public ::testing::WithParamInterface<FirebaseFailedCheckCase> {};

// Five ticks go well past the scripted delay of two, so "not ready" is a final state and not a
// pending one. The id request must then be complete without another tick; a caller awaiting it
// would otherwise hang on a service that never comes up.
TEST_P(FirebaseFailedCheckTest, LeavesTheServiceNotReadyAndTheInstanceIdNoneAtOnce) {
    const auto& c = GetParam();
    AppAnalyticsSdk::CheckAnswer answer;
    answer.Status = c.status;
    if (c.checkThrows) answer.Error = std::make_exception_ptr(std::runtime_error("boom"));
    firebase->Sdk().ScriptCheck(answer, 2);
    firebase->Setup();
    Tick(5);
    EXPECT_FALSE(firebase->IsReady());
    EXPECT_EQ(readyCount, 0);
    EXPECT_TRUE(console.Contains(c.error));
    auto id = firebase->GetAnalyticsInstanceIdAsync();
    ASSERT_TRUE(id.IsCompleted());
    EXPECT_EQ(id.Result(), "");
    EXPECT_FALSE(firebase->Sdk().IsCollectionEnabled());
}

// The throwing row carries the status Available on purpose: the exception has to win over a good
// status. The other row has no exception and fails by its status alone, which is named in the
// message.
INSTANTIATE_TEST_SUITE_P(
    Checks, FirebaseFailedCheckTest,
    ::testing::Values(FirebaseFailedCheckCase{true, Status::Available, "Firebase Initialization failed"},
                      FirebaseFailedCheckCase{false, Status::UnavailableMissing,
                                              "Firebase dependencies are not available: UnavailableMissing"}));

TEST_F(FirebaseServiceBootTest, APassedCheckMakesItReadyOnceAfterItsFramesAndTheInstanceIdIsAnswered) {
    firebase->Sdk().ScriptCheck(AppAnalyticsSdk::CheckAnswer{}, 3);
    firebase->Setup();
    // A second Setup while the first check is still running must not start another; the counts of
    // one check and one ready signal below hold it to that.
    firebase->Setup();
    Tick(2);
    EXPECT_FALSE(firebase->IsReady());
    Tick();
    EXPECT_TRUE(firebase->IsReady());
    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(firebase->Sdk().Checks(), 1);
    EXPECT_TRUE(firebase->Sdk().IsCollectionEnabled());
    EXPECT_TRUE(firebase->Sdk().ReportsUncaughtAsFatal());
    EXPECT_EQ(firebase->Sdk().Events(), std::vector<std::string>{"login"});
    EXPECT_TRUE(firebase->Sdk().DefaultApp().has_value());

    auto id = firebase->GetAnalyticsInstanceIdAsync();
    ASSERT_TRUE(TickUntil([&] { return id.IsCompleted(); }, 3));
    EXPECT_EQ(id.Result().size(), 32u);
    // A failing id request still completes, with a plain result instead of an error the caller
    // would have to catch.
    firebase->Sdk().SetInstanceIdFails(true);
    auto failed = firebase->GetAnalyticsInstanceIdAsync();
    ASSERT_TRUE(TickUntil([&] { return failed.IsCompleted(); }, 3));
    EXPECT_EQ(failed.Result(), "");

    firebase->SetUserId("");
    EXPECT_EQ(firebase->Sdk().UserId(), "");
    firebase->SetUserId("player-1");
    EXPECT_EQ(firebase->Sdk().UserId(), "player-1");
}

}  // namespace parlor::firebaseservicetest
