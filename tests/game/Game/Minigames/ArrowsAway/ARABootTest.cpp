/*
 * Boots the whole game on a private copy of its assets and plays one arrows level from start to
 * end. The start command builds the level model first; the change of game state then loads the
 * scene, whose installer and manager pick that same model up. Loading takes several frames, so the
 * tests have to tick before they touch the scene. Ending the minigame drops the model, and a new
 * start builds a fresh one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"
#include "Game/Minigames/ArrowsAway/Commands/ARATapCommand.h"
#include "Game/Minigames/ArrowsAway/Configs/ARAConfig.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"
#include "Game/Minigames/ArrowsAway/Managers/ARAGameInstaller.h"
#include "Game/Minigames/ArrowsAway/Managers/ARAGameManager.h"
#include "Game/Minigames/ArrowsAway/Managers/ARAGameViewManager.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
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

namespace parlor::arrowsaway {
namespace {

namespace fs = std::filesystem;

// Used for the name of the level file, for the entry in the sequence and for the check of the
// loaded level. The three have to agree, or the game would not find the level.
constexpr const char* FixtureUuid = "a7a00000-0000-4000-8000-000000000101";

// The game over a copy of its assets whose arrows-away sequence is the fixture level: three
// arrows pointing at a fourth that leaves at once.
class ARABootTest : public parlor::test::BootSceneTest {
protected:
    // The files must be in place before Build starts the game on the folder. The method returns
    // void because the ASSERT macros leave it with a plain return.
    void Boot() {
        const fs::path game = assets.Root() / "game";
        // The tests change the assets, so they work on a copy and leave the source folder as it
        // is.
        fs::copy(PARLOR_ASSETS_DIR, game, fs::copy_options::recursive);
        const std::string file = std::string("ArrowsAway_") + FixtureUuid + ".json";
        fs::create_directories(game / "StreamingAssets/Configs/ArrowsAway");
        fs::copy_file(fs::path(PARLOR_TEST_FIXTURES) / "Levels/ArrowsAway" / file, game / "StreamingAssets/Configs/ArrowsAway" / file,
                      fs::copy_options::overwrite_existing);
        // Written after the copy, so that it takes the place of a sequence that came with the
        // assets. With one entry, every start leads to the fixture level.
        assets.Write("game/StreamingAssets/Configs/Sequences/ARALevelsSequence.json",
                     std::string(R"({"sequence_name": "ARALevelsSequence", "loop_from_level": 1, "levels": [
                         {"difficulty": "normal", "mini_game_type": "arrows_away", "skip_reward": false, "uuid": ")") +
                         FixtureUuid + R"("}]})");
        Build(game);
        ASSERT_LT(RunToMainMenu(), 5.0);
    }
    // Null while no level is set up, which the tests use to see that the start created one and the
    // end dropped it.
    std::shared_ptr<ARAModelContainer> Level() { return Find<IModelContainerService>().GetContainer<ARAModelContainer>(); }
    // Searches all loaded scenes, as the minigame's scene may be loaded beside others. Until it is
    // there the result is null, which the wait below relies on.
    ARAGameInstaller* Installer() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            if (auto* sceneRoot = scene->Find(GameStateScenes::RootName))
                if (auto* installer = sceneRoot->GetComponent<ARAGameInstaller>()) return installer;
        return nullptr;
    }
};

TEST_F(ARABootTest, TheStartOpensTheSceneWhoseManagerShowsTheAttemptsAndTheEndDropsTheLevel) {
    Boot();
    auto& commands = Find<CommandService>();
    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(commands, MiniGameType::ArrowsAway);
    ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
    start.Execute();
    // At this point the state has not changed yet: the model exists before the scene does.
    ASSERT_NE(Level(), nullptr) << "the start set the level up";
    EXPECT_EQ(Level()->LevelData->LevelGuid(), Guid::Parse(FixtureUuid));
    // Compares pointers: the level has to use the config singleton itself, not an equal copy.
    EXPECT_EQ(Level()->Config, Find<ConfigService>().GetConfigSingleton<ARAConfig>());
    EXPECT_EQ(Level()->AttemptsLeft, 3);
    EXPECT_EQ(Level()->Grid->Arrows().size(), 4u);

    // The change runs over later frames and its result is not awaited here; the ticks below carry
    // it forward.
    Find<GameStateService>().ChangeState(GameStateType::Game_ArrowsAway).Forget();
    // The conditions go from the outside in, so no null is followed while the scene, the manager
    // or its model is still on the way.
    ASSERT_TRUE(TickUntil([this] { return Installer() && Installer()->Manager() && Installer()->Manager()->ModelContainer(); }));
    ARAGameInstaller& installer = *Installer();
    const auto& services = installer.Services();
    // Has to stop the test on a mismatch, since the next lines index the list.
    ASSERT_EQ(services.size(), 3u);
    EXPECT_NE(dynamic_cast<ARAGameViewManager*>(services[0]), nullptr);
    EXPECT_NE(dynamic_cast<CameraManager*>(services[1]), nullptr);
    // The wait has shown that the manager is not null, so a failed cast cannot pass as equal.
    EXPECT_EQ(dynamic_cast<ARAGameManager*>(services[2]), installer.Manager());
    ServiceLocator& scene = ServiceLocator::ForSceneOf(installer);
    EXPECT_EQ(scene.TryGet<ARAConfig>(), Level()->Config);
    // The scene's own locator must give out the very camera that the installer refers to.
    EXPECT_EQ(scene.TryGet<engine::Camera>(), installer._cameraStatic.Get());
    ARAGameManager& manager = *installer.Manager();
    EXPECT_FALSE(manager.UseOldTutorial());
    EXPECT_TRUE(manager.HasGradients());
    // Both share one model, which is why the tap below shows in the manager without a copy step.
    EXPECT_EQ(manager.ModelContainer(), Level());
    EXPECT_EQ(manager.LevelData(), Level()->LevelData.get());

    // A blocked tap: the HUD's attempts follow the level's.
    ARATapCommandExtensions::ExecuteARATapCommand(commands, 0);
    // Arrow 0 is blocked by the fourth arrow, so its first tap costs one attempt: 3 - 1 = 2.
    EXPECT_EQ(Level()->AttemptsLeft, 2);
    // No frame runs between the tap and this line, so the count must follow at once.
    EXPECT_EQ(manager.AttemptsCount(), 2);

    EndMinigameCommandExtensions::ExecuteEndMinigameCommand(commands);
    EXPECT_EQ(Level(), nullptr) << "leaving drops the level";
    // The attempts stood at 2 when the level ended, so a count of 3 below shows a new model and
    // not the old one.
    auto& again = StartMinigameCommandExtensions::GetStartMinigameCommand(commands, MiniGameType::ArrowsAway);
    ASSERT_TRUE(again.CanExecute()) << again.GetStatus()->ReasonMessage;
    again.Execute();
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->AttemptsLeft, 3) << "a new level starts with full attempts";
}

// The goals pop-up before an arrows-away level tells the game's goal, not the template's "Goal".
TEST_F(ARABootTest, TheGoalsPopUpTellsArrowsAwaysGoal) {
    Boot();
    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(Find<CommandService>(), MiniGameType::ArrowsAway);
    ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
    start.Execute();
    // Nothing is waited for here; the check that follows gets a callback to Tick and runs the
    // frames it needs itself.
    Find<GameStateService>().ChangeState(GameStateType::Game_ArrowsAway).Forget();
    ::parlor::test::ExpectLevelGoals(*engine, Find<IUiManagerService>(), [this] { Tick(); }, "Arrows away", "Tap every arrow off the board",
                                     "arrows_away_level_goals");
}

}  // namespace
}  // namespace parlor::arrowsaway
