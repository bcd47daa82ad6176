#pragma once

#include "Game/Core/IViewDependant.h"
#include "Game/Core/ManagerBase.h"
#include "Game/Minigames/ClosetSort/ShelfElementType.h"
#include "Schemas/GeneratedCode/GameElementTouched.h"
#include "Utilities/Vector2Int.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace parlor {
class IAnalyticsService;
class IHapticsService;
class TutorialViewManagerBase;
}  // namespace parlor

namespace parlor::closetsort {

class ClosetSortAudioPresenter;
class ClosetSortBoardView;
class ClosetSortGameManager;
class ClosetSortGameViewManager;
class ClosetSortLevelModel;

// Turns taps on the board into selections and moves of the level model, hands what the model did
// to the board view, and reports every tap. While a move's animations run, taps are ignored.
class ClosetSortShelvesManager final : public ManagerBase, public IViewDependant {
public:
    static constexpr Vector2Int NO_SELECTED_GAME_ITEM{-1, -1};
    // The verdict waits this long after a move's animations.
    static constexpr float VerdictDelay = 0.6f;

    // Resolves the game manager, the view manager, analytics, the tutorial, haptics and the
    // sounds, then takes the board view.
    void Init(ContextBase& context) override;
    void DeInit() override;
    void BeforeViewChanged() override;
    void OnViewChanged() override;
    // A new attempt: the board is built from the model.
    void Prepare(ClosetSortLevelModel& levelModel);
    // The level starts: the board takes taps and the tutorial's step shows.
    void Launch();

    void OnGameItemClicked(Vector2Int address);

    Vector2Int SelectedGameItem() const { return _selectedGameItem; }
    bool IsCascading() const { return _isCascading; }
    int TouchNumber() const { return _touchNumber; }

private:
    struct Tap {
        ShelfElementType Kind = ShelfElementType::Empty;
        bool Interactable = false;
    };

    Tap Select(Vector2Int address);
    Tap Swap(Vector2Int address);
    void Deselect();
    void SendTouch(Vector2Int address, GameElementTouched::Outcome outcome);
    void Unsubscribe();

    engine::Ref<ClosetSortBoardView> _boardView;
    ClosetSortLevelModel* _levelModel = nullptr;
    ClosetSortGameManager* _gameManager = nullptr;
    ClosetSortGameViewManager* _viewManager = nullptr;
    TutorialViewManagerBase* _tutorialManager = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    IHapticsService* _hapticsService = nullptr;
    ClosetSortAudioPresenter* _audioPresenter = nullptr;
    int _touchNumber = 0;
    Vector2Int _selectedGameItem = NO_SELECTED_GAME_ITEM;
    bool _isCascading = false;
    engine::Tween _cascadeTimer;
    engine::Connection _boardTaps;
};

}  // namespace parlor::closetsort
