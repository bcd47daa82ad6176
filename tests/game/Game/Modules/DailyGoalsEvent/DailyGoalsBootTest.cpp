#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/DailyGoalsEvent/DailyGoalsEventModelContainer.h"
#include "Game/Modules/MainMenu/PlayableMiniGamesService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "engine/core/Console.h"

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
    // Only games that can start have goals of their own: a new player, with column sort open,
    // qualifies for its goal, an any-game goal and a goal of goals; the second slot stays empty.
    ASSERT_EQ(goals.GetGoals().size(), 3u);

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

// A saved goal whose config this build no longer has: the saved event is read after the configs,
// so the goal is dropped (and named in the log) before anything asks for its config. The menu
// opens and a level is started, won and ended.
TEST_F(DailyGoalsBootTest, ASavedGoalWhoseConfigIsGoneIsDroppedAtStartUpAndTheGameStillPlays) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(5);
    const SerializableGuid stale("0dd0dd0dd0dd0dd0dd0dd0dd0dd0dd0d");
    {
        auto& containers = Find<IModelContainerService>();
        auto event = containers.GetContainer<DailyGoalsEventModelContainer>();
        ASSERT_NE(event, nullptr);
        ASSERT_EQ(event->GoalsModel.GoalStates.size(), 3u);
        event->GoalsModel.GoalStates[1].Config = DGEGoalConfigReference(stale);
        containers.SaveContainers(true);
    }

    engine::ConsoleCapture console;
    Relaunch();
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(5);
    EXPECT_EQ(Find<GameStateService>().CurrentState(), GameStateType::Main);
    EXPECT_TRUE(console.Contains(std::string(DailyGoalsEventModelContainer::DroppedGoalMessage) + stale.ToString()));
    auto& goals = ServiceLocator::Global().Get<DGEDataProvider>();
    ASSERT_EQ(goals.GetGoals().size(), 2u);
    for (const auto& goal : goals.GetGoals()) EXPECT_NE(goal.Config.Uuid(), stale);

    auto& commands = Find<CommandService>();
    StartMinigameCommandExtensions::ExecuteStartMinigameCommand(commands, MiniGameType::ColumnSort);
    WinPreCommandArchitectureMinigameCommandExtensions::ExecuteWinPreCommandArchitectureMinigameCommand(commands);
    auto meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
    EXPECT_FALSE(meta->LevelProgressionModel.CurrentlyPlayingSequenceEntry.has_value()) << "the win ended the level";
    EXPECT_EQ(meta->LevelProgressionModel.GetMinigameProgression(MiniGameType::ColumnSort)->CurrentLevelIndex, 1);
    EXPECT_TRUE(Reports(WinMinigameCommand::StepFailedTitle).empty());
    std::shared_ptr<const StartMinigameCommand::Status> status;
    EXPECT_TRUE(StartMinigameCommandExtensions::GetStartMinigameCommand(commands, MiniGameType::ColumnSort).CanExecute(status, true))
        << status->ReasonMessage;
}

// The shipped pool offers only goals a player of this build can meet: a goal for one game names
// a game that can start.
TEST_F(DailyGoalsBootTest, TheShippedPoolServesGoalsOnlyForGamesThatCanStart) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    auto& configs = Find<ConfigService>();
    const auto& playable = Find<PlayableMiniGamesService>();
    const auto* shipped = configs.GetConfig<DGEEventConfig>(DGEEventConfigConstants::DailyGoals.Value());
    ASSERT_NE(shipped, nullptr);
    int perGame = 0;
    for (const auto& reference : shipped->GoalPool) {
        const DGEGoalConfig* goal = reference.Get(&configs);
        ASSERT_NE(goal, nullptr);
        const auto* win = dynamic_cast<const DGEWinLevelGoalConfig*>(goal->Goal.get());
        if (!win || win->AnyMinigame) continue;
        ++perGame;
        EXPECT_TRUE(playable.IsPlayable(win->MinigameType)) << MiniGameTypeName(win->MinigameType) << " cannot start";
    }
    EXPECT_GT(perGame, 0);
}

}  // namespace
}  // namespace parlor
