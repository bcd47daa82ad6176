/*
 * Plays tile sort in the booted game and checks that the model, the views and the reports agree on
 * a tap. A tap changes the grid at once while the tile's flight runs on over later frames, so the
 * tests compare the two at chosen moments. One test clears the first level and watches when the
 * verdict comes; the other taps a covered tile and follows the rejection through animator, click
 * report and journal.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Minigames/TileSort/Managers/TileSortGameInstaller.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameViewManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortItemSelectionManager.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayView.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionSequenceModel.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Game/Modules/MainMenu/PlayableMiniGamesService.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/FixtureGameTest.h"
#include "TileSortBootFixture.h"
#include "support/PlayScriptSaves.h"

namespace parlor::tilesort {
namespace {

// The shipped game booted to its main menu; tile sort started from its card, its first level
// unless told otherwise.
class TileSortPlayTest : public TileSortBootTest {
protected:
    // Hides the base method to change its default from the layered level to the first one; an
    // explicit index is passed on unchanged.
    void StartFromTheMenu(int levelIndex = 0) { TileSortBootTest::StartFromTheMenu(levelIndex); }
};

TEST_F(TileSortPlayTest, ATapMovesTheModelFirstAndThreeQuickTapsWinOnlyAfterTheLastLanding) {
    StartFromTheMenu();
    TileGrid& grid = *GameManager().Grid();
    ASSERT_EQ(grid.AllTiles().size(), 6u);
    // The tutorial lets only the hand's tile through.
    Tap(3);
    EXPECT_NE(grid.FindTile(3), nullptr);
    // A tap blocked by the tutorial is not counted as a touch, unlike the rejected tap on a
    // covered tile in the next test.
    EXPECT_EQ(SceneService<TileSortItemSelectionManager>().TouchNumber(), 0);
    Tap(0);
    // Taken into the model's tray and off the board before its flight has begun.
    EXPECT_EQ(grid.FindTile(0), nullptr);
    EXPECT_EQ(grid.GetTrayTilesCount(), 1);
    EXPECT_EQ(SceneService<TileSortItemSelectionManager>().TouchNumber(), 1) << "touches count from 1";
    EXPECT_EQ(GameManager().TilesInFlight(), 1);
    // The pauses let frames pass between the tutorial's taps; the last three taps further down
    // come with none between them.
    Tick(30);
    Tap(1);
    Tick(30);
    Tap(5);
    ASSERT_TRUE(TickUntil([this] { return GameManager().TilesInFlight() == 0; }, 180));
    // Three of the six tiles are still on the board, so landing alone must not bring a verdict.
    EXPECT_FALSE(GameManager().HasTriggeredWinOrLose());

    Tap(2);
    Tap(3);
    Tap(4);
    // The model is solved as soon as the last tile is taken, although three flights are still
    // under way.
    EXPECT_TRUE(grid.IsLevelSolved());
    EXPECT_EQ(GameManager().TilesInFlight(), 3);
    int frames = 0;
    // The frame limit keeps a flight that never lands from hanging the test. The verdict is
    // checked before each tick, so it may come on the very tick that lands the last tile.
    while (GameManager().TilesInFlight() > 0 && frames < 300) {
        EXPECT_FALSE(GameManager().HasTriggeredWinOrLose()) << "no verdict while a tile still flies";
        Tick();
        ++frames;
    }
    ASSERT_TRUE(TickUntil([this] { return GameManager().HasTriggeredWinOrLose(); }, 30));
    // The merged tiles leave the tray view some frames later, so an empty row is waited for and
    // not expected at once.
    EXPECT_TRUE(TickUntil([this] { return SceneService<TileSortGameViewManager>().View()->TrayView()->Slots().Count() == 0; }, 60));
}

TEST_F(TileSortPlayTest, ACoveredTileShakesAndIsReportedAsARejectedTouchLeavingTheBoardAsItWas) {
    // The third level: two layers, no tutorial.
    StartFromTheMenu(2);
    TileGrid& grid = *GameManager().Grid();
    const Tile* covered = nullptr;
    // Any covered tile will do; the loop keeps the last one it meets.
    for (const Tile* tile : grid.AllTiles())
        if (!tile->IsClickable()) covered = tile;
    ASSERT_NE(covered, nullptr);
    const std::size_t tiles = grid.AllTiles().size();
    // Marks the end of the journal before the tap, so records from the boot and the menu are left
    // out below.
    const auto journalFrom = JournalLines().size();
    // The id and the cell are copied before the tap, so the later checks do not depend on the tile
    // pointer.
    const int id = covered->Id;
    const Vector2Int cell = covered->Position;
    Tap(id);
    EXPECT_EQ(grid.AllTiles().size(), tiles) << "the model is untouched";
    EXPECT_EQ(grid.GetTrayTilesCount(), 0);
    EXPECT_EQ(GameManager().TilesInFlight(), 0);
    engine::Animator* animator = Elements().GetCellView(id)->Animator();
    // A tile is two columns wide, so its neighbours are looked up at x - 1 and x + 2: for a tile
    // at x = 4 these are columns 3 and 6.
    const bool left = grid.HasTileAtPosition({cell.x - 1, cell.y}), right = grid.HasTileAtPosition({cell.x + 2, cell.y});
    // A neighbour on the left alone gives HintL, one on the right alone HintR; with both or
    // neither the trigger is HintF.
    EXPECT_TRUE(animator->IsTriggerSet(left && !right ? "HintL" : right && !left ? "HintR" : "HintF"));

    const std::vector<nlohmann::json> clicks = LevelItemClicks();
    std::vector<nlohmann::json> touches;
    const auto records = JournalLines();
    for (std::size_t i = journalFrom; i < records.size(); ++i)
        if (records[i].value("name", "") == "GameElementTouched") touches.push_back(records[i]["record"]);
    // Asserted before the first element is read, and it also shows that one tap gives one click
    // report.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]["position"], nlohmann::json({cell.x, cell.y}));
    // As in table sort: a tap on an item is movable, and playable only when it could be taken.
    EXPECT_EQ(clicks[0]["is_movable"], true);
    EXPECT_EQ(clicks[0]["is_playable"], false);
    ASSERT_EQ(touches.size(), 1u);
    // A rejected touch still takes a number, so the first one is 1.
    EXPECT_EQ(touches[0]["touch_number"], 1) << "touches count from 1";
    EXPECT_EQ(touches[0]["outcome"], "rejected");
    EXPECT_EQ(touches[0]["cell_x"], cell.x);
    EXPECT_EQ(touches[0]["cell_y"], cell.y);
}

}  // namespace
}  // namespace parlor::tilesort
