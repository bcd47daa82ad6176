#pragma once

#include <vector>

#include "Game/Core/IViewDependant.h"
#include "Game/Core/Managers/IBoosterEffect.h"
#include "Game/Core/ManagerBase.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortMoveRecord.h"
#include "Game/Minigames/ColumnSort/MoveData.h"
#include "Game/Modules/Booster/BoosterConfigReference.h"
#include "engine/async/Task.h"

namespace parlor::columnsort {

class ColumnSortLevelModel;
class ColumnSortRodsManager;

// The undo booster: takes back the last recorded move, pieces only (revealed pieces and lifted
// veils stay), as often as there are moves in this launch's history.
class ColumnSortUndoManager : public ManagerBase, public IBoosterEffect, public IViewDependant {
public:
    ColumnSortUndoManager();
    const BoosterConfigReference& BoosterConfig() const override { return _boosterConfig; }
    // A level set, not failed, with a move to take back.
    bool CanApply() override;
    bool CanApplyNow() const;
    // Takes the last move back and waits until its pieces are home.
    engine::Task<void> ApplyAsync() override;

    void RecordMove(int from, int to, const MoveData& moveData);
    void ClearHistory() { _moveHistory.clear(); }
    void Prepare(ColumnSortLevelModel& levelModel);
    void SetLevelModel(ColumnSortLevelModel* levelModel) { _levelModel = levelModel; }
    const std::vector<ColumnSortMoveRecord>& History() const { return _moveHistory; }

    void Init(ContextBase& context) override;
    void BeforeViewChanged() override { ManagerBase::DeInit(); }
    void OnViewChanged() override {}

private:
    BoosterConfigReference _boosterConfig;
    ColumnSortRodsManager* _rodsManager = nullptr;
    ColumnSortLevelModel* _levelModel = nullptr;
    std::vector<ColumnSortMoveRecord> _moveHistory;
};

}  // namespace parlor::columnsort
