/*
 * Sends one picked cat into a block of its colour. The check serves two stages: without a pick it
 * lists the cats on offer and refuses, and with a pick it works out the target block and the
 * source box. The execution takes both from the status and does not search again.
 */
#include "Game/Minigames/CaptureCat/Commands/ZKPBalloonBoosterCommand.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "Game/Containers/GameMetaCommand.h"
#include "Game/Minigames/CaptureCat/Commands/CtcBoosterReadiness.h"
#include "Game/Minigames/CaptureCat/Commands/DestroyBlockCommand.h"

namespace parlor::capturecat {

namespace {

bool Pickable(const CtcCatModel& cat) { return cat.State() == CtcCatState::Idle || cat.State() == CtcCatState::Spawning; }

}  // namespace

// One pass over the blocks tracks both the nearest match and the matches with capacity 1, then
// picks between them.
std::int32_t ZKPBalloonBoosterCommand::FindBlockFor(const CtcBoardModel& board, const CtcCatModel& cat) {
    const CtcBlockModel* nearest = nullptr;
    const CtcBlockModel* lastCapacityOne = nullptr;
    int capacityOnes = 0;
    int nearestDistance = std::numeric_limits<int>::max();
    for (const auto& block : board.Blocks()) {
        if (block->IsGone() || block->Capacity() < 1 || block->Color != cat.Color) continue;
        int distance = std::numeric_limits<int>::max();
        for (Vector2Int cell : block->Cells) {
            // Squared distance to the block's closest cell; it orders blocks as the true distance
            // would. For a cat at (0,0), cells (2,1) and (3,1) give 5 and 10, so the block counts
            // as 5 away.
            const int dx = cell.x - cat.Position.x, dy = cell.y - cat.Position.y;
            distance = std::min(distance, dx * dx + dy * dy);
        }
        // The strict comparison keeps the earlier block when two are equally near.
        if (!nearest || distance < nearestDistance) {
            nearest = block.get();
            nearestDistance = distance;
        }
        // Counted as well as remembered, because the preference holds for exactly one such block.
        // With two of them, the nearest match of any capacity is taken.
        if (block->Capacity() == 1) {
            ++capacityOnes;
            lastCapacityOne = block.get();
        }
    }
    // A lone block one cat from done wins over a nearer one: the balloon finishes a block.
    const CtcBlockModel* chosen = capacityOnes == 1 ? lastCapacityOne : nearest;
    return chosen ? chosen->Id : InvalidBlockId;
}

bool ZKPBalloonBoosterCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_modelContainer || !Board()) return false;
    std::string reason = CtcBoosterReadiness::Check(*_modelContainer);
    bool prepared = reason.empty();
    if (prepared) {
        for (const auto& cat : Board()->Cats())
            if (Pickable(*cat)) status.GameItemModels.insert(cat);
        // Only the front cat of a box can be offered; those queued behind it cannot.
        for (const auto& box : Board()->CatBoxes()) {
            std::shared_ptr<CtcCatModel> front;
            if (box->TryGetNextCat(front) && Pickable(*front)) status.GameItemModels.insert(front);
        }
        prepared = !status.GameItemModels.empty();
    }
    const std::shared_ptr<CtcCatModel> cat = params.AdditionalData ? params.AdditionalData->Data() : nullptr;
    // A missing pick is refused even when the booster is ready. RequiresBoosterParameters is then
    // true only if the readiness check gave no reason and at least one cat is on offer.
    if (!cat) {
        status.RequiresBoosterParameters = prepared;
        status.ReasonMessage = reason;
        return false;
    }
    status.RequiresBoosterParameters = false;
    if (!Pickable(*cat)) {
        status.ReasonMessage = fmt::format("Cat id {} is not valid for selection", cat->Id);
        return false;
    }
    status.TargetBlockId = FindBlockFor(*Board(), *cat);
    if (status.TargetBlockId == InvalidBlockId) {
        status.ReasonMessage = fmt::format("No suitable block found for cat {}", cat->Id);
        return false;
    }
    // A cat that is not on the board is looked for at the box fronts, matched as the same object
    // and not by colour or id.
    if (!Board()->GetCat(*cat)) {
        const auto& boxes = Board()->CatBoxes();
        const auto it = std::ranges::find_if(boxes, [&](const auto& box) {
            std::shared_ptr<CtcCatModel> front;
            return box->TryGetNextCat(front) && front == cat;
        });
        status.CatBoxModel = it == boxes.end() ? nullptr : *it;
    }
    return true;
}

void ZKPBalloonBoosterCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    const std::shared_ptr<CtcCatModel>& cat = params.AdditionalData->Data();
    if (status.CatBoxModel) status.CatBoxModel->RemoveCat(*cat);
    cat->CompleteCapture();
    // The capacity has to fall before the destroy command is asked, so that its check sees the
    // block with this cat counted.
    Board()->GetBlockById(status.TargetBlockId)->DecrementCapacity(1);
    ExecuteIfAllowedNow(DestroyBlockCommandExtensions::GetDestroyBlockCommand(*_commandService, status.TargetBlockId));
}

}  // namespace parlor::capturecat
