/*
 * Runs the tap cycle of the board. A tap reaches OnRodClicked, which selects, deselects or moves
 * depending on the one piece of state kept between taps, the selected rod's index. The model
 * decides whether a step is legal and is changed first; the board view then animates the result,
 * and its duration goes to the game manager to delay the win or loss check. Init, Prepare and
 * Launch have to run in that order. The board view may be missing, in which case the model still
 * advances and durations are 0.
 */
#include "Game/Minigames/ColumnSort/Managers/ColumnSortRodsManager.h"

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Core/Views/ViewManagerBase.h"
#include "Game/Core/Views/TouchInput.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortUndoManager.h"
#include "Game/Minigames/ColumnSort/Managers/IColumnSortLevelFlow.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortBoardView.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortView.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/HapticsService/IHapticsService.h"
#include "engine/world/Camera.h"

namespace parlor::columnsort {

void ColumnSortRodsManager::Init(ContextBase& context) {
    ManagerBase::Init(context);
    _gameManager = context.TryGetService<IColumnSortLevelFlow>();
    _analyticsService = context.TryGetService<IAnalyticsService>();
    _viewManager = context.TryGetService<ViewManagerBase>();
    _hapticsService = context.TryGetService<IHapticsService>();
    _tutorialManager = context.TryGetService<TutorialViewManagerBase>();
    _undoManager = context.TryGetService<ColumnSortUndoManager>();
    _cameraManager = context.TryGetService<CameraManager>();
    // Picks up a view that exists already, as no change would be announced for it.
    OnViewChanged();
}

void ColumnSortRodsManager::OnViewChanged() {
    // A root view of another type gives null, and so no board.
    auto* view = _viewManager ? dynamic_cast<ColumnSortView*>(_viewManager->BaseView()) : nullptr;
    _boardView = view ? view->BoardView() : nullptr;
    // The lifted run belonged to the old view, so the selection cannot carry over.
    _selectedRodIndex = NO_SELECTED_ROD;
}

void ColumnSortRodsManager::Unsubscribe() { _rodClicked.Disconnect(); }

// Taps stay disconnected after a view change until Launch connects to the new board.
void ColumnSortRodsManager::BeforeViewChanged() { Unsubscribe(); }

void ColumnSortRodsManager::DeInit() {
    ManagerBase::DeInit();
    Unsubscribe();
}

engine::Task<void> ColumnSortRodsManager::Prepare(ColumnSortLevelModel& levelModel, PlatformLayoutConfig layout) {
    // Stored before the board check, so the model is set even when there is no view.
    _levelModel = &levelModel;
    _selectedRodIndex = NO_SELECTED_ROD;
    ColumnSortBoardView* board = _boardView.Get();
    if (!board) return engine::Task<void>::CompletedTask();
    if (_hapticsService) board->SetServices(*_hapticsService);
    return board->Init(levelModel, std::move(layout));
}

void ColumnSortRodsManager::Launch() {
    // Dropping the old connection first keeps a repeated Launch from handling one tap twice.
    Unsubscribe();
    if (ColumnSortBoardView* board = _boardView.Get())
        _rodClicked = board->OnRodClicked().Connect([this](int index) { OnRodClicked(index); });
    if (_tutorialManager) _tutorialManager->DoTutorialStep();
}

void ColumnSortRodsManager::OnRodClicked(int index) {
    // Taps stopped by this check or the tutorial check below leave no trace: no touch number, no
    // analytics and no finished tutorial step.
    if (!_levelModel || !_levelModel->CanPlay()) return;
    if (_tutorialManager && !_tutorialManager->IsClickAllowed({index, 0, 0})) return;
    GameElementTouched::Outcome outcome = GameElementTouched::Outcome::Completed;
    if (!HasSelectedRod()) {
        int runLength = 0;
        RodType type = RodType::Normal;
        bool emptyOrSolved = false;
        Select(index, runLength, type, emptyOrSolved);
        if (_analyticsService)
            _analyticsService->LevelColumnSortItemClick(index, runLength > 0, type == RodType::Normal, emptyOrSolved,
                                                        LevelClickType::Selection);
        // Pending means a run is now lifted and awaits its second tap.
        outcome = HasSelectedRod() ? GameElementTouched::Outcome::Pending : GameElementTouched::Outcome::Rejected;
    } else if (_selectedRodIndex == index) {
        Deselect(index);
        if (_analyticsService) _analyticsService->LevelColumnSortItemClick(index, true, true, false, LevelClickType::Deselection);
        outcome = GameElementTouched::Outcome::Rejected;
    } else {
        int moved = 0;
        RodType type = RodType::Normal;
        bool emptyOrSolved = false;
        Move(index, moved, type, emptyOrSolved);
        if (_analyticsService)
            _analyticsService->LevelColumnSortItemClick(index, moved > 0, type == RodType::Normal, emptyOrSolved, LevelClickType::Move);
        // A rod can still be selected here if the move was refused and the tapped rod was lifted
        // instead; the touch then counts as a new first tap.
        outcome = HasSelectedRod() ? GameElementTouched::Outcome::Pending : GameElementTouched::Outcome::Completed;
    }
    SendTouch(index, outcome);
    // Reached by each tap that passed the two checks at the top, even if its outcome is Rejected.
    if (_tutorialManager) _tutorialManager->FinishStep();
}

void ColumnSortRodsManager::Select(int index, int& runLength, RodType& rodType, bool& rodIsEmptyOrSolved) {
    RodRun run;
    rodType = RodType::Normal;
    runLength = 0;
    // On refusal the selection is left untouched, which is how the caller tells that nothing was
    // lifted.
    if (!_levelModel->TryMoveFromRod(index, run, rodType)) {
        rodIsEmptyOrSolved = true;
        return;
    }
    runLength = run.Count;
    rodIsEmptyOrSolved = false;
    // Set before the board check, so selecting works without a view.
    _selectedRodIndex = index;
    ColumnSortBoardView* board = _boardView.Get();
    if (!board) return;
    board->MoveItemsInRod(index, run.Count, true);
    // Hints follow the model's own move rule, so a hinted rod is one the model would accept at
    // this moment.
    for (int other = 0; other < static_cast<int>(_levelModel->Rods().size()); ++other)
        if (other != index && _levelModel->CanMoveFromTo(index, other)) board->EnableRodHint(other, run.Piece.ItemData);
}

void ColumnSortRodsManager::Deselect(int index) {
    RodRun run;
    RodType type = RodType::Normal;
    // Only the index is remembered, so the run's length is asked of the model again to lower the
    // same pieces.
    if (_levelModel->TryMoveFromRod(index, run, type)) {
        if (ColumnSortBoardView* board = _boardView.Get()) board->MoveItemsInRod(index, run.Count, false);
    }
    HideHints();
    _selectedRodIndex = NO_SELECTED_ROD;
}

void ColumnSortRodsManager::Move(int to, int& movedCount, RodType& rodType, bool& rodIsEmptyOrSolved) {
    const int from = _selectedRodIndex;
    MoveData moveData;
    if (!_levelModel->MoveFromTo(from, to, moveData, rodType)) {
        // This has to come before Select: it clears the selected index and the hints, and would
        // otherwise wipe those of the newly lifted rod.
        Deselect(from);
        int runLength = 0;
        Select(to, runLength, rodType, rodIsEmptyOrSolved);
        // After a refused move the count is the length of the newly lifted run, or 0 if nothing
        // could be lifted, not a number of pieces moved.
        movedCount = runLength;
        return;
    }
    movedCount = moveData.MovedCount;
    rodIsEmptyOrSolved = moveData.IsRodCompleted;
    // Only accepted moves get here, so the history holds nothing that undo could not take back.
    if (_undoManager) _undoManager->RecordMove(from, to, moveData);
    float duration = 0;
    if (ColumnSortBoardView* board = _boardView.Get()) duration = board->MoveFromTo(from, to, moveData);
    // The hints were worked out for the board before this move.
    HideHints();
    if (_analyticsService) _analyticsService->LevelMoveDone(from, to);
    // Cleared before the game manager is told, so the next tap starts a new selection even while
    // the pieces are still moving.
    _selectedRodIndex = NO_SELECTED_ROD;
    if (_gameManager) _gameManager->OnRodsStateUpdated(duration);
}

void ColumnSortRodsManager::HideHints() {
    ColumnSortBoardView* board = _boardView.Get();
    if (!board) return;
    // Switches off hints on all rods rather than tracking which ones were lit.
    for (int i = 0; i < board->RodsCount(); ++i) board->DisableRodHint(i);
}

void ColumnSortRodsManager::SendTouch(int index, GameElementTouched::Outcome outcome) {
    // Counted even without analytics, so the first touch is 1 and numbering has no gaps. Prepare
    // does not reset it, so it runs on across launches.
    ++_touchNumber;
    if (!_analyticsService) return;
    GameElementTouched record;
    record.TouchNumber = _touchNumber;
    engine::Vector2 pointer = TouchInput::MainPointerPosition();
    record.ScreenX = pointer.x;
    record.ScreenY = pointer.y;
    // Without a camera the screen size keeps the record's default values.
    if (engine::Camera* camera = _cameraManager ? _cameraManager->Camera() : nullptr) {
        record.ScreenW = static_cast<std::int32_t>(camera->ScreenSize().x);
        record.ScreenH = static_cast<std::int32_t>(camera->ScreenSize().y);
    }
    record.OutcomeValue = outcome;
    const ColumnSortLevelData* level = _gameManager ? _gameManager->LevelData() : nullptr;
    if (level) record.LevelId = level->LevelGuid().ToString('D');
    record.Gameplay = MiniGameType::ColumnSort;
    record.CellX = index;
    _analyticsService->TrackEvent(record);
}

bool ColumnSortRodsManager::AddExtraRod(int rodIndex, int extraRodIndex, const RodDataModel& rodData, float& verticalCameraSize) {
    // Zeroed first, so the caller reads 0 when there is no board.
    verticalCameraSize = 0;
    if (ColumnSortBoardView* board = _boardView.Get()) board->TryAddExtraRod(rodIndex, extraRodIndex, rodData, verticalCameraSize);
    return true;
}

float ColumnSortRodsManager::AnimateUndoMove(const ColumnSortMoveRecord& move) {
    ColumnSortBoardView* board = _boardView.Get();
    // A duration of 0 tells the undo manager not to wait.
    return board ? board->UndoMoveFromTo(move.FromRod, move.ToRod, move.MovedCount, move.WasRodCompleted) : 0;
}

}  // namespace parlor::columnsort
