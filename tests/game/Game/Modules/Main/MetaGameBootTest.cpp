/*
 * Boots the shipped game as far as the main menu in each test, then checks its configs, lives,
 * stars and level commands. The tests run commands through CommandService and read the outcome
 * back from the data providers, so a check passes only when command, model and provider work on
 * the same state. Boot comes first in each test, because the lookups need the built and registered
 * game. Within a test the counts build on one another: the lives and attempts expected at one step
 * depend on the commands run before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/DurationResourceTrait.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceCategoryConfig.h"
#include "Game/Modules/Inventory/ResourceCategoryConfigConstants.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionModel.h"
#include "Game/Modules/LevelProgression/RetryMinigameCommand.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/StarGallery/StarGalleryDataProvider.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocalNotificationsService/LocalNotificationsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "support/BootSceneFixture.h"

namespace parlor {
namespace {

using C = ResourceConfigConstants;

// The shipped game, booted as `parlor` boots it, with a new save.
class MetaGameBootTest : public test::BootSceneTest {
protected:
    // ASSERT_LT returns from the function it stands in, so this helper has to stay void. The limit
    // applies to the value RunToMainMenu returns, and exactly 5.0 already fails.
    void Boot() {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
    }
    template <class T>
    T& Provider() {
        T* provider = ServiceLocator::Global().TryGet<T>();
        EXPECT_NE(provider, nullptr) << "registered";
        return *provider;
    }
    // Runs a new scheduling pass, then searches the suppressions of that pass for the lives
    // reminder. An empty result means only that the reminder was not suppressed. To prove that it
    // was planned, the caller must also look in LastScheduled, which then belongs to the same
    // pass.
    std::optional<std::string> LivesReminderSuppression() {
        auto& notifications = Find<LocalNotificationsService>();
        notifications.ScheduleLocalNotifications();
        for (const auto& s : notifications.Diagnostics().LastSuppressions())
            if (s.NotificationId == LocalNotificationsService::LivesRefreshedNotificationId) return s.Reason;
        return std::nullopt;
    }
};

TEST_F(MetaGameBootTest, EveryWellKnownResourceShipsWithItsIdAndItsBehaviour) {
    Boot();
    auto& configs = Find<ConfigService>();
    const std::vector<SerializableGuid> all{
        C::Booster_Balloon,   C::Booster_Eraser,    C::Booster_ExtraSpace, C::Booster_Hint,
        C::Booster_MagicWand, C::Booster_Magnet,    C::Booster_ShowGrid,   C::Booster_Shuffle,
        C::Booster_TimeFreeze, C::Booster_Undo,     C::Coins,              C::MinigameLife,
        C::MinigameLifeEndless1h, C::MinigameLifeEndless2h, C::MinigameLifeEndless18h, C::MinigameLifeEndless30min,
        C::PlayOnToken,       C::Stars};
    for (const SerializableGuid& id : all) {
        ResourceConfig* config = nullptr;
        // Stops the test on a missing id, before the null config is dereferenced below.
        ASSERT_TRUE(configs.TryGetConfig(id, config)) << id.ToString();
        const bool booster = config->IsInCategory(ResourceCategoryConfigConstants::Booster);
        const bool endless = config->IsInCategory(ResourceCategoryConfigConstants::MinigameEndlessLife);
        // Comparing the two flags checks both directions: a booster without a BoosterName fails,
        // and so does any other resource that has one.
        EXPECT_EQ(booster, !config->BoosterName.empty()) << id.ToString();
        // Boosters are left out on the right-hand side because they may carry a duration too. Any
        // other listed resource with the duration trait must be in the endless life category, and
        // one without the trait must not be.
        EXPECT_EQ(endless, config->HasTrait<DurationResourceTrait>() && !booster) << id.ToString();
    }
    ResourceCategoryConfig* category = nullptr;
    EXPECT_TRUE(configs.TryGetConfig(ResourceCategoryConfigConstants::Booster, category));
    EXPECT_TRUE(configs.TryGetConfig(ResourceCategoryConfigConstants::MinigameEndlessLife, category));
    ResourceConfig* twoHours = nullptr;
    ASSERT_TRUE(configs.TryGetConfig(C::MinigameLifeEndless2h, twoHours));
    // Durations are held in seconds: 2 hours x 3600 = 7200.
    EXPECT_EQ(twoHours->GetTrait<DurationResourceTrait>()->DurationSeconds, 7200);

    for (const auto& [minigame, section] : Provider<StarGalleryDataProvider>().GetSections())
        EXPECT_NE(section, nullptr) << "every shipped gallery section resolves";
    EXPECT_FALSE(Provider<LevelProgressionDataProvider>().GetLevelRewards(LevelDifficulty::Hard).IsEmpty());
}

TEST_F(MetaGameBootTest, ANewPlayerHasFullLivesAndTheLivesReminderReadsThem) {
    Boot();
    auto& lives = Provider<LivesDataProvider>();
    EXPECT_EQ(lives.GetCurrentLives(), 5);
    // The same number read by another route: lives are stored as an inventory resource, and both
    // providers must agree on 5.
    EXPECT_EQ(Provider<InventoryDataProvider>().GetResourceAmount(C::MinigameLife), 5);
    EXPECT_EQ(LivesReminderSuppression(), "lives > 0 (currently 5)");

    auto& commands = Find<CommandService>();
    // Five runs take the lives from 5 to 0. One run fewer would leave a life, and the reminder
    // would still be suppressed.
    for (int i = 0; i < 5; ++i) ConsumeMinigameLifeCommandExtensions::ExecuteConsumeMinigameLifeCommand(commands);
    EXPECT_EQ(lives.GetCurrentLives(), 0);
    EXPECT_EQ(LivesReminderSuppression(), std::nullopt) << "out of lives, the reminder is planned";
    // Filled by the scheduling pass that LivesReminderSuppression ran just above, so this line has
    // to follow that call.
    const auto& planned = Find<LocalNotificationsService>().Diagnostics().LastScheduled();
    EXPECT_TRUE(std::any_of(planned.begin(), planned.end(), [](const auto& n) {
        return n.Id == LocalNotificationsService::LivesRefreshedNotificationId;
    }));
}

TEST_F(MetaGameBootTest, StarsUnlockTheShippedPlayOrderOneGameAtATime) {
    Boot();
    auto& progression = Provider<LevelProgressionDataProvider>();
    ASSERT_EQ(progression.UnlockingMiniGame(), MiniGameType::ClosetSort) << "the first game that needs stars";
    EXPECT_EQ(progression.GetMinigameState(MiniGameType::TableSort), LevelSequenceState::Unlocked);
    // One grant moves the order on by one game: ClosetSort unlocks and TileSort becomes the next
    // game to unlock, although the stars arrive all at once.
    AddResourcesCommandExtensions::ExecuteAddResourcesCommand(Find<CommandService>(), ResourceCollection(ResourceData(C::Stars, 100)),
                                                              ResourceChanged::Source::LevelReward, std::optional<std::string>());
    EXPECT_EQ(progression.GetMinigameState(MiniGameType::ClosetSort), LevelSequenceState::Unlocked);
    EXPECT_EQ(progression.UnlockingMiniGame(), MiniGameType::TileSort);
    EXPECT_TRUE(progression.UnlockedSequenceLastLevelWin());
    // The balance after the unlock equals the 100 granted. Stars act as a threshold here, so a
    // change that made unlocking spend them would show up in this count.
    EXPECT_EQ(Provider<InventoryDataProvider>().GetResourceAmount(C::Stars), 100);
}

}  // namespace
}  // namespace parlor

namespace parlor {
namespace {

TEST_F(MetaGameBootTest, TheShippedColumnSortLevelStartsEndsAndWinsAndALiquidSortLevelMayStartToo) {
    Boot();
    auto& commands = Find<CommandService>();
    auto& progression = Provider<LevelProgressionDataProvider>();
    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(commands, MiniGameType::ColumnSort);
    std::shared_ptr<const StartMinigameCommand::Status> status;
    // The reason is streamed only when the assertion fails, so status is not read after a success.
    ASSERT_TRUE(start.CanExecute(status, true)) << status->ReasonMessage;
    start.Execute();
    // Refers to the live field in the model, not to a copy. Its contents may be read only while
    // the game is being played, which is why the later checks ask the model again.
    const auto& playing = progression.Model()->CurrentlyPlayingSequenceEntry;
    ASSERT_TRUE(playing.has_value());
    EXPECT_EQ(playing->LevelData->Minigame(), MiniGameType::ColumnSort);
    EXPECT_EQ(progression.CurrentlyPlayingAttemptCount(), 1);
    EXPECT_EQ(Provider<LivesDataProvider>().GetCurrentLives(), 4);

    RetryMinigameCommandExtensions::ExecuteRetryMinigameCommand(commands);
    // A retry keeps the game running and only raises the attempt count, from 1 to 2.
    EXPECT_EQ(progression.CurrentlyPlayingAttemptCount(), 2);
    EndMinigameCommandExtensions::ExecuteEndMinigameCommand(commands);
    EXPECT_FALSE(progression.Model()->CurrentlyPlayingSequenceEntry.has_value());

    // A win of the older frame's game advances the sequence and gives the start's life back.
    StartMinigameCommandExtensions::ExecuteStartMinigameCommand(commands, MiniGameType::ColumnSort);
    WinPreCommandArchitectureMinigameCommandExtensions::ExecuteWinPreCommandArchitectureMinigameCommand(commands);
    // The first game was ended without a win and counts for nothing here, so one win gives a level
    // index of 1 and a total of 1.
    EXPECT_EQ(progression.GetLevelIndex(MiniGameType::ColumnSort), 1);
    EXPECT_EQ(progression.TotalLevelsWon(), 1);
    // The win clears the entry being played by itself, with no end command after it.
    EXPECT_FALSE(progression.Model()->CurrentlyPlayingSequenceEntry.has_value());

    // The command is only asked whether it could run. LiquidSort is not started, so this takes no
    // life.
    auto& liquid = StartMinigameCommandExtensions::GetStartMinigameCommand(commands, MiniGameType::LiquidSort);
    EXPECT_TRUE(liquid.CanExecute(status, true)) << status->ReasonMessage;
    // The first start took the lives from 5 to 4. The second start and its win cancel out, so the
    // other missing life went during the first game, between its start and its end.
    EXPECT_EQ(Provider<LivesDataProvider>().GetCurrentLives(), 3);
}

}  // namespace
}  // namespace parlor
