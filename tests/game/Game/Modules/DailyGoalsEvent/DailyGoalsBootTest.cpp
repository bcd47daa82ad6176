#include <gtest/gtest.h>

#include <optional>

#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEEventConfigConstants.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEWinLevelGoalConfig.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocalNotificationsService/LocalNotificationsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "support/BootSceneFixture.h"

namespace parlor {
namespace {

using DailyGoalsBootTest = test::BootSceneTest;

TEST_F(DailyGoalsBootTest, TheShippedEventIsJoinedAtTheMainMenuAndAColumnSortWinCountsTowardsIt) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(5);
    auto& goals = ServiceLocator::Global().Get<DGEDataProvider>();
    std::optional<PersonalEventData> event;
    ASSERT_TRUE(goals.IsParticipating(event)) << "the stand-in back end publishes it daily";
    EXPECT_EQ(event->EventConfig.Id(), DGEEventConfigConstants::DailyGoals.Value());
    ASSERT_EQ(goals.GetGoals().size(), 4u) << "a new player qualifies for a goal in every slot";

    // Every goal of the pool loaded with its goal part.
    auto& configs = Find<ConfigService>();
    EXPECT_TRUE(configs.LoadErrors().empty()) << configs.LoadErrors().front();
    const auto* shipped = configs.GetConfig<DGEEventConfig>(DGEEventConfigConstants::DailyGoals.Value());
    ASSERT_NE(shipped, nullptr);
    for (const auto& reference : shipped->GoalPool) EXPECT_NE(reference.Get(&configs), nullptr) << reference.Id().ToString('N');

    auto progressOf = [&](MiniGameType type) {
        for (const auto& goal : goals.GetGoals()) {
            const auto* win = dynamic_cast<const DGEWinLevelGoalConfig*>(goals.GetGoalConfig(goal).Goal.get());
            if (win && !win->AnyMinigame && win->MinigameType == type) return goal.Progress;
        }
        return -1;
    };
    ASSERT_EQ(progressOf(MiniGameType::ColumnSort), 0) << "column sort is unlocked from the start";
    auto& commands = Find<CommandService>();
    StartMinigameCommandExtensions::ExecuteStartMinigameCommand(commands, MiniGameType::ColumnSort);
    WinPreCommandArchitectureMinigameCommandExtensions::ExecuteWinPreCommandArchitectureMinigameCommand(commands);
    EXPECT_EQ(progressOf(MiniGameType::ColumnSort), 1);

    // The reminder that new goals are here waits for a completed goal, then for the run's end.
    auto& notifications = Find<LocalNotificationsService>();
    auto dailyReminder = [&]() -> std::optional<std::string> {
        notifications.ScheduleLocalNotifications();
        for (const auto& s : notifications.Diagnostics().LastSuppressions())
            if (s.NotificationId == LocalNotificationsService::DailyGoalsRefreshedNotificationId) return s.Reason;
        return std::nullopt;
    };
    EXPECT_EQ(dailyReminder(), "no daily goals completed in active event (or no active event)");
    StartMinigameCommandExtensions::ExecuteStartMinigameCommand(commands, MiniGameType::ColumnSort);
    WinPreCommandArchitectureMinigameCommandExtensions::ExecuteWinPreCommandArchitectureMinigameCommand(commands);
    ASSERT_EQ(progressOf(MiniGameType::ColumnSort), 2);
    EXPECT_TRUE(goals.HasAnyCompletedGoal());
    EXPECT_EQ(dailyReminder(), std::nullopt) << "planned";
}

}  // namespace
}  // namespace parlor
