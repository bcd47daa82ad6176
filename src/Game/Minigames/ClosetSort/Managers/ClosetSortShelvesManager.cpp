/*
 * Runs the tap cycle of the board. With nothing selected a tap tries to pick an item up, a tap on
 * the selected cell puts it down, and a tap elsewhere tries the move; the selected address, or its
 * marker for none, decides which. The model rules on each action first and the board view then
 * shows the result. Init comes before Prepare, and Prepare before Launch, which connects the taps.
 */
#include "Game/Minigames/ClosetSort/Managers/ClosetSortShelvesManager.h"

#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Core/Analytics/BoardTouchRecord.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioPresenter.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortGameManager.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortGameViewManager.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortBoardView.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/HapticsService/IHapticsService.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace parlor::closetsort {

void ClosetSortShelvesManager::Init(ContextBase& context) {
    ManagerBase::Init(context);
    _gameManager = &context.GetService<ClosetSortGameManager>();
    _viewManager = &context.GetService<ClosetSortGameViewManager>();
    _analyticsService = &context.GetService<IAnalyticsService>();
    _tutorialManager = context.TryGetService<TutorialViewManagerBase>();
    _hapticsService = context.TryGetService<IHapticsService>();
    _audioPresenter = context.TryGetService<ClosetSortAudioPresenter>();
    // If no view exists yet the board stays null, and a later view change fills it in.
    OnViewChanged();
}

void ClosetSortShelvesManager::DeInit() {
    ManagerBase::DeInit();
    // The pending callback writes to this object, so it must not fire after teardown.
    _cascadeTimer.Kill();
    Unsubscribe();
}

void ClosetSortShelvesManager::Unsubscribe() { _boardTaps.Disconnect(); }

void ClosetSortShelvesManager::BeforeViewChanged() {
    if (_boardView.Get()) Unsubscribe();
}

// Renews the reference alone; taps from a new board are not connected until Launch.
void ClosetSortShelvesManager::OnViewChanged() {
    ClosetSortView* view = _viewManager ? _viewManager->View() : nullptr;
    _boardView = view ? view->BoardView() : nullptr;
}

void ClosetSortShelvesManager::Prepare(ClosetSortLevelModel& levelModel) {
    // The last attempt's board takes no more taps; this one's only once the level has started.
    Unsubscribe();
    _levelModel = &levelModel;
    _selectedGameItem = NO_SELECTED_GAME_ITEM;
    // A timer left from the last attempt could fire during a new move's animations and let taps in
    // too early, so it is killed along with the flag.
    _isCascading = false;
    _cascadeTimer.Kill();
    ClosetSortBoardView* board = _boardView.Get();
    if (board) {
        board->SetServices(_hapticsService, _audioPresenter);
        board->Init(levelModel);
    }
}

void ClosetSortShelvesManager::Launch() {
    Unsubscribe();
    if (ClosetSortBoardView* board = _boardView.Get())
        _boardTaps = board->OnGameItemClicked().Connect([this](Vector2Int address) { OnGameItemClicked(address); });
    if (_tutorialManager) _tutorialManager->DoTutorialStep();
}

void ClosetSortShelvesManager::OnGameItemClicked(Vector2Int address) {
    // A tap dropped here, or refused by the tutorial below, changes neither the selection nor the
    // touch number and is not reported.
    if (_isCascading || !_levelModel || !_levelModel->CanPlay()) return;
    ClosetSortBoardView* board = _boardView.Get();
    // The tutorial knows shelves by grid position and the board by index, so the address is
    // translated; without a board the position falls back to (0, 0).
    const Vector2Int shelf = board ? board->ShelfIndexToPos(address.x) : Vector2Int{0, 0};
    if (_tutorialManager && !_tutorialManager->IsClickAllowed({shelf.x, shelf.y, address.y})) return;

    GameElementTouched::Outcome outcome = GameElementTouched::Outcome::Rejected;
    if (_selectedGameItem == NO_SELECTED_GAME_ITEM) {
        const Tap tap = Select(address);
        _analyticsService->LevelClosetSortItemClick(address, tap.Kind, tap.Interactable, LevelClickType::Selection);
        // The selection left behind tells the result: still none means the cell gave nothing,
        // while a held item awaits its second tap.
        outcome = _selectedGameItem == NO_SELECTED_GAME_ITEM ? GameElementTouched::Outcome::Rejected : GameElementTouched::Outcome::Pending;
    } else if (_selectedGameItem == address) {
        Deselect();
        _analyticsService->LevelClosetSortItemClick(address, ShelfElementType::Item, true, LevelClickType::Deselection);
        outcome = GameElementTouched::Outcome::Rejected;
    } else {
        const Tap tap = Swap(address);
        _analyticsService->LevelClosetSortItemClick(address, tap.Kind, tap.Interactable, LevelClickType::Move);
        outcome = _selectedGameItem == NO_SELECTED_GAME_ITEM ? GameElementTouched::Outcome::Completed : GameElementTouched::Outcome::Pending;
    }
    SendTouch(address, outcome);
    if (_tutorialManager) _tutorialManager->FinishStep();
}

// Both callers arrive with nothing selected, so a refusal by the model leaves it that way.
ClosetSortShelvesManager::Tap ClosetSortShelvesManager::Select(Vector2Int address) {
    ShelfElement item;
    Tap tap;
    const bool selected = _levelModel->TrySelectItem(address, item, tap.Interactable);
    tap.Kind = selected ? ShelfElementType::Item : ShelfElementType::Empty;
    ClosetSortBoardView* board = _boardView.Get();
    if (selected) {
        _selectedGameItem = address;
        if (board) board->SelectItem(address, true);
    } else if (board) {
        board->WrongClick(address);
    }
    return tap;
}

void ClosetSortShelvesManager::Deselect() {
    // The view is told before the address is wiped, as the address says which cell to put down.
    if (ClosetSortBoardView* board = _boardView.Get()) board->SelectItem(_selectedGameItem, false);
    _selectedGameItem = NO_SELECTED_GAME_ITEM;
}

ClosetSortShelvesManager::Tap ClosetSortShelvesManager::Swap(Vector2Int address) {
    const Vector2Int from = _selectedGameItem;
    std::vector<MoveData> steps;
    ShelfElement replaced;
    bool interactable = false;
    // A refused move turns the tap into a fresh selection. With (0, 1) held and a move to (2, 0)
    // refused, the selection ends at (2, 0) if that cell can be picked up, otherwise at none.
    if (!_levelModel->MoveFromTo(from, address, steps, replaced, interactable)) {
        Deselect();
        return Select(address);
    }
    ClosetSortBoardView* board = _boardView.Get();
    // The model has already changed by now; the view replays the steps. Without a board the
    // duration is 0 and taps are not blocked.
    const float duration = board ? board->MoveFromTo(from, address, steps) : 0;
    if (duration > 0) {
        _isCascading = true;
        _cascadeTimer.Kill();
        _cascadeTimer = engine::Tweens::DelayedCall(duration, [this] { _isCascading = false; }).SetLink(Context->GetGameObject());
    }
    _analyticsService->LevelMoveDone(from, address);
    _selectedGameItem = NO_SELECTED_GAME_ITEM;
    // After 1.2 seconds of animation the verdict comes at 1.8, while taps are let in again at 1.2.
    _gameManager->OnShelvesStateUpdated(duration + VerdictDelay);
    // The report tells only an empty replaced cell from a filled one; any other kind counts as
    // Item.
    return {replaced.Type == ShelfElementType::Empty ? ShelfElementType::Empty : ShelfElementType::Item, true};
}

void ClosetSortShelvesManager::SendTouch(Vector2Int address, GameElementTouched::Outcome outcome) {
    // Raised before sending, so the first touch is number 1. Prepare does not reset it, so the
    // numbers run on across attempts.
    ++_touchNumber;
    _analyticsService->TrackEvent(BoardTouchRecord::Make(Context->GetGameObject().GetEngine(), _touchNumber, outcome,
                                                         _gameManager->LevelData(), MiniGameType::ClosetSort, address));
}

}  // namespace parlor::closetsort
