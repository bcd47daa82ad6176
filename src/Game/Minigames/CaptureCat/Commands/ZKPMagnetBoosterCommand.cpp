/*
 * Fills a block with cats of its colour until its capacity or the supply runs out. CollectCats
 * makes the choice in both stages of the check: it decides which blocks are worth offering, and it
 * builds the list for the picked one. The execution works through that list from the status, so
 * what the player gets is what the check found.
 */
#include "Game/Minigames/CaptureCat/Commands/ZKPMagnetBoosterCommand.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/Containers/GameMetaCommand.h"
#include "Game/Minigames/CaptureCat/Commands/CtcBoosterReadiness.h"
#include "Game/Minigames/CaptureCat/Commands/DestroyBlockCommand.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"

namespace parlor::capturecat {

namespace {

// Applied to cats on the board only; cats in boxes are chosen by colour without this test.
bool Free(const CtcCatModel& cat) { return cat.State() == CtcCatState::Idle || cat.State() == CtcCatState::Spawning; }

void SortByDistance(std::vector<ZKPMagnetCapturedCatData>& cats, CtcCellUtils::Center centre) {
    const auto distance = [&](const ZKPMagnetCapturedCatData& cat) {
        const float dx = static_cast<float>(cat.Position.x) - centre.x, dy = static_cast<float>(cat.Position.y) - centre.y;
        return dx * dx + dy * dy;
    };
    // The sort is stable, so cats at equal distance keep the order they were gathered in. Cats of
    // one box share one position and so stay in queue order, which the execution relies on.
    std::ranges::stable_sort(cats, [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
}

bool CanTakeACat(const CtcBlockModel& block) { return block.Capacity() > 0 && block.IsInteractable(); }

}  // namespace

// Gathers in two rounds: first the free cats on the board and the box fronts, then the cats queued
// behind the fronts if room is left. With capacity 4, two matching board cats and one matching
// front, a single cat comes from behind, however near the others are.
std::vector<ZKPMagnetCapturedCatData> ZKPMagnetBoosterCommand::CollectCats(const CtcBoardModel& board, const CtcBlockModel& block) {
    const CtcCellUtils::Center centre = CtcCellUtils::CalculateBlockCenter(block.Cells);
    // A negative capacity becomes 0 before the cast, since -1 as an unsigned size would be huge.
    const auto capacity = static_cast<std::size_t>(std::max(0, block.Capacity()));
    std::vector<CapturedCatData> visible;
    for (const auto& cat : board.Cats())
        if (Free(*cat) && cat->Color == block.Color) visible.push_back(CapturedCatData::FromCat(cat, cat->Position));
    for (const auto& box : board.CatBoxes()) {
        std::shared_ptr<CtcCatModel> front;
        // The distance of a boxed cat is measured from its box, and the box id is kept so that the
        // execution can find the box again.
        if (box->TryGetNextCat(front) && front->Color == block.Color) visible.push_back(CapturedCatData::FromCatBox(front, box->Position, box->Id));
    }
    SortByDistance(visible, centre);
    if (visible.size() > capacity) visible.resize(capacity);
    if (visible.size() < capacity) {
        std::vector<CapturedCatData> behind;
        // Starts at 1 because the front was considered in the first round.
        for (const auto& box : board.CatBoxes())
            for (std::size_t i = 1; i < box->Queue().size(); ++i)
                if (box->Queue()[i]->Color == block.Color) behind.push_back(CapturedCatData::FromCatBox(box->Queue()[i], box->Position, box->Id));
        SortByDistance(behind, centre);
        // Appended after the first round without sorting the two together, so a distant front
        // still goes before a near cat behind another front.
        for (const CapturedCatData& cat : behind) {
            if (visible.size() == capacity) break;
            visible.push_back(cat);
        }
    }
    return visible;
}

bool ZKPMagnetBoosterCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_modelContainer || !Board()) return false;
    std::string reason = CtcBoosterReadiness::Check(*_modelContainer);
    bool prepared = reason.empty();
    if (prepared) {
        // Only blocks that would take a cat: a pick that takes none would spend the booster for nothing.
        for (const auto& block : Board()->Blocks())
            if (CanTakeACat(*block) && !CollectCats(*Board(), *block).empty()) status.GameItemModels.insert(block);
        prepared = !status.GameItemModels.empty();
    }
    const std::shared_ptr<CtcBlockModel> block = params.AdditionalData ? params.AdditionalData->Data() : nullptr;
    // The offer is complete by now; without a pick the command refuses, and
    // RequiresBoosterParameters tells whether there is a block to choose.
    if (!block) {
        status.RequiresBoosterParameters = prepared;
        status.ReasonMessage = reason;
        return false;
    }
    status.RequiresBoosterParameters = false;
    // The pick is tested by itself and not looked up among the offered blocks.
    if (!CanTakeACat(*block)) {
        status.ReasonMessage = fmt::format("Block id {} is not correct", block->Id);
        return false;
    }
    status.CapturedCats = CollectCats(*Board(), *block);
    if (status.CapturedCats.empty()) {
        status.ReasonMessage = fmt::format("Block id {} has no cat of its colour to take", block->Id);
        return false;
    }
    return true;
}

void ZKPMagnetBoosterCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    const std::shared_ptr<CtcBlockModel>& block = params.AdditionalData->Data();
    for (const CapturedCatData& cat : status.CapturedCats) {
        if (!cat.IsCatBox()) {
            // The cat is looked up on the board again, and one no longer there is passed over.
            if (const auto onBoard = Board()->GetCat(*cat.CatModel)) onBoard->CompleteCapture();
            continue;
        }
        // The box's first cat of the colour: fronts go before the cats behind them, and one box's
        // entries keep their queue order, so this is the listed cat.
        if (const auto box = Board()->GetCatBoxById(cat.BoxId)) box->RemoveCat(block->Color);
    }
    // Taken in one step for the whole list, whose length CollectCats keeps within the block's
    // capacity. It comes before the destroy command, whose check then meets the final capacity.
    block->DecrementCapacity(static_cast<std::int32_t>(status.CapturedCats.size()));
    ExecuteIfAllowedNow(DestroyBlockCommandExtensions::GetDestroyBlockCommand(*_commandService, block->Id));
}

}  // namespace parlor::capturecat
