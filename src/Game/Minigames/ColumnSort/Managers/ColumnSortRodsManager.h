#pragma once

#include "Game/Core/IViewDependant.h"
#include "Game/Core/ManagerBase.h"
#include "Game/Minigames/ColumnSort/Layout/PlatformLayoutConfig.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortMoveRecord.h"
#include "Game/Minigames/ColumnSort/RodType.h"
#include "Schemas/GeneratedCode/GameElementTouched.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {
class CameraManager;
class IAnalyticsService;
class IHapticsService;
class TutorialViewManagerBase;
class ViewManagerBase;
}  // namespace parlor

namespace parlor::columnsort {

class ColumnSortBoardView;
class ColumnSortLevelModel;
class ColumnSortUndoManager;
class IColumnSortLevelFlow;
class RodDataModel;

// Turns taps on rods into selections and moves: the first tap lifts a rod's run and shows where
// it may go, a second one puts it back or moves it, and every move is recorded for undo, played
// on the board and followed by the win or loss check once the board settles.
class ColumnSortRodsManager : public ManagerBase, public IViewDependant {
public:
    static constexpr int NO_SELECTED_ROD = -1;

    void Init(ContextBase& context) override;
    // Keeps the model and builds the board.
    engine::Task<void> Prepare(ColumnSortLevelModel& levelModel, PlatformLayoutConfig layout);
    // Taps reach the manager from now on; the tutorial's current step runs.
    void Launch();
    void OnRodClicked(int index);
    bool HasSelectedRod() const { return _selectedRodIndex != NO_SELECTED_ROD; }
    int SelectedRodIndex() const { return _selectedRodIndex; }
    // Always true; the board places the rod.
    bool AddExtraRod(int rodIndex, int extraRodIndex, const RodDataModel& rodData, float& verticalCameraSize);
    float AnimateUndoMove(const ColumnSortMoveRecord& move);

    void BeforeViewChanged() override;
    void OnViewChanged() override;
    void DeInit() override;

    ColumnSortBoardView* BoardView() const { return _boardView.Get(); }
    ColumnSortLevelModel* LevelModel() const { return _levelModel; }
    int TouchNumber() const { return _touchNumber; }

private:
    // rodIsEmptyOrSolved: nothing could be lifted (empty, complete, veiled or frozen).
    void Select(int index, int& runLength, RodType& rodType, bool& rodIsEmptyOrSolved);
    void Deselect(int index);
    // Pieces moved; a refused move lowers the lifted rod and tries the tapped one instead.
    void Move(int to, int& movedCount, RodType& rodType, bool& rodIsEmptyOrSolved);
    void HideHints();
    void SendTouch(int index, GameElementTouched::Outcome outcome);
    void Unsubscribe();

    engine::Ref<ColumnSortBoardView> _boardView;
    ColumnSortLevelModel* _levelModel = nullptr;
    IColumnSortLevelFlow* _gameManager = nullptr;
    ViewManagerBase* _viewManager = nullptr;
    ColumnSortUndoManager* _undoManager = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    TutorialViewManagerBase* _tutorialManager = nullptr;
    IHapticsService* _hapticsService = nullptr;
    CameraManager* _cameraManager = nullptr;
    engine::Connection _rodClicked;
    int _touchNumber = 0;
    int _selectedRodIndex = NO_SELECTED_ROD;
};

}  // namespace parlor::columnsort
