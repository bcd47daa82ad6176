/*
 * Drives a level from its data to its verdict by passing work between the board, panel, pool and
 * path finder managers. CreateLevelModel builds the model, PrepareView hands it to the managers,
 * and StartGame opens play. A muffin then comes in through OnItemAddedToPanel or
 * OnPooledItemAddedToPanel, which raise the pending count, and ends in OnAddToTrayComplete, which
 * lowers it and asks for the verdict. These coroutines can outlast the level they began in, so
 * they compare their saved level pointer with the current model before touching shared state.
 */
#include "Game/Minigames/TableSort/Managers/TableSortGameManager.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Minigames/TableSort/Analytics/TableSortLevelDataAnalytics.h"
#include "Game/Minigames/TableSort/Managers/GameBoardManager.h"
#include "Game/Minigames/TableSort/Managers/GamePanelManager.h"
#include "Game/Minigames/TableSort/Managers/IdleAnimationManager.h"
#include "Game/Minigames/TableSort/Managers/ItemSelectionManager.h"
#include "Game/Minigames/TableSort/Managers/LayoutManager.h"
#include "Game/Minigames/TableSort/Managers/PathFinderManager.h"
#include "Game/Minigames/TableSort/Managers/TableSortExtraSpaceManager.h"
#include "Game/Minigames/TableSort/Models/HiddenItemCellModel.h"
#include "Game/Minigames/TableSort/Views/MuffinItemView.h"
#include "Game/Minigames/TableSort/Views/SpawnerItemView.h"
#include "Game/Minigames/TableSort/Views/TableSortItemViewBase.h"
#include "Game/Minigames/TableSort/Views/TableSortTrayCellView.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace parlor::tablesort {

void TableSortGameManager::ResolveServices() {
    GameManagerLegacyBase::ResolveServices();
    _boardManager = &Context->GetService<GameBoardManager>();
    _trayManager = &Context->GetService<GamePanelManager>();
    _extraSpaceManager = &Context->GetService<TableSortExtraSpaceManager>();
    _selectionManager = &Context->GetService<ItemSelectionManager>();
    _idleAnimationManager = &Context->GetService<IdleAnimationManager>();
    _cameraManager = &Context->GetService<CameraManager>();
    _layoutManager = &Context->GetService<LayoutManager>();
    _pathFinderManager = &Context->GetService<PathFinderManager>();
    // The one optional service: the pointer stays null where none is registered, and PrepareView
    // then leaves the bars' offsets as they are.
    _safeAreaService = Context->TryGetService<SafeAreaService>();
}

void TableSortGameManager::RegisterViewDependants() {
    GameManagerLegacyBase::RegisterViewDependants();
    AddViewDependant(*_selectionManager);
    AddViewDependant(*_boardManager);
    AddViewDependant(*_extraSpaceManager);
}

void TableSortGameManager::ConfigureLevelData(std::shared_ptr<const IMiniGameLevelData> levelData, bool skipReward) {
    GameManagerLegacyBase::ConfigureLevelData(levelData, skipReward);
    // Data of another kind becomes null here without an error; CreateLevelModel is where that is
    // refused.
    _levelData = std::dynamic_pointer_cast<const TableSortLevelData>(levelData);
}

ILevelModel* TableSortGameManager::CreateLevelModel() {
    if (!_levelData) throw std::logic_error("TableSortGameManager: the level to play is not a table-sort level");
    _levelModel = std::make_unique<TableSortLevel>(_levelData->Width, _levelData->Height, _levelData->FrameId, _levelData->Cells);
    // Landings of the previous level drop out without lowering the count, so a new level has to
    // start again from zero.
    _pendingAddedToTrayCount = 0;
    return _levelModel.get();
}

std::optional<AnalyticsParameters> TableSortGameManager::CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) {
    if (!_levelModel) return std::nullopt;
    // Read off the board as it stands now.
    TableSortLevelDataAnalytics analytics(*_levelModel);
    return analytics.AdditionalParamsForAnalytics(status);
}

engine::Task<void> TableSortGameManager::PrepareView() {
    if (!_levelModel) co_return;
    TableSortLevel& level = *_levelModel;
    if (_tutorialManager && _levelData) _tutorialManager->Prepare(*_levelData);
    _pathFinderManager->Prepare(level);
    // The board stands half a unit up, its panel of seven under it: both between the HUD's bars.
    float top = GameMenuScreen::TopOffset, bottom = GameMenuScreen::BottomOffset;
    if (GameMenuScreenPresenter* hud = MenuPresenter()) hud->GetOffsets(top, bottom);
    if (const auto* safeArea = _safeAreaService) {
        top += std::abs(safeArea->OffsetMax().y);
        bottom += std::abs(safeArea->OffsetMin().y);
    }
    const float halfHeight = static_cast<float>(level.Height()) / 2;
    // For a board 8 high, halfHeight is 4: the top edge is 0.5 + 4 + 0.2 = 4.7 and the bottom edge
    // 0.5 - 4 - 2 - 0.2 = -5.7, which leaves room for the panel under the board.
    _cameraManager->PrepareBetweenBars(static_cast<float>(level.Width()), 0.5f + halfHeight + BoardMargin,
                                       0.5f - halfHeight - PanelDepth - BoardMargin, top, bottom);
    _layoutManager->Prepare(level.Width(), level.Height());
    _idleAnimationManager->Prepare(level);
    _selectionManager->Prepare(level);
    _trayManager->Prepare(PanelSize, level, HasReward());
    _extraSpaceManager->Prepare(level);
    co_await _boardManager->Prepare(level);
}

engine::Task<void> TableSortGameManager::StartGame() {
    _idleAnimationManager->StartIdleAnimation();
    _selectionManager->StartGame();
    co_await GameManagerLegacyBase::StartGame();
}

void TableSortGameManager::DeInit() {
    GameManagerLegacyBase::DeInit();
    // Null until ResolveServices has run, so a manager that is torn down early gets past this
    // line.
    if (_idleAnimationManager) _idleAnimationManager->DeInit();
}

// Takes ownership of the cell and passes it on to the panel after the walk. The route must hold at
// least one position, since its last one is extended below.
engine::Task<void> TableSortGameManager::OnItemAddedToPanel(std::unique_ptr<ItemCellModel> cell, Vector2Int position,
                                                            std::vector<Vector2Int> route) {
    // Looked up before RemoveCellView, after which the position no longer leads to the view. The
    // Ref lets the code notice a view destroyed during the walk.
    engine::Ref<TableSortItemViewBase> view(_boardManager->GetCellView(position));
    _idleAnimationManager->StopIdleAnimation(position);
    _boardManager->RemoveCellView(position);
    UpdateNeighbours(position);
    OnStartAddToTray.Emit(*_levelModel);
    if (view.Get()) view.Get()->SetInteractable(false);
    ++_pendingAddedToTrayCount;
    // Off the board, one row below the exit cell, towards the panel.
    route.push_back({route.back().x, route.back().y + 1});
    engine::Ref<TableSortGameManager> self(this);
    TableSortLevel* level = _levelModel.get();
    if (view.Get()) co_await _boardManager->MoveOutOfTheField(*view.Get(), route);
    // The manager is tested first, because reading _levelModel needs it alive. A replaced level
    // ends the landing here, with the count already reset by CreateLevelModel.
    if (!self.Get() || level != _levelModel.get()) co_return;
    _trayManager->EnableLastCellHint(false);
    // Read after the walk, so model changes made meanwhile, such as parking muffins in the pool,
    // still count. The landing callback then keeps this value.
    const bool isLevelFailed = level->IsLevelFailed();
    if (!view.Get()) {
        // Without a view nothing can land, but the count must still go down or later landings
        // would wait for this one.
        OnAddToTrayComplete(isLevelFailed);
        co_return;
    }
    // Named first: g++ 12 destroys a temporary argument of an awaited call too early.
    std::function<void()> onComplete = [this, self, level, isLevelFailed] {
        if (self.Get() && level == _levelModel.get()) OnAddToTrayComplete(isLevelFailed);
    };
    co_await _trayManager->OnItemAddedToPanel(std::move(cell), *view.Get(), level->IsLevelSolved(), std::move(onComplete));
}

// The counterpart for a muffin tapped in the pool: it left the board earlier, so there is no route
// to walk and no neighbour to update. The slot is still used after RemoveItem, so that call must
// not destroy it.
engine::Task<void> TableSortGameManager::OnPooledItemAddedToPanel(int index) {
    TableSortTrayCellView* slot = _extraSpaceManager->GetCellView(index);
    if (slot) _extraSpaceManager->RemoveItem(*slot);
    OnStartAddToTray.Emit(*_levelModel);
    if (slot && slot->View()) slot->View()->SetInteractable(false);
    _trayManager->EnableLastCellHint(false);
    ++_pendingAddedToTrayCount;
    TableSortLevel* level = _levelModel.get();
    const bool isLevelFailed = level->IsLevelFailed();
    if (!slot) {
        OnAddToTrayComplete(isLevelFailed);
        co_return;
    }
    engine::Ref<TableSortGameManager> self(this);
    std::function<void()> onComplete = [this, self, level, isLevelFailed] {
        if (self.Get() && level == _levelModel.get()) OnAddToTrayComplete(isLevelFailed);
    };
    co_await _trayManager->OnPooledItemAddedToPanel(*slot, level->IsLevelSolved(), std::move(onComplete));
}

void TableSortGameManager::OnItemClickedWrong(Vector2Int position) {
    // Passes on whether the left and right cells hold game items. Dispensers and mystery boxes
    // count; walls, Empty cells and positions off the board do not.
    if (TableSortItemViewBase* view = _boardManager->GetCellView(position))
        view->WrongClick(HasCell({position.x - 1, position.y}), HasCell({position.x + 1, position.y}));
}

void TableSortGameManager::UpdateNeighbours(Vector2Int position) {
    bool spawned = false;
    for (const Vector2Int side : {Vector2Int{position.x, position.y - 1}, Vector2Int{position.x - 1, position.y},
                                  Vector2Int{position.x + 1, position.y}, Vector2Int{position.x, position.y + 1}})
        spawned = TrySpawnNeighbour(side) || spawned;
    // After a spawn no cells are opened in this call; the path finder is asked when no dispenser
    // gave anything.
    if (spawned) return;
    // A copy: opening a box asks the path finder again.
    const std::vector<Vector2Int> affected = _pathFinderManager->GetAffectedCells(position);
    for (const Vector2Int neighbour : affected) UpdateNeighbour(neighbour);
}

bool TableSortGameManager::TrySpawnNeighbour(Vector2Int position) {
    CellModel* cell = nullptr;
    if (!_levelModel || !_levelModel->TryGetCell(position, cell) || cell->Type() != BoardElementType::Spawner) return false;
    SpawnedItemData spawned;
    // From here on the model has changed, so the method returns true even if no view can be made
    // for the new muffin.
    if (!_levelModel->TrySpawnElement(position, static_cast<ItemSpawnerCellModel&>(*cell), spawned)) return false;
    auto* dispenser = dynamic_cast<SpawnerItemView*>(_boardManager->GetCellView(position));
    if (dispenser) dispenser->MakeActive(true);
    MuffinItemView* muffin = spawned.Model ? _boardManager->SpawnViewToCell(spawned.CellPosition, *spawned.Model) : nullptr;
    if (!muffin) return true;
    if (dispenser) dispenser->SetParticlesColors(muffin->ItemMatchParticlesColors());
    muffin->PlayAppear();
    // Drawn with the dispenser's row while it slides out, then with its own row once the tween
    // completes.
    muffin->ConfigureLayerOrder(position.y);
    _idleAnimationManager->StartIdleAnimation(spawned.CellPosition, muffin);
    // Out of the dispenser into its cell.
    engine::Transform& transform = muffin->GetTransform();
    // The target is read before the muffin is moved back onto the dispenser; read afterwards,
    // start and target would be the same.
    const engine::Vector3 target = transform.Position();
    transform.SetPosition(_boardManager->GetCellPosition(position));
    const int row = spawned.CellPosition.y;
    engine::Ref<MuffinItemView> moved(muffin);
    // The lambdas hold the transform by reference, so the tween must not outlive the muffin;
    // SetLink ties it to the muffin's object. Delay and move take 0.1 seconds each, so the muffin
    // arrives after about 0.2.
    engine::Tweens::To([&transform] { return transform.Position(); }, [&transform](engine::Vector3 p) { transform.SetPosition(p); }, target,
                       SpawnMoveSeconds)
        .SetDelay(static_cast<float>(SpawnMoveDelaySeconds))
        .SetLink(muffin->GetGameObject())
        .OnComplete([moved, row] {
            if (MuffinItemView* m = moved.Get()) m->ConfigureLayerOrder(row);
        });
    return true;
}

void TableSortGameManager::UpdateNeighbour(Vector2Int position) {
    CellModel* cell = nullptr;
    // A cell already clickable was opened earlier, so its view and idle animation are not started
    // a second time.
    if (!_levelModel || !_levelModel->TryGetCell(position, cell) || cell->IsClickable()) return;
    if (cell->Type() == BoardElementType::HiddenItem) {
        // A mystery box is replaced by a plain item cell with the same item data. The data is read
        // while the old cell still exists, and the new cell is made clickable before its ownership
        // moves to the level.
        auto opened = std::make_unique<ItemCellModel>(static_cast<ItemCellModel&>(*cell).ItemData());
        opened->MakeClickable();
        _levelModel->TrySetCell(position, std::move(opened));
    } else if (cell->Type() == BoardElementType::Item) {
        static_cast<ItemCellModel&>(*cell).MakeClickable();
    } else {
        return;
    }
    // Reached for opened boxes and newly freed muffins alike; a missing view leaves the model
    // change in place.
    if (TableSortItemViewBase* view = _boardManager->GetCellView(position)) {
        view->MakeActive(true);
        _idleAnimationManager->StartIdleAnimation(position, view);
    }
}

bool TableSortGameManager::HasCell(Vector2Int position) const {
    const CellModel* cell = nullptr;
    return _levelModel && static_cast<const TableSortLevel&>(*_levelModel).TryGetCell(position, cell) && cell->IsGameItem();
}

void TableSortGameManager::OnAddToTrayComplete(bool isLevelFailed) {
    --_pendingAddedToTrayCount;
    // With two muffins on the way, the first landing lowers the count to 1 and stops here, and the
    // second reaches 0 and goes on. A failed landing goes on whatever the count.
    if (_pendingAddedToTrayCount > 0 && !isLevelFailed) return;
    if (_levelModel) OnEndAddToTray.Emit(*_levelModel);
    // Started without waiting, since this is a plain callback that cannot await the task.
    EvaluateWinLoseConditions(0).Forget();
}

}  // namespace parlor::tablesort
