#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Minigames/TileSort/Managers/TileSortGameInstaller.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameViewManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortItemSelectionManager.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayView.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Game/Modules/MainMenu/PlayableMiniGamesService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/FixtureGameTest.h"

namespace parlor::tilesort {
namespace {

// The shipped game booted to its main menu; tile sort started from its play button.
class TileSortPlayTest : public test::FixtureGameTest {
protected:
    UiButton* PlayButton() {
        MultiGameplayMainMenuScreen* menu = nullptr;
        Find<IUiManagerService>().TryGetTopWindow(ScreenIds::MainMenu, menu);
        if (!menu || !menu->IsShown()) return nullptr;
        for (auto* id : menu->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>())
            if (id->Id().Id == PlayableMiniGamesService::PlayButtonId(MiniGameType::TileSort)) return id->GetGameObject().GetComponent<UiButton>();
        return nullptr;
    }
    TileSortGameInstaller* TileInstaller() {
        for (engine::Scene* scene : engine->Scenes().LoadedScenes())
            if (auto* root = scene->Find(GameStateScenes::RootName))
                if (auto* installer = root->GetComponent<TileSortGameInstaller>()) return installer;
        return nullptr;
    }
    TileSortGameManager& GameManager() { return *dynamic_cast<TileSortGameManager*>(TileInstaller()->GameManager()); }
    template <class T>
    T& SceneService() {
        return ServiceLocator::ForScene(TileInstaller()->GetGameObject().GetScene()).Get<T>();
    }
    TileSortElementsView& Elements() { return *SceneService<TileSortGameViewManager>().View()->ElementsView(); }
    // A tap on the tile as the player's pointer gives it.
    void Tap(int id) {
        TileSortBoardItemView* view = Elements().GetCellView(id);
        ASSERT_NE(view, nullptr) << id;
        view->HandleClick();
    }
    void StartFromTheMenu() {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        ASSERT_TRUE(TickUntil([this] { return PlayButton() != nullptr; }));
        PlayButton()->InvokeClick();
        ASSERT_TRUE(TickUntil([this] {
            return IsState(GameStateType::Game_TileSort) && TileInstaller() && GameManager().Grid() && !GameManager().IsLaunchingGame() &&
                   Elements().IsRevealed();
        }));
    }
};

TEST_F(TileSortPlayTest, ATapMovesTheModelFirstAndThreeQuickTapsWinOnlyAfterTheLastLanding) {
    StartFromTheMenu();
    TileGrid& grid = *GameManager().Grid();
    ASSERT_EQ(grid.AllTiles().size(), 6u);
    // The tutorial lets only the hand's tile through.
    Tap(3);
    EXPECT_NE(grid.FindTile(3), nullptr);
    EXPECT_EQ(SceneService<TileSortItemSelectionManager>().TouchNumber(), 0);
    Tap(0);
    // Taken into the model's tray and off the board before its flight has begun.
    EXPECT_EQ(grid.FindTile(0), nullptr);
    EXPECT_EQ(grid.GetTrayTilesCount(), 1);
    EXPECT_EQ(SceneService<TileSortItemSelectionManager>().TouchNumber(), 1) << "touches count from 1";
    EXPECT_EQ(GameManager().TilesInFlight(), 1);
    Tick(30);
    Tap(1);
    Tick(30);
    Tap(5);
    ASSERT_TRUE(TickUntil([this] { return GameManager().TilesInFlight() == 0; }, 180));
    EXPECT_FALSE(GameManager().HasTriggeredWinOrLose());

    Tap(2);
    Tap(3);
    Tap(4);
    EXPECT_TRUE(grid.IsLevelSolved());
    EXPECT_EQ(GameManager().TilesInFlight(), 3);
    int frames = 0;
    while (GameManager().TilesInFlight() > 0 && frames < 300) {
        EXPECT_FALSE(GameManager().HasTriggeredWinOrLose()) << "no verdict while a tile still flies";
        Tick();
        ++frames;
    }
    ASSERT_TRUE(TickUntil([this] { return GameManager().HasTriggeredWinOrLose(); }, 30));
    EXPECT_TRUE(TickUntil([this] { return SceneService<TileSortGameViewManager>().View()->TrayView()->Slots().Count() == 0; }, 60));
}

}  // namespace
}  // namespace parlor::tilesort
