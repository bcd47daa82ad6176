/*
 * Places column sort's tutorial aids on the board and runs the step that marks where a lifted run
 * may go. Init fetches the services, and the other methods reach the board through the rods
 * manager at each call, so they cope with a board that does not exist yet. The position methods
 * answer false when the view they need is missing.
 */
#include "Game/Minigames/ColumnSort/Tutorial/ColumnSortTutorialViewManager.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Core/Views/ViewManagerBase.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortRodsManager.h"
#include "Game/Minigames/ColumnSort/Managers/IColumnSortLevelFlow.h"
#include "Game/Minigames/ColumnSort/Tutorial/ColumnSortTutorialPopUpHandlers.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortBoardView.h"
#include "Game/Minigames/ColumnSort/Views/PlatformView.h"
#include "Game/Minigames/ColumnSort/Views/RodView.h"
#include "Utilities/UIPositionHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace parlor::columnsort {

void ColumnSortTutorialViewManager::Init(ContextBase& context) {
    // The base class goes first here, in CreateTutorialHandlers and in ProceedDynamicStep; the
    // column sort part adds to its work.
    TutorialViewManagerBase::Init(context);
    _viewManager = context.TryGetService<ViewManagerBase>();
    _rodsManager = context.TryGetService<ColumnSortRodsManager>();
    _gameManager = context.TryGetService<IColumnSortLevelFlow>();
}

void ColumnSortTutorialViewManager::CreateTutorialHandlers() {
    TutorialViewManagerBase::CreateTutorialHandlers();
    _tutorialHandlers.push_back(std::make_unique<ColumnSortVeilTutorialPopUpHandler>(*this));
    _tutorialHandlers.push_back(std::make_unique<ColumnSortHiddenBoxTutorialPopUpHandler>(*this));
}

// The target is ignored: the bubble belongs to rod 0. Its place is the platform's position plus an
// offset that the rod supplies, so both views must exist.
bool ColumnSortTutorialViewManager::TryGetBubblePosition(BubbleTarget, engine::Vector3& position) {
    // Set before the checks, so a false answer leaves zeros and not the caller's old value.
    position = {0, 0, 0};
    ColumnSortBoardView* board = _rodsManager ? _rodsManager->BoardView() : nullptr;
    RodView* rod = board ? board->GetRodView(0) : nullptr;
    PlatformView* platform = board ? board->PlatformOf(0) : nullptr;
    if (!rod || !platform) return false;
    engine::Vector3 at = platform->GetTransform().Position();
    engine::Vector3 offset = rod->TutorialBubbleOffset();
    position = {at.x + offset.x, at.y + offset.y, at.z + offset.z};
    return true;
}

bool ColumnSortTutorialViewManager::TryGetHandPosition(const Vector3Int& cell, engine::Vector3& position,
                                                       TutorialHighlightBounds& highlightBounds) {
    position = {0, 0, 0};
    highlightBounds = {};
    ColumnSortBoardView* board = _rodsManager ? _rodsManager->BoardView() : nullptr;
    // Only cell.x counts, as the rod's index; an index outside the board gives null and so false.
    RodView* rod = board ? board->GetRodView(cell.x) : nullptr;
    if (!rod) return false;
    position = rod->TutorialHandPosition();
    highlightBounds.center = rod->TutorialHighlightPosition();
    // The width is twice a half-width of 0.55, so 1.1; the height comes from the rod.
    highlightBounds.size = {2 * 0.55f, rod->TutorialHighlightHeight(), 0};
    return true;
}

void ColumnSortTutorialViewManager::ProceedDynamicStep(DynamicTutorialType dynamicType) {
    TutorialViewManagerBase::ProceedDynamicStep(dynamicType);
    if (dynamicType != DynamicTutorialType::ColumnSortPossibleRods || !_rodsManager) return;
    ColumnSortLevelModel* model = _rodsManager->LevelModel();
    ColumnSortBoardView* board = _rodsManager->BoardView();
    if (_rodsManager->HasSelectedRod() && model && board) {
        const int selected = _rodsManager->SelectedRodIndex();
        CameraManager* cameras = Context() ? Context()->TryGetService<CameraManager>() : nullptr;
        const engine::Camera* camera = cameras ? cameras->Camera() : nullptr;
        // Counts the marks used, not the rods. With four rods and rod 1 lifted, marks 0, 1 and 2
        // go to rods 0, 2 and 3, with no gap for the lifted one.
        size_t next = 0;
        for (int i = 0; i < board->RodsCount(); ++i) {
            if (i == selected) continue;
            RodView* rod = board->GetRodView(i);
            if (!rod) continue;
            // CanMoveFromTo is asked of the model at each call, so ticks and crosses follow the
            // board's present state.
            _marks.Show(next++, View(), GetGameObject(), camera, rod->TutorialHintsPosition(), model->CanMoveFromTo(selected, i) ? _tick : _cross);
        }
        // Leaving here means the step cannot end while a rod is selected.
        return;
    }
    // Reached when no rod is selected, or when the model or board is missing; marks from an
    // earlier selection must not linger.
    _marks.HideAll();
    // A failed level ends the step just as a solved one does, since no more moves are to be
    // explained.
    if (model && (model->IsLevelSolved() || model->IsLevelFailed())) FadeOutToNextStep();
}

}  // namespace parlor::columnsort
