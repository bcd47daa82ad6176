/*
 * Owns the grid of the current attempt and drives the other managers around it.
 * ConfigureLevelData() stores the level, CreateLevelModel() builds a grid from it, PrepareView()
 * lays out camera, tray and tiles, and StartGame() lets taps in. A valid move changes the grid at
 * once while its tile view flies to the tray; the landing callback then decides whether to
 * evaluate the result. The grid may therefore be ahead of what is on screen.
 */
#include "Game/Minigames/TileSort/Managers/TileSortGameManager.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Minigames/TileSort/Boosters/TileSortExtraSpaceManager.h"
#include "Game/Minigames/TileSort/Boosters/TileSortShuffleManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameBoardManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortItemSelectionManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortLayoutManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortLevelDataAnalytics.h"
#include "Game/Minigames/TileSort/Managers/TileSortTrayManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortUndoManager.h"
#include "Game/Minigames/TileSort/ConstantSeedGenerator.h"
#include "Game/Minigames/TileSort/TileRandomizer.h"
#include "Game/Minigames/TileSort/TileShapeRemapper.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "Game/Minigames/TileSort/Views/TileSortConfig.h"
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionSequenceModel.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantDataProvider.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantMapPairs.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"

namespace parlor::tilesort {

TileSortGameManager::TileSortGameManager(std::shared_ptr<const TileSortConfig> config) : _config(std::move(config)) {}

void TileSortGameManager::ResolveServices() {
    GameManagerLegacyBase::ResolveServices();
    // The managers fetched with GetService() are used without null checks from here on; only the
    // variant provider below is optional.
    _boardManager = &Context->GetService<TileSortGameBoardManager>();
    _trayManager = &Context->GetService<TileSortTrayManager>();
    _selectionManager = &Context->GetService<TileSortItemSelectionManager>();
    _layoutManager = &Context->GetService<TileSortLayoutManager>();
    _undoManager = &Context->GetService<TileSortUndoManager>();
    _shuffleManager = &Context->GetService<TileSortShuffleManager>();
    _extraSpaceManager = &Context->GetService<TileSortExtraSpaceManager>();
    _cameraManager = &Context->GetService<CameraManager>();
    _variants = Context->TryGetService<SeedColorVariantDataProvider>();
}

void TileSortGameManager::RegisterViewDependants() {
    GameManagerLegacyBase::RegisterViewDependants();
    // Before a view change the selection manager drops its tap connection and the board manager
    // de-initialises the elements view. The tray, layout and camera managers are not registered
    // here.
    AddViewDependant(*_selectionManager);
    AddViewDependant(*_boardManager);
    AddViewDependant(*_undoManager);
    AddViewDependant(*_shuffleManager);
    AddViewDependant(*_extraSpaceManager);
}

void TileSortGameManager::ConfigureLevelData(std::shared_ptr<const IMiniGameLevelData> levelData, bool skipReward) {
    GameManagerLegacyBase::ConfigureLevelData(levelData, skipReward);
    // Becomes null when the level is of another type, which CreateLevelModel() turns into an
    // exception.
    _levelData = std::dynamic_pointer_cast<const TileSortLevelData>(levelData);
}

ILevelModel* TileSortGameManager::CreateLevelModel() {
    if (!_levelData) throw std::logic_error("TileSortGameManager: the level to play is not a tile-sort level");
    const LevelProgressionSequenceModel* progression =
        _levelProgressionDataProvider ? _levelProgressionDataProvider->GetMinigameProgression(MiniGameType::TileSort) : nullptr;
    // Without progression data the attempt counts as 0, both for the variant check and for the
    // report.
    const int attempt = progression ? progression->AttemptCount : 0;
    // The provider is asked with a level number one above the index, so index 0 is asked about as
    // level 1.
    const bool variant = _variants && _config && _variants->IsVariantActive(MiniGameType::TileSort, CurrentLevelIndex() + 1, attempt);
    std::unique_ptr<TileShapeRemapper> remapper;
    if (variant) remapper = std::make_unique<TileShapeRemapper>(_config->GetAvailableStoneShapes());
    // The seed comes from the level itself and not from the attempt number.
    auto randomizer = std::make_shared<TileRandomizer>(std::make_shared<ConstantSeedGenerator>(_levelData->Seed()));
    // Assigning the new grid destroys the previous one, so a pointer taken from Grid() must not be
    // kept across this call.
    _grid = std::make_unique<TileGrid>(_levelData, remapper ? *remapper : TileShapeRemapper::Disabled(), true, randomizer, false);
    // Read only after the grid is built, since the remapper does its work during that
    // construction. An empty map means no icon was swapped, so nothing is reported.
    if (remapper && !remapper->LastAppliedMap().empty() && _analyticsService) {
        _analyticsService->ReportLevelVariantApplied(LevelVariantType::IconSet, VariantMapPairs(remapper->LastAppliedMap()),
                                                     _levelData->LevelGuid(), attempt);
    }
    _tilesInFlight = 0;
    return _grid.get();
}

std::string TileSortGameManager::VariantMapPairs(const std::vector<std::pair<TileShape, TileShape>>& appliedMap) {
    // The map sorts the pairs by their source shape and keeps one pair per source, so the text
    // does not depend on the order of the input.
    const std::map<TileShape, TileShape> map(appliedMap.begin(), appliedMap.end());
    return SeedColorVariantMapPairs::Build(map, [](TileShape s) { return TileShapeName(s); });
}

std::optional<AnalyticsParameters> TileSortGameManager::CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) {
    // There is nothing to describe until CreateLevelModel() has built a grid.
    if (!_grid) return std::nullopt;
    TileSortLevelDataAnalytics analytics(*_grid);
    return analytics.AdditionalParamsForAnalytics(status);
}

engine::Task<void> TileSortGameManager::PrepareView() {
    if (_tutorialManager && _levelData) _tutorialManager->Prepare(*_levelData);
    if (!_grid) co_return;
    // Both offsets stay 0 when there is no HUD.
    float top = 0, bottom = 0;
    if (GameMenuScreenPresenter* hud = MenuPresenter()) hud->GetOffsets(top, bottom);
    // Must come first: it fits the camera to the board, and the tray and extra-space steps below
    // use the resulting camera width.
    _layoutManager->SetData(_grid->SizeMin(), _grid->SizeMax(), _grid->MaxStackedLayerOnLastRow(), top, bottom);
    _trayManager->Prepare(TraySize, _grid->GetHighestTileLayer(), TraySortingOrder, HasReward(), *_grid, _cameraManager->CameraWidth());
    // Comes after the tray is prepared, because the layout reads the tray view's height to place
    // both the tray and the board's container.
    _layoutManager->Prepare();
    // Awaited so that undo, shuffle and extra space are prepared only once the tiles' views have
    // been built.
    co_await _boardManager->Prepare(*_grid);
    _undoManager->Prepare(*_grid);
    _shuffleManager->Prepare(*_grid);
    _extraSpaceManager->Prepare(*_grid, _cameraManager->CameraWidth(), TileSortExtraSpaceManager::TileDimension, _grid->GetHighestTileLayer());
}

engine::Task<void> TileSortGameManager::StartGame() {
    // Taps are connected before the base start is awaited, so they do not wait for it to finish.
    _selectionManager->StartGame();
    co_await GameManagerLegacyBase::StartGame();
}

void TileSortGameManager::RefreshViews() {
    if (TileSortElementsView* elements = _boardManager->ElementsView()) elements->RefreshViews(*_grid);
}

void TileSortGameManager::HandleValidMove(Tile& tile) {
    bool isMatched = false;
    // A refused tile leaves the views, the undo history and the flight count as they were.
    if (!_grid->TryAddTileToTray(tile, MatchCount, isMatched)) return;
    // Taken while the tile still stands where it was: only a move that happened is recorded.
    if (isMatched) {
        // A match wipes the whole history, so undo cannot reach back past it.
        _undoManager->ClearHistory();
    } else {
        _undoManager->CaptureMove(tile);
    }
    // The tile's position and id are still read below, so RemoveTile() must leave the object
    // itself alive.
    _grid->RemoveTile(tile);
    RefreshViews();
    if (_analyticsService)
        _analyticsService->LevelMoveDone(tile.Position);
    if (_tutorialManager) _tutorialManager->FinishStep();

    // Asked after the removal, so an empty board means that the tile just taken was the last one.
    const bool isLastTile = _grid->AllTiles().empty();
    // Looked up before its id is removed from the board. The pointer is used afterwards for the
    // extra space and the flight, so RemoveCellView() must not destroy the view.
    TileSortBoardItemView* view = _boardManager->GetCellView(tile.Id);
    _boardManager->RemoveCellView(tile.Id);
    if (view) _extraSpaceManager->HandleTileRemoval(*view);
    // Counted before any landing can be reported, because OnTileLanded() may run directly below
    // and takes one off again.
    ++_tilesInFlight;
    _onStartAddToTray.Emit();
    // Captured by value for the landing callback, so it carries the outcome of this move even if
    // later taps change the grid during the flight.
    const bool failed = _grid->IsLevelFailed();
    // With no view there is nothing to fly, so the tile lands at once and the count stays
    // balanced.
    if (!view) {
        OnTileLanded(failed);
        return;
    }
    _trayManager->AddItemToTrayAsync(*view, isMatched, isLastTile, failed, [this, failed] { OnTileLanded(failed); }).Forget();
}

void TileSortGameManager::OnTileLanded(bool failedLevel) {
    --_tilesInFlight;
    // With two tiles flying, the first landing brings the count to 1 and evaluates nothing, and
    // the second brings it to 0 and evaluates. A tile whose move failed the level evaluates on
    // landing whatever the count.
    if (_tilesInFlight <= 0 || failedLevel) EvaluateWinLoseConditions(0).Forget();
}

void TileSortGameManager::HandleInvalidMove(Tile& tile) {
    TileSortBoardItemView* view = _boardManager->GetCellView(tile.Id);
    if (!view) return;
    const bool hasLeft = _grid->HasTileAtPosition({tile.Position.x - 1, tile.Position.y});
    // The right neighbour is two cells away because a tile is two cells wide: for a tile at x = 4
    // the cells checked are 3 and 6.
    const bool hasRight = _grid->HasTileAtPosition({tile.Position.x + 2, tile.Position.y});
    view->WrongClick(hasLeft, hasRight);
}

}  // namespace parlor::tilesort
