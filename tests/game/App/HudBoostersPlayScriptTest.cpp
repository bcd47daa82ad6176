#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "Contexts/ProcessState.h"
#include "Game/Core/Installers/GameInstallerBase.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameManager.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortRodsManager.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortBoardView.h"
#include "Game/Minigames/ColumnSort/Views/RodHiddenItemView.h"
#include "Game/Minigames/ColumnSort/Views/RodItemSprites.h"
#include "Game/Minigames/ColumnSort/Views/RodItemView.h"
#include "Game/Minigames/ColumnSort/Views/RodView.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameInstaller.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameManager.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"
#include "Game/Minigames/TableSort/Managers/GamePanelManager.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameManager.h"
#include "Game/Minigames/TableSort/Models/ItemCellModel.h"
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"
#include "Game/Minigames/TableSort/Views/TableSortItemViewBase.h"
#include "Game/Minigames/TableSort/Views/TableSortPoolView.h"
#include "Game/Minigames/TableSort/Views/TableSortTrayCellView.h"
#include "Game/Minigames/TableSort/Views/TableSortTrayView.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameBoardManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortTrayManager.h"
#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayCellView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayView.h"
#include "Game/Modules/Main/BootScene.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/Automation/PlayScript.h"
#include "Services/Automation/PlayScriptRunner.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/EngineHost.h"
#include "game/Game/Minigames/LiquidSort/LiquidSortDrawnBoard.h"
#include "support/InProcessGameTest.h"
#include "support/PlayScriptSaves.h"
#include "support/TempAssetFolder.h"
#include "support/TestPaths.h"

namespace parlor {
namespace {

// The game as `parlor --headless --script` runs it, with the shipped assets: each HUD booster
// used from its button by the script's taps, and after each the board as drawn held against the
// level's model, as a player who keeps playing would see it.
class HudBoostersPlayScriptTest : public test::InProcessGameTest {
protected:
    HudBoostersPlayScriptTest() : InProcessGameTest("hud-boosters-script-data") {}
    // `level`: the game whose saved level moves to the index given.
    void Boot(const char* save, std::optional<std::pair<MiniGameType, int>> level) {
        test::InstallPlayScriptSave(save, data.Root());
        if (level) test::SetSavedLevelIndex(data.Root(), static_cast<int>(level->first), level->second);
        InProcessGameTest::Boot();
    }
    template <class T>
    T* SceneService() {
        GameInstallerBase* installer = Installer();
        return installer ? ServiceLocator::ForSceneOf(*installer).TryGet<T>() : nullptr;
    }

    // Where liquid sort's drawn bottles disagree with the level's, or "".
    std::string LiquidSortMismatch() {
        auto* manager = SceneService<GameManagerBase>();
        auto* liquid = dynamic_cast<liquidsort::LiquidSortGameManager*>(manager);
        auto* board = liquid ? dynamic_cast<liquidsort::LiquidSortGameWidget*>(liquid->GameWidget()) : nullptr;
        auto level = ServiceLocator::Global().Get<IModelContainerService>().GetContainer<liquidsort::LiquidSortModelContainer>();
        if (!board || !level) return "no liquid-sort board";
        return liquidsort::test::DrawnLiquidSortBoardMismatch(*board, level.get());
    }

    // Where tile sort's drawn tiles disagree with the grid, or "": every tile of the board has its
    // one view, shown, resting where the grid puts it; the tray holds the grid's tray shapes; and
    // no other tile view is shown (a tile gone to the tray or matched drawn on the board).
    std::string TileSortMismatch() {
        auto* manager = dynamic_cast<tilesort::TileSortGameManager*>(SceneService<GameManagerBase>());
        auto* boardManager = SceneService<tilesort::TileSortGameBoardManager>();
        auto* trayManager = SceneService<tilesort::TileSortTrayManager>();
        tilesort::TileGrid* grid = manager ? manager->Grid() : nullptr;
        tilesort::TileSortElementsView* elements = boardManager ? boardManager->ElementsView() : nullptr;
        tilesort::TileSortTrayView* tray = trayManager ? trayManager->TrayView() : nullptr;
        if (!grid || !elements || !tray) return "no tile-sort board";
        std::set<const tilesort::TileSortBoardItemView*> expected;
        for (const tilesort::Tile* tile : grid->AllTiles()) {
            const std::string name = "tile " + std::to_string(tile->Id);
            tilesort::TileSortBoardItemView* view = elements->GetCellView(tile->Id);
            if (!view || !view->GetGameObject().ActiveInHierarchy()) return name + " is on the board but not drawn";
            if (view->GetTile() != tile) return name + "'s view draws tile " + std::to_string(view->GetTile() ? view->GetTile()->Id : -1);
            expected.insert(view);
            if (grid->IsInExtraSpace(*tile)) continue;
            const engine::Vector3 at = view->GetTransform().Position(), want = elements->CalculateTileWorldPosition(*tile);
            if (std::abs(at.x - want.x) > 0.01f || std::abs(at.y - want.y) > 0.01f)
                return name + " is drawn away from its cell (" + std::to_string(tile->Position.x) + ", " + std::to_string(tile->Position.y) + ")";
        }
        std::map<tilesort::TileShape, int> drawnTray, modelTray;
        for (const auto& slot : tray->Slots().Slots()) {
            ++drawnTray[slot.Item];
            if (tilesort::TileSortTrayCellView* cell = tray->Cell(slot.Id))
                if (cell->View()) expected.insert(cell->View());
        }
        for (const auto& [shape, count] : grid->GetTrayShapeCounts())
            if (count > 0) modelTray[shape] = count;
        if (drawnTray != modelTray)
            return "the tray draws " + std::to_string(tray->Slots().Count()) + " tiles for the grid's " +
                   std::to_string(grid->GetTrayTilesCount());
        for (const tilesort::TileSortBoardItemView* view :
             elements->GetGameObject().GetComponentsInChildren<tilesort::TileSortBoardItemView>(false))
            if (!expected.contains(view))
                return "a view of tile " + std::to_string(view->GetTile() ? view->GetTile()->Id : -1) + " is drawn, which the grid no longer has";
        return "";
    }

    // Where column sort's drawn rods disagree with the board's, or "": a rod view a rod, as many
    // pieces on each as the rod holds, and the pieces of one colour drawn alike, of two colours
    // apart (a box not yet opened shows no colour).
    std::string ColumnSortMismatch() {
        auto* manager = dynamic_cast<columnsort::ColumnSortGameManager*>(SceneService<GameManagerBase>());
        auto* rods = SceneService<columnsort::ColumnSortRodsManager>();
        const columnsort::ColumnSortLevelModel* model = manager ? manager->BoardModel() : nullptr;
        const columnsort::ColumnSortBoardView* board = rods ? rods->BoardView() : nullptr;
        if (!model || !board) return "no column-sort board";
        if (board->RodsCount() != static_cast<int>(model->Rods().size()))
            return "the board draws " + std::to_string(board->RodsCount()) + " rods for " + std::to_string(model->Rods().size());
        std::map<std::int32_t, const columnsort::RodItemSprites*> drawn;
        for (int r = 0; r < board->RodsCount(); ++r) {
            const columnsort::RodView* view = board->GetRodView(r);
            const auto items = model->Rods()[static_cast<std::size_t>(r)].Items();
            const std::string name = "rod " + std::to_string(r);
            if (!view || view->ItemsCount() != static_cast<int>(items.size()))
                return name + " draws " + std::to_string(view ? view->ItemsCount() : -1) + " pieces for " + std::to_string(items.size());
            for (int k = 0; k < view->ItemsCount(); ++k) {
                columnsort::RodItemViewBase* piece = view->Item(k);
                const auto* item = dynamic_cast<const columnsort::RodItemView*>(piece);
                if (const auto* box = dynamic_cast<const columnsort::RodHiddenItemView*>(piece)) {
                    if (!box->IsRevealed()) continue;
                    item = box->Item();
                }
                if (!item) return name + " piece " + std::to_string(k) + " draws nothing";
                const auto colour = static_cast<std::int32_t>(items[static_cast<std::size_t>(k)].ItemData.Color);
                const auto [at, added] = drawn.emplace(colour, &item->Sprites());
                if (!added && !(*at->second == item->Sprites())) return name + " piece " + std::to_string(k) + " draws another colour's look";
            }
        }
        for (const auto& [a, sa] : drawn)
            for (const auto& [b, sb] : drawn)
                if (a < b && *sa == *sb) return "two colours drawn alike";
        return "";
    }

    // Where table sort's drawn panel and pool disagree with the level's, or "": the panel's
    // slots draw as many muffins of each kind as the level counts there, and the pool shows the
    // level's pooled muffins in its order, each drawn.
    std::string TableSortMismatch() {
        auto* manager = dynamic_cast<tablesort::TableSortGameManager*>(SceneService<GameManagerBase>());
        auto* panel = SceneService<tablesort::GamePanelManager>();
        const tablesort::TableSortLevel* level = manager ? manager->Model() : nullptr;
        const tablesort::TableSortTrayView* tray = panel ? panel->TrayView() : nullptr;
        const tablesort::TableSortPoolView* pool = panel ? panel->PoolView() : nullptr;
        if (!level || !tray || !pool) return "no table-sort board";
        std::vector<tablesort::ItemDataDto> kinds;
        for (const auto& slot : tray->Slots().Slots()) {
            if (slot.State == TrayCellState::Removed || slot.State == TrayCellState::Merging)
                return "a three still merges in the panel";
            kinds.push_back(slot.Item);
        }
        for (const tablesort::ItemDataDto& kind : kinds)
            if (std::count(kinds.begin(), kinds.end(), kind) != level->PanelCount(kind))
                return "the panel draws " + std::to_string(std::count(kinds.begin(), kinds.end(), kind)) + " muffins of a kind the level counts " +
                       std::to_string(level->PanelCount(kind)) + " of";
        if (static_cast<int>(kinds.size()) != level->PanelTotal())
            return "the panel draws " + std::to_string(kinds.size()) + " muffins for " + std::to_string(level->PanelTotal());
        const std::vector<tablesort::ItemDataDto>& pooled = level->ExtraPool();
        if (pool->Count() != static_cast<int>(pooled.size()))
            return "the pool draws " + std::to_string(pool->Count()) + " muffins for " + std::to_string(pooled.size());
        for (int i = 0; i < pool->Count(); ++i) {
            const tablesort::TableSortTrayCellView* cell = pool->GetCellView(i);
            const std::string name = "pool muffin " + std::to_string(i);
            if (!cell || !cell->View() || !cell->View()->GetGameObject().ActiveInHierarchy()) return name + " is not drawn";
            if (!cell->Model() || !(cell->Model()->ItemData() == pooled[static_cast<std::size_t>(i)])) return name + " draws another kind";
        }
        return "";
    }

    struct Use {
        const char* what;
        const char* steps;
    };
    // From the menu into the level by `enter`, then each use in turn, the drawn board held
    // against the model by `mismatch` at the start and after each.
    void PlayUses(const char* save, const std::string& enter, const std::vector<Use>& uses,
                  const std::function<std::string()>& mismatch, std::optional<std::pair<MiniGameType, int>> level = {}) {
        Boot(save, level);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(Play(enter, "enter.play"), "");
        ASSERT_EQ(mismatch(), "") << "as set up";
        for (const Use& use : uses) {
            ASSERT_EQ(Play(use.steps, "boosters.play", 60), "") << use.what;
            EXPECT_EQ(mismatch(), "") << "after " << use.what;
        }
    }

};

// Column sort's sixth level (five won before): a move taken back by undo, the extra rod, and a
// run moved onto it.
TEST_F(HudBoostersPlayScriptTest, ColumnSortsUndoAndExtraRodLeaveTheDrawnRodsAsTheBoardHasThem) {
    PlayUses("closet_sort_unlocked.json",
             "expect state Main\ntap id:GameCard:ColumnSort\nexpect screen StartMinigamePopup\nwait 0.5s\n"
             "tap id:StartMinigamePopup.Primary\nexpect state Game_ColumnSort\nexpect screen LevelGoalsPopUp\n"
             "tap id:LevelGoalsPopUp.Primary\nwait 1.5s\nexpect text \"Level 6\"\n",
             {
                 {"a move", "tap id:Rod:3\ntap id:Rod:5\nwait 1s\n"},
                 {"its undo", "tap id:BoosterButton:Undo\nwait 1s\n"},
                 {"the extra rod", "tap id:BoosterButton:ExtraSpace\nwait 1s\n"},
                 {"a run onto it", "tap id:Rod:3\ntap id:Rod:7\nwait 1s\n"},
             },
             [this] { return ColumnSortMismatch(); });
    ASSERT_FALSE(HasFatalFailure());
}

// From the menu into liquid sort's sixth level, the first with its boosters: a pour taken back by
// undo, a bottle picked for the shuffle (and a bought one, tapped on while it shakes), the extra
// bottle, and a pour into it.
TEST_F(HudBoostersPlayScriptTest, LiquidSortsUndoShuffleAndExtraBottleLeaveTheDrawnBottlesAsTheLevelHasThem) {
    PlayUses("liquid_sort_unlocked.json",
             "expect state Main\nwait 0.5s\ndrag 540,1300 540,1000\nwait 1s\ntap id:GameCard:LiquidSort\n"
             "expect screen StartMinigamePopup\nwait 0.5s\ntap id:StartMinigamePopup.Primary\nexpect state Game_LiquidSort\n"
             "expect screen LevelGoalsPopUp\ntap id:LevelGoalsPopUp.Primary\nwait 1.5s\nexpect text \"Level 6\"\n",
             {
                 {"a pour", "tap id:Bottle:0\ntap id:Bottle:5\nwait 2.5s\n"},
                 {"its undo", "tap id:BoosterButton:Undo\nwait 2s\n"},
                 {"the shuffle", "tap id:BoosterButton:Shuffle\nexpect text \"Tap a bottle to shuffle it.\"\nwait 0.5s\ntap id:Bottle:0\nwait 3s\n"},
                 // A player who taps on while the shuffled bottle still shakes; the free use is spent,
                 // so the second shuffle is bought with coins first.
                 {"taps during a shake",
                  "tap id:BoosterButton:Shuffle\nexpect screen BuyBoosterPopUp\nwait 0.5s\ntap id:BuyBoosterPopUp.Primary\n"
                  "expect text \"Tap a bottle to shuffle it.\"\nwait 0.5s\ntap id:Bottle:1\nwait 10\ntap id:Bottle:1\ntap id:Bottle:2\nwait 3s\n"},
                 {"the extra bottle", "tap id:BoosterButton:ExtraSpace\nwait 2.5s\n"},
             },
             [this] { return LiquidSortMismatch(); }, std::pair{MiniGameType::LiquidSort, 5});
    ASSERT_FALSE(HasFatalFailure());
    auto level = ServiceLocator::Global().Get<IModelContainerService>().GetContainer<liquidsort::LiquidSortModelContainer>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->ExtraBottlesCount, 1);
    // The extra bottle takes a pour as any other.
    const std::string extra = std::to_string(level->Bottles.size() - 1);
    ASSERT_EQ(Play("tap id:Bottle:1\ntap id:Bottle:" + extra + "\nwait 2.5s\n", "extra.play"), "");
    EXPECT_EQ(level->Moves.size(), 1u);
    EXPECT_EQ(LiquidSortMismatch(), "") << "after a pour into the extra bottle";
}

// Tile sort's sixth level, the first with boosters: two tiles into the tray, the second taken
// back by undo, the board shuffled behind its tornado, the tray's tile moved to the row over the
// tray by extra space, and an undo bought with coins once the free one is spent.
TEST_F(HudBoostersPlayScriptTest, TileSortsUndoShuffleAndExtraSpaceLeaveTheDrawnTilesAsTheGridHasThem) {
    PlayUses("tile_sort_sixth_level.json",
             "expect state Main\ntap id:GameCard:TileSort\nexpect screen StartMinigamePopup\nwait 0.5s\n"
             "tap id:StartMinigamePopup.Primary\nexpect state Game_TileSort\nexpect screen LevelGoalsPopUp\n"
             "tap id:LevelGoalsPopUp.Primary\nwait 1.5s\nexpect text \"Level 6\"\n",
             {
                 {"two taps", "tap id:TileSortTile:15\nwait 0.2s\ntap id:TileSortTile:16\nwait 1s\n"},
                 {"the undo", "tap id:BoosterButton:Undo\nwait 1.5s\n"},
                 {"the shuffle", "tap id:BoosterButton:Shuffle\nwait 2.5s\n"},
                 {"extra space", "tap id:BoosterButton:ExtraSpace\nwait 1.5s\n"},
                 {"a bought undo of a tile from the row",
                  "tap id:TileSortTile:15\nwait 1s\ntap id:BoosterButton:Undo\nexpect screen BuyBoosterPopUp\nwait 0.5s\n"
                  "tap id:BuyBoosterPopUp.Primary\nwait 1.5s\n"},
             },
             [this] { return TileSortMismatch(); });
    ASSERT_FALSE(HasFatalFailure());
}

// Table sort's sixth level: four muffins of four kinds into the panel, three of them parked in
// the pool by extra space, and one tapped back from the pool into the panel.
TEST_F(HudBoostersPlayScriptTest, TableSortsExtraSpaceLeavesTheDrawnPanelAndPoolAsTheLevelHasThem) {
    PlayUses("liquid_sort_unlocked.json",
             "expect state Main\ntap id:GameCard:TableSort\nexpect screen StartMinigamePopup\nwait 0.5s\n"
             "tap id:StartMinigamePopup.Primary\nexpect state Game_TableSort\nexpect screen LevelGoalsPopUp\n"
             "tap id:LevelGoalsPopUp.Primary\nwait 1.5s\nexpect text \"Level 6\"\n",
             {
                 {"four taps", "tap id:TableSortCell:0.4\nwait 0.3s\ntap id:TableSortCell:1.4\nwait 0.3s\ntap id:TableSortCell:2.4\n"
                               "wait 0.3s\ntap id:TableSortCell:3.4\nwait 1.5s\n"},
                 {"extra space", "tap id:BoosterButton:ExtraSpace\nwait 1.5s\n"},
                 {"a muffin back from the pool", "tap id:TableSortPool:0\nwait 1.5s\n"},
             },
             [this] { return TableSortMismatch(); }, std::pair{MiniGameType::TableSort, 5});
    ASSERT_FALSE(HasFatalFailure());
    auto* manager = dynamic_cast<tablesort::TableSortGameManager*>(SceneService<GameManagerBase>());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Model()->ExtraPool().size(), 2u) << "three parked, one tapped back";
    EXPECT_EQ(manager->Model()->PanelTotal(), 2);
}

}  // namespace
}  // namespace parlor
