/*
 * Listens to taps on the tiles' views from StartGame() until the view changes or DeInit() runs. A
 * tap is dropped unreported if the level is over, a shuffle is running or the tutorial forbids
 * that cell. A tap that gets through is reported to analytics and then passed to the game manager
 * as a valid or an invalid move.
 */
#include "Game/Minigames/TileSort/Managers/TileSortItemSelectionManager.h"

#include "Contexts/ContextBase.h"
#include "Game/Core/Analytics/BoardTouchRecord.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Minigames/TileSort/Boosters/TileSortShuffleManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameManager.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameViewManager.h"
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "engine/core/GameObject.h"
#include <nlohmann/json.hpp>

namespace parlor::tilesort {

void TileSortItemSelectionManager::ResolveServices() {
    _gameManager = &Context->GetService<TileSortGameManager>();
    _viewManager = &Context->GetService<TileSortGameViewManager>();
    // Required, so it is used without a null check; the tutorial and shuffle managers below are
    // optional, and a missing one just skips its check.
    _analyticsService = &Context->GetService<IAnalyticsService>();
    _tutorialManager = Context->TryGetService<TutorialViewManagerBase>();
    _shuffleManager = Context->TryGetService<TileSortShuffleManager>();
}

void TileSortItemSelectionManager::DeInit() { _taps.Disconnect(); }

void TileSortItemSelectionManager::BeforeViewChanged() { _taps.Disconnect(); }

void TileSortItemSelectionManager::OnViewChanged() {}

void TileSortItemSelectionManager::StartGame() {
    if (_tutorialManager) _tutorialManager->DoTutorialStep();
    // Dropped even if no elements view is found below, so that no connection from an earlier start
    // stays active and a tap is not handled twice.
    _taps.Disconnect();
    TileSortView* view = _viewManager ? _viewManager->View() : nullptr;
    if (TileSortElementsView* elements = view ? view->ElementsView() : nullptr)
        _taps = elements->OnClicked().Connect([this](Tile& tile) { HandleCellClicked(tile); });
}

void TileSortItemSelectionManager::HandleCellClicked(Tile& tile) {
    TileGrid* grid = _gameManager->Grid();
    // The grid is already updated while tiles are still flying, so taps stop as soon as the
    // deciding move is made, not when its tile lands.
    if (!grid || grid->IsLevelSolved() || grid->IsLevelFailed()) return;
    if (_shuffleManager && _shuffleManager->IsShuffling()) return;
    if (_tutorialManager && !_tutorialManager->IsClickAllowed({tile.Position.x, tile.Position.y, 0})) return;
    // Read once, before the move, so that both reports and the choice of branch rest on the same
    // answer.
    const bool clickable = tile.IsClickable();
    _analyticsService->LevelTileSortItemClick(tile.Position, clickable, tile.Type == TileType::Stone);
    if (clickable) {
        // Reported ahead of the move, which takes the tile off the board and may go on to evaluate
        // the level.
        TrackTouch(tile.Position, GameElementTouched::Outcome::Completed);
        _gameManager->HandleValidMove(tile);
    } else {
        TrackTouch(tile.Position, GameElementTouched::Outcome::Rejected);
        _gameManager->HandleInvalidMove(tile);
    }
}

void TileSortItemSelectionManager::TrackTouch(Vector2Int cell, GameElementTouched::Outcome outcome) {
    const TileSortLevelData* level = _gameManager->LevelData();
    // The counter is raised before use, so the first touch is number 1. Nothing in this class
    // resets it, so numbering runs on across restarts. Without a level the id is sent as an empty
    // string.
    _analyticsService->TrackEvent(BoardTouchRecord::Build(Context->GetGameObject().GetEngine(), ++_touchNumber, outcome,
                                                          level ? level->LevelGuid().ToString('D') : std::string(),
                                                          MiniGameType::TileSort, cell));
}

}  // namespace parlor::tilesort
