/*
 * Keeps accepted moves as a stack and takes them back newest first. The rods manager pushes
 * through RecordMove; ApplyAsync pops one, corrects the model and asks the rods manager to animate
 * it. Records hold rod indices, so they fit only the board they were made on.
 */
#include "Game/Minigames/ColumnSort/Managers/ColumnSortUndoManager.h"

#include "Contexts/ContextBase.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortRodsManager.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "engine/async/Awaitables.h"

namespace parlor::columnsort {

ColumnSortUndoManager::ColumnSortUndoManager() : _boosterConfig(BoosterConfigConstants::Booster_Undo) {}

void ColumnSortUndoManager::Init(ContextBase& context) {
    ManagerBase::Init(context);
    _rodsManager = context.TryGetService<ColumnSortRodsManager>();
}

bool ColumnSortUndoManager::CanApply() { return CanApplyNow(); }

bool ColumnSortUndoManager::CanApplyNow() const { return _levelModel && !_levelModel->IsLevelFailed() && !_moveHistory.empty(); }

void ColumnSortUndoManager::RecordMove(int from, int to, const MoveData& moveData) {
    _moveHistory.push_back({from, to, moveData.MovedCount, moveData.IsRodCompleted});
}

void ColumnSortUndoManager::Prepare(ColumnSortLevelModel& levelModel) {
    _levelModel = &levelModel;
    // Old indices would point into the wrong board.
    ClearHistory();
}

engine::Task<void> ColumnSortUndoManager::ApplyAsync() {
    if (!CanApplyNow()) co_return;
    // Copied, because pop_back destroys the element. A record of from 2, to 5, count 3 returns
    // three pieces to rod 2.
    ColumnSortMoveRecord record = _moveHistory.back();
    // Popped before the wait, so a second call during the animation takes the move before it.
    _moveHistory.pop_back();
    _levelModel->UndoMove(record.FromRod, record.ToRod, record.MovedCount);
    float duration = _rodsManager ? _rodsManager->AnimateUndoMove(record) : 0;
    if (duration > 0) co_await engine::Delay(duration);
}

}  // namespace parlor::columnsort
