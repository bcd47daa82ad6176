/*
 * Watches each frame for a block drawn over a cat box's opening whose colour matches the box's
 * next cat, then feeds cats into it one at a time. LateUpdate finds and stores the block, and the
 * spawn coroutine rereads that stored block on each pass, so losing the overlap between two cats
 * ends the run. Initialize has to come first, since without a model the per-frame step does
 * nothing. Cancelling and finishing normally share one cleanup, EndSequence.
 */
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxSpawnController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Game/Minigames/CaptureCat/Commands/SpawnCatCommand.h"
#include "Game/Minigames/CaptureCat/Models/CtcBlockModel.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"
#include "Game/Minigames/CaptureCat/Models/CtcCatBoxModel.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"
#include "Game/Minigames/CaptureCat/Utils/CtcDirectionUtils.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxWidget.h"
#include "Game/Minigames/CaptureCat/Views/ICtcCatLayout.h"
#include "Services/CommandService/CommandService.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace parlor::capturecat {

namespace {

bool IsBlockGoing(const CtcBlockModel& block) { return block.State() == CtcBlockState::BeingDestroyed || block.State() == CtcBlockState::Destroyed; }

}  // namespace

void CtcCatBoxSpawnController::Initialize(CommandService* commandService, ICtcCatLayout& boardLayout, CtcCatBoxWidget& catBoxWidget,
                                          std::shared_ptr<CtcCatBoxModel> model, BlockWidgets getBlockWidgets, CellToWorld cellToWorldConverter,
                                          float cellSize, float overlapThreshold) {
    _commandService = commandService;
    _boardLayout = &boardLayout;
    _layoutObject = &boardLayout.LayoutObject();
    _catBoxWidget = &catBoxWidget;
    _model = std::move(model);
    _getBlockWidgets = std::move(getBlockWidgets);
    _cellToWorldConverter = std::move(cellToWorldConverter);
    _cellSize = cellSize;
    _overlapThreshold = overlapThreshold;
    _cts = std::make_unique<engine::CancellationTokenSource>();
}

// The stored block is refreshed even while a sequence runs, so the next cat goes to whichever
// matching block covers the opening by then.
void CtcCatBoxSpawnController::LateUpdate(float) {
    if (!_model || _model->IsEmpty()) return;
    if (CtcBlockWidget* found = FindOverlappingBlock()) {
        _touchingBlock = found->Model();
        _touchingBlockWidget = found;
        if (!_isSpawning) RunSpawnSequence().Forget();
    } else if (_isSpawning) {
        // Nothing is cancelled here: the running loop finds the fields empty after its delay and
        // ends itself.
        ClearTouchingBlock();
    }
}

void CtcCatBoxSpawnController::OnDestroy() {
    StopSpawning();
    _cts.reset();
}

// How far the widget stands from where its model cells would centre it, so a block can be tested
// where it is drawn. With cell size 1 and cells spanning x 2 to 4, the resting centre is the
// minimum cell's x plus 1; a widget at plus 1.3 gives an x offset of 0.3.
engine::Vector3 CtcCatBoxSpawnController::ComputeVisualOffset(const CtcBlockWidget& block) const {
    const auto model = block.Model();
    if (!model || model->Cells.empty() || !_cellToWorldConverter) return {};
    const auto [min, max] = CtcCellUtils::GetBounds(model->Cells);
    const engine::Vector3 corner = _cellToWorldConverter(min);
    const engine::Vector3 centre{corner.x + _cellSize * static_cast<float>(max.x - min.x) / 2, corner.y + _cellSize * static_cast<float>(max.y - min.y) / 2,
                                 corner.z};
    const engine::Vector3 at = block.GetTransform().Position();
    return {at.x - centre.x, at.y - centre.y, at.z - centre.z};
}

CtcBlockWidget* CtcCatBoxSpawnController::FindOverlappingBlock() const {
    if (!_model || !_getBlockWidgets || !_cellToWorldConverter || _cellSize <= 0) return nullptr;
    const engine::Vector3 opening = _cellToWorldConverter(_model->OpeningCell());
    const Vector2Int d = CtcDirectionUtils::ToVector2Int(_model->Direction);
    const float h = _cellSize / 2, t = _overlapThreshold;
    for (CtcBlockWidget* widget : _getBlockWidgets()) {
        const auto block = widget ? widget->Model() : nullptr;
        if (!block || IsBlockGoing(*block) || !_model->MatchesNextCatColor(block->Color)) continue;
        const engine::Vector3 v = ComputeVisualOffset(*widget);
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        bool any = false;
        for (Vector2Int cell : block->Cells) {
            const engine::Vector3 world = _cellToWorldConverter(cell);
            const float rx = world.x + v.x - opening.x, ry = world.y + v.y - opening.y;
            // Splits the cell's distance from the opening into a part along the box's direction
            // and a part sideways to it. A negative along part clamps to zero and counts as full
            // cover. With cell size 1 and a threshold of 0.9, a cell 0.05 ahead covers 0.95 and
            // passes, while one 0.2 ahead covers 0.8 and is skipped.
            const float along = rx * static_cast<float>(d.x) + ry * static_cast<float>(d.y);
            const float across = ry * static_cast<float>(d.x) - rx * static_cast<float>(d.y);
            const float alongCover = std::max(_cellSize - std::max(along, 0.0f), 0.0f) / _cellSize;
            if (alongCover < t || !(across + h > -h && across - h < h)) continue;
            any = true;
            low = std::min(low, across - h);
            high = std::max(high, across + h);
        }
        if (!any) continue;
        // Sideways cover comes from the merged span of the passing cells, so two can fill the
        // opening together: at -0.4 and 0.6 with cell size 1 they span -0.9 to 1.1, clipped to the
        // full width, though alone they cover 0.6 and 0.4.
        const float coverage = std::max(std::min(high, h) - std::max(low, -h), 0.0f) / _cellSize;
        if (coverage > t) return widget;
    }
    return nullptr;
}

void CtcCatBoxSpawnController::ClearTouchingBlock() {
    _touchingBlock.reset();
    _touchingBlockWidget.Reset();
}

void CtcCatBoxSpawnController::StopSpawning() {
    if (!_isSpawning) return;
    if (_cts) _cts->Cancel();
    // The next sequence needs a fresh source; the old coroutine keeps its cancelled token and so
    // skips its own EndSequence.
    _cts = std::make_unique<engine::CancellationTokenSource>();
    EndSequence();
}

void CtcCatBoxSpawnController::EndSequence() {
    _isSpawning = false;
    if (_model) _model->StopSpawning();
    ClearTouchingBlock();
    _onSpawnSequenceEnded.Emit(_model);
}

// An empty Cat in the result means nothing was spawned, and the caller ends the sequence on it.
CtcCatBoxSpawnController::Spawned CtcCatBoxSpawnController::SpawnNextCat(CtcBlockModel& block) {
    Spawned spawned;
    if (_commandService) {
        auto& command = SpawnCatCommandExtensions::GetSpawnCatCommand(*_commandService, _model->Id, block.Id);
        if (!command.CanExecute()) return spawned;
        command.Execute([&spawned](const SpawnCatCommand::Result& result, const CommandContext&) {
            spawned.Cat = result.Status.SpawnedCat;
            spawned.CapacityDepleted = result.Status.BlockCapacityDepleted;
            spawned.IsLastCatOnLevel = result.Status.IsLastCatOnLevel;
        });
        return spawned;
    }
    // Without commands (a board shown on its own) the box changes the models itself.
    if (block.Capacity() < 1 || !_model->MatchesNextCatColor(block.Color)) return spawned;
    std::shared_ptr<CtcCatModel> cat;
    // Capacity and colour have passed by now, so a refusal on either leaves the box's queue
    // untouched.
    if (!_model->TryDequeue(cat) || !cat) return spawned;
    cat->Position = _model->OpeningCell();
    cat->BeginCapture();
    if (ICtcCatLayout* layout = _layoutObject ? _boardLayout : nullptr)
        if (const auto board = layout->BoardModel()) board->AddCat(cat);
    spawned.Cat = std::move(cat);
    spawned.CapacityDepleted = block.DecrementCapacity(1);
    return spawned;
}

engine::Task<void> CtcCatBoxSpawnController::RunSpawnSequence() {
    _isSpawning = true;
    _model->StartSpawning();
    _onSpawnSequenceStarted.Emit(_model);
    const engine::CancellationToken token = _cts->Token();
    try {
        while (!token.IsCancellationRequested() && _model->HasCats() && _touchingBlock && _touchingBlockWidget) {
            if (IsBlockGoing(*_touchingBlock)) break;
            // Local copies keep this pass on one block even if a call below clears or replaces the
            // fields.
            const std::shared_ptr<CtcBlockModel> block = _touchingBlock;
            const engine::Ref<CtcBlockWidget> blockWidget = _touchingBlockWidget;
            const Spawned spawned = SpawnNextCat(*block);
            if (!spawned.Cat) break;
            if (CtcCatBoxWidget* box = _catBoxWidget.Get(); box && blockWidget)
                box->PlayJumpAnimationAsync(*blockWidget, _model->OpeningCell(), spawned.Cat, static_cast<float>(_spawnDelayFrames), spawned.IsLastCatOnLevel);
            // A spawn never reports the level's last block, even for the box's last cat.
            if (CtcBlockWidget* widget = blockWidget.Get()) widget->UpdateCapacityFromModel(false);
            _onCatSpawnedAndCaptured.Emit(_model, spawned.Cat);
            if (spawned.CapacityDepleted) break;
            // The wait is skipped after the box's last cat, so the sequence ends at once. During
            // it, LateUpdate can swap or clear the stored block.
            if (_model->HasCats()) co_await engine::Delay(SpawnDelay(), false, token);
        }
    } catch (const engine::OperationCanceledException&) {
        // StopSpawning has put everything back.
        co_return;
    }
    // A handler may have called StopSpawning during the loop, which already did the cleanup and
    // emitted the end signal.
    if (!token.IsCancellationRequested()) EndSequence();
}

}  // namespace parlor::capturecat
