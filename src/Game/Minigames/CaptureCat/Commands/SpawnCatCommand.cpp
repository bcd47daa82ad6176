/*
 * Moves the front cat of a box onto the board and charges it to a waiting block. The check tests
 * its conditions in a fixed order, and the first that fails decides the message. The execution
 * reports what changed through the result's status.
 */
#include "Game/Minigames/CaptureCat/Commands/SpawnCatCommand.h"

#include <algorithm>

namespace parlor::capturecat {

bool SpawnCatCommand::CanExecuteInternal(const Params& params, Status& status) {
    const auto refuse = [&](const char* text, bool* flag) {
        status.ReasonMessage = text;
        // The flag is null when the status has no field for the reason, as with a failed level.
        if (flag) *flag = true;
        return false;
    };
    if (_modelContainer && _modelContainer->IsLevelFailed()) return refuse(LevelFailedMessage, nullptr);
    const auto box = Board() ? Board()->GetCatBoxById(params.CatBoxId) : nullptr;
    if (!box) return refuse(BoxNotFoundMessage, &status.CatBoxNotFound);
    const auto block = Board()->GetBlockById(params.TriggeringBlockId);
    if (!block) return refuse(BlockNotFoundMessage, &status.BlockNotFound);
    // Tested before the colour, so a box without a next cat is reported as empty and not as a
    // mismatch.
    if (box->IsEmpty()) return refuse(BoxEmptyMessage, &status.CatBoxEmpty);
    if (!box->MatchesNextCatColor(block->Color)) return refuse(ColorMismatchMessage, &status.ColorMismatch);
    if (block->Capacity() <= 0) return refuse(NoCapacityMessage, &status.BlockAtCapacity);
    return true;
}

void SpawnCatCommand::ExecuteInternal(const Params& params, const Status&, Result& result) {
    const auto box = Board()->GetCatBoxById(params.CatBoxId);
    std::shared_ptr<CtcCatModel> cat;
    // A failed dequeue ends the command before the board or the block's capacity is touched.
    if (!box->TryDequeue(cat)) {
        result.Status.ReasonMessage = BecameEmptyMessage;
        result.Status.CatBoxEmpty = true;
        return;
    }
    cat->Position = box->OpeningCell();
    Board()->AddCat(cat);
    // A box releases a cat only into a waiting block: it is never free on the board.
    cat->BeginCapture();
    result.Status.BlockCapacityDepleted = Board()->GetBlockById(params.TriggeringBlockId)->DecrementCapacity(1);
    result.Status.SpawnedCat = cat;
    result.Status.CatBoxNowEmpty = box->IsEmpty();
    // Runs after the dequeue, so a box emptied just now counts as empty. Cats still on the board
    // play no part.
    result.Status.IsLastCatOnLevel = std::ranges::all_of(Board()->CatBoxes(), [](const auto& each) { return each->IsEmpty(); });
}

}  // namespace parlor::capturecat
