#pragma once

#include "Game/Core/IViewDependant.h"
#include "Game/Core/ManagerBase.h"
#include "Schemas/GeneratedCode/GameElementTouched.h"
#include "Utilities/Vector2Int.h"
#include "engine/core/Signal.h"

namespace parlor {
class IAnalyticsService;
class TutorialViewManagerBase;
}  // namespace parlor

namespace parlor::tilesort {

class TileSortGameManager;
class TileSortGameViewManager;
class TileSortShuffleManager;
struct Tile;

// The only place taps become moves: it asks the board whether the tile can be taken and hands
// it to the game manager as a valid or an invalid move, reporting every tap it takes.
class TileSortItemSelectionManager final : public ManagerBase, public IViewDependant {
public:
    void ResolveServices() override;
    void DeInit() override;
    void BeforeViewChanged() override;
    void OnViewChanged() override;
    // The tutorial's step shows and the board takes taps.
    void StartGame();
    void HandleCellClicked(Tile& tile);

    int TouchNumber() const { return _touchNumber; }

private:
    void TrackTouch(Vector2Int cell, GameElementTouched::Outcome outcome);

    TileSortGameManager* _gameManager = nullptr;
    TileSortGameViewManager* _viewManager = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    TutorialViewManagerBase* _tutorialManager = nullptr;
    const TileSortShuffleManager* _shuffleManager = nullptr;
    engine::Connection _taps;
    int _touchNumber = 0;
};

}  // namespace parlor::tilesort
