/*
 * Drives the whole game from boot to a running tile sort level and gives tests short ways to reach
 * its parts. StartFromTheMenu has to succeed first, because the accessors go through the installer
 * of the loaded scene and dereference what they find. After that a test taps tiles by id, waits
 * for their flights with Landed, or runs a booster effect to its end with Apply. The tile pickers
 * read the live grid and tray, so their answers hold only until the next tap.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "Game/Minigames/TileSort/Boosters/TileSortExtraSpaceManager.h"
#include "Game/Minigames/TileSort/Boosters/TileSortShuffleManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameInstaller.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameViewManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortUndoManager.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "Game/Minigames/TileSort/Views/TileSortConfig.h"
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"
#include "Game/Minigames/TileSort/Views/TileSortExtraSpaceView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayCellView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayView.h"
#include "Game/Minigames/TileSort/Views/TileSortView.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionSequenceModel.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/FixtureGameTest.h"
#include "support/PlayScriptSaves.h"

namespace parlor::tilesort {

// The shipped game booted to its main menu; tile sort started from its card on a level with
// covered tiles unless told otherwise, its boosters run as the HUD runs them once paid for.
class TileSortBootTest : public test::FixtureGameTest {
protected:
    // The third level: two layers, no tutorial.
    static constexpr int LayeredLevel = 2;

    TileSortGameInstaller* TileInstaller() { return SceneRootComponent<TileSortGameInstaller>(); }
    // Valid only while the tile sort scene is loaded: both the installer and the cast result are
    // dereferenced at once.
    TileSortGameManager& GameManager() { return *dynamic_cast<TileSortGameManager*>(TileInstaller()->GameManager()); }
    template <class T>
    T& SceneService() {
        // Looks in the locator of the installer's own scene, not in the global one that holds the
        // level progression.
        return ServiceLocator::ForScene(TileInstaller()->GetGameObject().GetScene()).Get<T>();
    }
    TileSortView& View() { return *SceneService<TileSortGameViewManager>().View(); }
    TileSortElementsView& Elements() { return *View().ElementsView(); }
    TileSortTrayView& Tray() { return *View().TrayView(); }
    TileGrid& Grid() { return *GameManager().Grid(); }
    GameMenuScreenPresenter& Menu() { return ServiceLocator::ForScene(TileInstaller()->GetGameObject().GetScene()).Get<GameMenuScreenPresenter>(); }

    // A failed assertion leaves only this helper; the calling test goes on.
    void Tap(int id) {
        TileSortBoardItemView* view = Elements().GetCellView(id);
        ASSERT_NE(view, nullptr) << id;
        view->HandleClick();
    }
    bool Landed() {
        return TickUntil([this] { return GameManager().TilesInFlight() == 0; }, 240);
    }
    // Runs the effect to its end as the frame does after the HUD has paid.
    void Apply(IBoosterEffect& effect) {
        // The task stays in this frame until it completes, since the wait below refers to it.
        // Completion alone does not mean success, so a fault is checked separately.
        engine::Task<void> run = effect.ApplyAsync();
        ASSERT_TRUE(TickUntil([&run] { return run.IsCompleted(); }, 240));
        ASSERT_FALSE(run.IsFaulted());
    }
    void StartFromTheMenu(int levelIndex = LayeredLevel) {
        // The save has to be in place before Build boots the game on that data folder.
        test::InstallPlayScriptSave("liquid_sort_unlocked.json", data.Root());
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        // The index counts from 0 and is set after the boot but before the card is pressed, so
        // that the card starts this level.
        ServiceLocator::Global().Get<LevelProgressionDataProvider>().GetMinigameProgression(MiniGameType::TileSort)->CurrentLevelIndex =
            levelIndex;
        ASSERT_TRUE(PlayFromCard(MiniGameType::TileSort));
        // The order of the conditions matters: GameManager dereferences the installer and Elements
        // needs the view, so each is asked for only after the earlier checks have passed.
        ASSERT_TRUE(TickUntil([this] {
            return IsState(GameStateType::Game_TileSort) && TileInstaller() && GameManager().Grid() && !GameManager().IsLaunchingGame() &&
                   Elements().IsRevealed();
        }));
    }
    // Tappable tiles, no two of one shape, so taps on them never make a three.
    std::vector<int> DistinctTappable(std::size_t count, bool withChildren = false) {
        std::vector<int> ids;
        std::vector<TileShape> shapes;
        for (Tile* tile : Grid().GetCollectibleTiles()) {
            if (ids.size() == count) break;
            if (std::find(shapes.begin(), shapes.end(), tile->Shape) != shapes.end()) continue;
            // Skipped before its shape is noted, so a later tile of the same shape that has
            // children can still be picked.
            if (withChildren && tile->Children.empty()) continue;
            shapes.push_back(tile->Shape);
            ids.push_back(tile->Id);
        }
        return ids;
    }
    // Taps a tappable board tile whose shape the tray holds fewer than twice: never a three.
    void TapWithoutMatch() {
        std::map<TileShape, int> inTray;
        // A shape absent from the tray reads as 0 in the map, so its tile may be tapped.
        for (const auto& slot : Tray().Slots().Slots()) ++inTray[slot.Item];
        for (Tile* tile : Grid().GetCollectibleTiles())
            if (inTray[tile->Shape] < 2) {
                Tap(tile->Id);
                // Leaves at once, because the tap changes the board being walked.
                return;
            }
        FAIL() << "no tile to tap without a match";
    }
    struct Place {
        Vector2Int position;
        int layer;
    };
    // The tile must still be on the board, so call this before it is tapped. The result is a copy
    // and outlives the tile.
    Place PlaceOf(int id) { return {Grid().FindTile(id)->Position, Grid().FindTile(id)->Layer}; }
};

}  // namespace parlor::tilesort
