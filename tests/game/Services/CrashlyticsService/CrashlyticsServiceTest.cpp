#include "Services/CrashlyticsService/CrashlyticsService.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Console.h"

namespace parlor::crashlyticstest {

class CrashlyticsServiceTest : public ::testing::Test {
protected:
    CrashlyticsServiceTest() { engine::Console::SetStderrEnabled(false); }
    ~CrashlyticsServiceTest() override { engine::Console::SetStderrEnabled(true); }

    CrashlyticsService crashlytics;
    engine::ConsoleCapture console;
};

TEST_F(CrashlyticsServiceTest, ErrorReportCarriesTheInnerExceptionAndReachesTheConsoleUnlessSuppressed) {
    crashlytics.LogError("StorageDeserializeError", "Container_Meta",
                         std::make_exception_ptr(std::invalid_argument("bad json")));
    crashlytics.LogError("Quiet", "no console", nullptr, true);

    ASSERT_EQ(crashlytics.PendingReports().size(), 2u);
    EXPECT_EQ(crashlytics.PendingReports()[0].Title, "StorageDeserializeError");
    EXPECT_EQ(crashlytics.PendingReports()[0].Text, "Container_Meta\n--- INNER EXCEPTION ---\ninvalid_argument: bad json");
    EXPECT_EQ(crashlytics.PendingReports()[1].Text, "no console");
    ASSERT_EQ(console.Count(engine::LogType::Error), 1u);
    EXPECT_EQ(console.Lines()[0].text, "<b>StorageDeserializeError</b>\nContainer_Meta\n--- INNER EXCEPTION ---\ninvalid_argument: bad json");
}

TEST_F(CrashlyticsServiceTest, BreadcrumbsSkipEmptyLinesAndKeepOnlyTheNewest) {
    crashlytics.Log("");
    for (size_t i = 0; i < CrashlyticsService::MaxKept + 3; ++i) crashlytics.Log("crumb " + std::to_string(i));
    ASSERT_EQ(crashlytics.Breadcrumbs().size(), CrashlyticsService::MaxKept);
    EXPECT_EQ(crashlytics.Breadcrumbs().front(), "crumb 3");
}

TEST_F(CrashlyticsServiceTest, GameStateIsACustomKeyAndABreadcrumb) {
    crashlytics.SetGameState(GameStateType::Game_LiquidSort);
    crashlytics.SetGameState(GameStateType::Main);
    EXPECT_EQ(crashlytics.CustomKeys().at("game_state"), "Main");
    ASSERT_EQ(crashlytics.Breadcrumbs().size(), 2u);
    EXPECT_EQ(crashlytics.Breadcrumbs()[0], "State: Game_LiquidSort");
}

}  // namespace parlor::crashlyticstest
