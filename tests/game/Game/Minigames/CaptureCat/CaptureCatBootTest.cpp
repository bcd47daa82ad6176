/*
 * Takes a capture-cat level through its commands on the booted game: start, scene, retry and end,
 * then a booster before and after the clock starts, and the goals pop-up. The start and retry
 * commands set up or replace the level in the model container straight away, while the scene
 * follows over several frames and has to be waited for. The tests compare pointers where the
 * container, the scene's services and the progress model must share one object, and values where
 * only the content matters. Boot comes first in each test because it builds the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CaptureCatBootFixture.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Configs/CaptureCatConfig.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameInstaller.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameManager.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameViewManager.h"
#include "Game/Modules/Booster/ApplyBoosterCommand.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Game/Modules/Booster/UseInventoryBoosterCommand.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/RetryMinigameCommand.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/world/Camera.h"
#include "support/BootSceneFixture.h"
#include "support/LevelGoalsCheck.h"
#include "support/TestPaths.h"

namespace parlor::capturecat {
namespace {

using test::CaptureCatBootTest;
using test::FixtureUuid;

TEST_F(CaptureCatBootTest, TheStartOpensTheSceneARetryVariesTheColoursAndTheEndDropsTheLevel) {
    Boot();
    auto& commands = Find<CommandService>();
    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(commands, MiniGameType::CaptureCat);
    ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
    start.Execute();
    // No tick lies between the start and this check, so the command itself must create the level
    // and not leave it to the scene.
    ASSERT_NE(Level(), nullptr) << "the start set the level up";
    EXPECT_EQ(Level()->LevelData->LevelGuid(), Guid::Parse(FixtureUuid));
    EXPECT_EQ(Level()->Config, Find<ConfigService>().GetConfigSingleton<CaptureCatConfig>());
    EXPECT_EQ(BlockColors(), (std::vector<CtcColor>{CtcColor::Red, CtcColor::Blue})) << "no variant on a first start";

    Find<GameStateService>().ChangeState(GameStateType::Game_CaptureCat).Forget();
    // The installer, its manager and the manager's container appear one after another while the
    // scene loads. The checks are chained in that order so that none is followed before it exists.
    ASSERT_TRUE(TickUntil([this] { return Installer() && Installer()->Manager() && Installer()->Manager()->ModelContainer(); }));
    CaptureCatGameInstaller& installer = *Installer();
    const auto& services = installer.Services();
    // The services are checked by position: the view manager and the camera manager come before
    // the game manager.
    ASSERT_EQ(services.size(), 3u);
    EXPECT_NE(dynamic_cast<CaptureCatGameViewManager*>(services[0]), nullptr);
    EXPECT_NE(dynamic_cast<CameraManager*>(services[1]), nullptr);
    EXPECT_EQ(dynamic_cast<CaptureCatGameManager*>(services[2]), installer.Manager());
    // The scene's own locator must hand out the very config the level was built with, so that
    // views and model read the same values.
    ServiceLocator& scene = ServiceLocator::ForSceneOf(installer);
    EXPECT_EQ(scene.TryGet<CaptureCatConfig>(), Level()->Config);
    EXPECT_EQ(scene.TryGet<engine::Camera>(), installer._cameraDynamic.Get());
    EXPECT_FALSE(installer.Manager()->UseOldTutorial());
    EXPECT_EQ(installer.Manager()->ModelContainer(), Level());
    EXPECT_EQ(installer.Manager()->LevelData(), Level()->LevelData.get());
    EXPECT_EQ(installer.Manager()->Config(), Level()->Config);

    // The retry replaces the level while its scene is open, so Level() is asked again and the
    // manager's earlier container is not reused.
    RetryMinigameCommandExtensions::ExecuteRetryMinigameCommand(commands);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(BlockColors(), (std::vector<CtcColor>{CtcColor::Blue, CtcColor::Red})) << "the retry's variant swaps the two colours";
    // What the retry stored about its variant: the level, the attempt and the colour map. The
    // first start was attempt 1 and got no variant, so the retry is number 2.
    const SeedColorVariantModel& record = Meta()->SeedColorVariantModel;
    EXPECT_EQ(record.LastVariantLevelId.Value(), Guid::Parse(FixtureUuid));
    EXPECT_EQ(record.LastVariantAttemptNumber, 2);
    // Pairs are written as old>new in block order: red became blue and blue became red, which
    // turns {Red, Blue} into {Blue, Red}.
    EXPECT_EQ(record.LastVariantMapPairs, "Red>Blue,Blue>Red");
    // Compared as addresses, which needs both sides as the interface type. One shared object means
    // that the progress model can't keep the old colours next to a recoloured board.
    EXPECT_EQ(Meta()->LevelProgressionModel.CurrentlyPlayingSequenceEntry->LevelData.get(), static_cast<const IMiniGameLevelData*>(Level()->LevelData.get()))
        << "the playing entry shows the same colours";

    EndMinigameCommandExtensions::ExecuteEndMinigameCommand(commands);
    EXPECT_EQ(Level(), nullptr) << "leaving drops the level";
    auto& again = StartMinigameCommandExtensions::GetStartMinigameCommand(commands, MiniGameType::CaptureCat);
    ASSERT_TRUE(again.CanExecute()) << again.GetStatus()->ReasonMessage;
    // A second start after the end shows that ending left no state behind that would refuse a new
    // level.
    again.Execute();
    EXPECT_NE(Level(), nullptr);
}

// From the sixth level on, where boosters unlock: a time freeze before the first touch finds the
// clock not started and is refused before anything is paid.
TEST_F(CaptureCatBootTest, ATimeFreezeBeforeTheClockStartsIsRefusedAndCostsNothing) {
    Boot();
    auto& commands = Find<CommandService>();
    // The index counts from zero, so 5 is the sixth level. It is set before the start command is
    // asked, as the level comes from the progress at that time.
    Meta()->LevelProgressionModel.GetMinigameProgression(MiniGameType::CaptureCat)->CurrentLevelIndex = 5;
    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(commands, MiniGameType::CaptureCat);
    ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
    start.Execute();
    // The refusal below is about the clock, so it would prove nothing on a level without a time
    // limit.
    ASSERT_TRUE(Level()->IsTimeBasedLevel());
    auto& apply = ApplyBoosterCommandExtensions::GetApplyBoosterCommand(commands, BoosterConfigConstants::Booster_TimeFreeze,
                                                                        std::shared_ptr<BoosterAdditionalDataBase>());
    std::shared_ptr<const ApplyBoosterCommand::Status> applied;
    EXPECT_FALSE(apply.CanExecute(applied, true));
    // The reason is compared as well, because a booster that was still locked or missing would be
    // refused too, and the test would pass for the wrong cause.
    EXPECT_EQ(applied->ReasonMessage, "Can't apply booster: Level timer not started");
    auto& use = UseInventoryBoosterCommandExtensions::GetUseInventoryBoosterCommand(
        commands, MiniGameType::CaptureCat, ResourceConfigConstants::Booster_TimeFreeze, std::shared_ptr<BoosterAdditionalDataBase>());
    std::shared_ptr<const UseInventoryBoosterCommand::Status> status;
    EXPECT_FALSE(use.CanExecute(status, true)) << "the button's command, which pays, is refused with it";
    // Neither refused check may leave a trace: no free use is booked and the level is not frozen.
    EXPECT_TRUE(Meta()->BoosterModel.FreeBoosterUsageDict.empty());
    EXPECT_FALSE(Level()->IsFrozen());

    // The level timer starts the clock at the first touch, whose selection runs a command.
    Level()->SetHasTimerStarted(true);
    // The timer flag was set directly on the model and not by a command, so the earlier refusal
    // has to be dropped by hand before the same command is asked again.
    commands.InvalidateCommandStatuses();
    ASSERT_TRUE(use.CanExecute(status, true)) << status->ReasonMessage;
    use.Execute();
    EXPECT_TRUE(Level()->IsFrozen()) << "once the clock runs, the freeze goes through the dispatch";
}

// The goals pop-up before a capture-cat level tells the game's goal, not the template's "Goal".
TEST_F(CaptureCatBootTest, TheGoalsPopUpTellsCaptureCatsGoal) {
    Boot();
    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(Find<CommandService>(), MiniGameType::CaptureCat);
    ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
    start.Execute();
    // The pop-up is left open here, since its text and picture are what is checked. The check gets
    // a tick function so that it can run frames itself until the window is up.
    Find<GameStateService>().ChangeState(GameStateType::Game_CaptureCat).Forget();
    ::parlor::test::ExpectLevelGoals(*engine, Find<IUiManagerService>(), [this] { Tick(); }, "Capture cat", "Slide the blocks over their cats",
                                     "capture_cat_level_goals");
}

}  // namespace
}  // namespace parlor::capturecat
