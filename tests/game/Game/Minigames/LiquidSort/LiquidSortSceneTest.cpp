/*
 * Boots the game, starts a liquid-sort level through the meta-game and checks the loaded scene
 * from inside. StartAt takes the steps in order: main menu, level index, start command, state
 * change, then ticking until the manager holds a level. One test compares the scene's services
 * with the installer's own objects; the other runs the tutorial widget on a hand-made board and
 * taps its pop-ups away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameInstaller.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameManager.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameViewManager.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortTutorialWidget.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortViewConfig.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/GameItemTutorialView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortBoardText.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortSceneFind.h"
#include "support/BootSceneFixture.h"

namespace parlor::liquidsort {
namespace {

// The booted game with liquid sort's real scene, a level of its sequence started.
class LiquidSortSceneTest : public parlor::test::BootSceneTest {
protected:
    // Looked up anew on each call and null until the scene is loaded, so waiting code has to test
    // it first.
    LiquidSortGameInstaller* Installer() { return test::FindLiquidSortInstaller(*engine); }
    void StartAt(int levelIndex) {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
        auto meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
        // Counted from zero and set before the start command runs: StartAt(13) plays level 14.
        meta->LevelProgressionModel.GetMinigameProgression(MiniGameType::LiquidSort)->CurrentLevelIndex = levelIndex;
        auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(Find<CommandService>(), MiniGameType::LiquidSort);
        ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
        start.Execute();
        // The state change is not awaited; it goes on while the frames below tick.
        Find<GameStateService>().ChangeState(GameStateType::Game_LiquidSort).Forget();
        // Each link can still be null while the scene loads, so it is tested before the next one
        // is reached through it.
        ASSERT_TRUE(TickUntil([this] { return Installer() && Installer()->Manager() && Installer()->Manager()->ModelContainer(); }));
        ASSERT_TRUE(SkipLevelGoals());
        Tick(30);
    }
    // Asks the locator of the installer's scene. The installer is dereferenced, so the scene has
    // to be loaded by then.
    template <class T>
    T* SceneService() {
        return ServiceLocator::ForSceneOf(*Installer()).TryGet<T>();
    }
    GameItemTutorialView* PopUp() {
        GameItemTutorialView* view = nullptr;
        return Find<IUiManagerService>().TryGetTopWindow(ScreenIds::GameItemTutorialPopUp, view) ? view : nullptr;
    }
    // Returns a copy of the keys as they stand now, so it has to be called again after a pop-up.
    std::set<std::string> Viewed() { return Find<IModelContainerService>().GetContainer<GameMetaModelContainer>()->TutorialModel.ViewedTutorialKeys; }
};

TEST_F(LiquidSortSceneTest, TheSceneSetsUpItsServicesInOrderAndItsManagerRunsTheStartedLevel) {
    StartAt(13);
    LiquidSortGameInstaller* installer = Installer();
    const auto& services = installer->Services();
    // Asserted, because the indexes below would run past a shorter list.
    ASSERT_EQ(services.size(), 3u);
    EXPECT_NE(dynamic_cast<LiquidSortGameViewManager*>(services[0]), nullptr);
    EXPECT_NE(dynamic_cast<CameraManager*>(services[1]), nullptr);
    EXPECT_EQ(dynamic_cast<LiquidSortGameManager*>(services[2]), installer->Manager());

    EXPECT_EQ(SceneService<LiquidSortViewConfig>(), Find<ConfigService>().GetConfigSingleton<LiquidSortViewConfig>());
    // Needed beside the comparison above, which two nulls would pass too.
    EXPECT_NE(SceneService<LiquidSortViewConfig>(), nullptr);
    EXPECT_EQ(SceneService<engine::Camera>(), installer->_cameraStatic.Get());
    EXPECT_EQ(SceneService<ViewManagerBase>(), services[0]);
    EXPECT_EQ(SceneService<CameraManager>()->Camera(), installer->_cameraDynamic.Get());
    EXPECT_EQ(SceneService<CameraManager>()->HighlightCamera(), installer->_cameraHighlightDynamic.Get());
    EXPECT_EQ(SceneService<GameManagerBase>(), installer->Manager());
    EXPECT_EQ(SceneService<LiquidSortTutorialWidget>(), installer->_tutorialWidget.Get());
    // The widget is found under its own type and under its interface, and both must lead to the
    // same object.
    EXPECT_EQ(SceneService<ITutorialWidget>(), installer->_tutorialWidget.Get());

    // Level 14: the manager holds the level the start set up and reports it.
    LiquidSortGameManager& manager = *installer->Manager();
    EXPECT_EQ(manager.ModelContainer(), Find<IModelContainerService>().GetContainer<LiquidSortModelContainer>());
    EXPECT_EQ(SceneService<LiquidSortModelContainer>(), manager.ModelContainer().get());
    EXPECT_EQ(manager.CurrentLevelDifficulty(), LevelDifficulty::Hard);
    const auto start = manager.CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Start);
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(std::get<std::int64_t>(start->at("liquidSortTotalRods")), static_cast<std::int64_t>(manager.ModelContainer()->Bottles.size()));
    // The shipped colour configs name themselves in the colour list.
    EXPECT_NE(std::get<std::string>(start->at("liquidSortUniqueColors")).find("BottleItemConfig: "), std::string::npos);
    // A lost level still yields a map, but an empty one; the start fills it with the bottle count
    // and the colours.
    EXPECT_TRUE(manager.CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Lose)->empty());
}

TEST_F(LiquidSortSceneTest, TheVeilPopUpComesBeforeTheFrozenOneAndEachShowsOncePerPlayer) {
    StartAt(0);
    // As the board does in its Init: the widget with the scene's context, then the level.
    LiquidSortTutorialWidget& tutorial = *Installer()->_tutorialWidget.Get();
    tutorial.InitAbstract(*Installer()->GetGameObject().GetComponent<ContextBase>());
    ASSERT_EQ(tutorial.Handlers().size(), 3u);
    // Separate from the level in play. The widget gets only its address, so it has to outlive both
    // tutorial runs below.
    LiquidSortModelContainer level;
    // The hidden unit sits in bottle 0, ahead of the veil and the frozen bottle, yet its pop-up
    // comes last: the order is not that of the bottles.
    level.Bottles = test::Bottles({"aAbb", "c:bbaa", "F:cccc", "...."});
    tutorial.Setup(nullptr, nullptr, &level, nullptr);

    // The task is held while the loop ticks and taps, and it must be complete once the third
    // pop-up is dismissed.
    engine::Task<void> run = tutorial.TryActivateHandlerTutorial();
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(TickUntil([this] { return PopUp() != nullptr; })) << i;
        shown.push_back(PopUp()->_headerTop->GetText());
        Tick(90);
        engine::PointerEventData tap;
        PopUp()->_btn->Button()->OnPointerClick(tap);
        // Gives the tapped pop-up time to go; if it were still on top, the next round would read
        // the same header again.
        Tick(30);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Veiled bottles", "Frozen bottles", "Hidden colours"}));
    EXPECT_TRUE(run.IsCompleted());
    for (const char* key : {"Veil", "FrozenBottle", "HiddenBoxPopUp"}) EXPECT_EQ(Viewed().count(key), 1u) << key;

    // The keys are recorded by now, so nothing is left to show and the task must be complete
    // without a single tick.
    engine::Task<void> again = tutorial.TryActivateHandlerTutorial();
    EXPECT_TRUE(again.IsCompleted());
    Tick();
    EXPECT_EQ(PopUp(), nullptr);
}

}  // namespace
}  // namespace parlor::liquidsort
