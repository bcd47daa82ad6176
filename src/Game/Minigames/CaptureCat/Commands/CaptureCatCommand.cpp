/*
 * Tests a capture from the level down to the capacity, stopping at the first obstacle, then starts
 * the cat's capture and takes one from the block. The execution looks both up again without null
 * checks, so it depends on a check just passed for the same ids.
 */
#include "Game/Minigames/CaptureCat/Commands/CaptureCatCommand.h"

#include <algorithm>

namespace parlor::capturecat {

bool CaptureCatCommand::CanExecuteInternal(const Params& params, Status& status) {
    const auto refuse = [&](const char* text, bool* flag) {
        status.ReasonMessage = text;
        if (flag) *flag = true;
        return false;
    };
    if (_modelContainer && _modelContainer->IsLevelFailed()) return refuse(LevelFailedMessage, nullptr);
    const auto block = Board() ? Board()->GetBlockById(params.BlockId) : nullptr;
    if (!block) return refuse(BlockNotFoundMessage, &status.BlockNotFound);
    const auto cat = Board()->GetCat(params.CatId);
    if (!cat) return refuse(CatNotFoundMessage, &status.CatNotFound);
    if (cat->State() != CtcCatState::Idle) return refuse(NotCapturableMessage, &status.CatNotCapturable);
    if (cat->Color != block->Color) return refuse(ColorMismatchMessage, &status.ColorMismatch);
    if (block->Capacity() <= 0) return refuse(NoCapacityMessage, &status.BlockAtCapacity);
    // With capacity 1 and another block still interactable this is false; with capacity 2 it is
    // false whatever the others do. The check runs before the decrement, hence 1 and not 0.
    status.IsLastCat = block->Capacity() == 1 && std::ranges::none_of(Board()->Blocks(), [&](const auto& other) {
                           return other != block && other->IsInteractable();
                       });
    return true;
}

void CaptureCatCommand::ExecuteInternal(const Params& params, const Status&, Result& result) {
    Board()->GetCat(params.CatId)->BeginCapture();
    result.Status.BlockCapacityDepleted = Board()->GetBlockById(params.BlockId)->DecrementCapacity(1);
}

}  // namespace parlor::capturecat
