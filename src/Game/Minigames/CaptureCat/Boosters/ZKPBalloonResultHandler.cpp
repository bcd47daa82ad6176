/*
 * Shows the outcome of the balloon's command: the target block's widget is found, the picked cat's
 * figure is taken from its box or from the board, and the block is told of the capture. The block
 * is looked up first, so when it is missing the figure stays where it is.
 */
#include "Game/Minigames/CaptureCat/Boosters/ZKPBalloonResultHandler.h"

#include <string>

#include "Game/Core/Boosters/GameObjectLayers.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatBoxWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"
#include "Utilities/Logging/ELog.h"

namespace parlor::capturecat {

void ZKPBalloonResultHandler::HandleInternal(const ZKPBalloonBoosterCommand::Result& result, const CommandContext&) {
    CtcBoardLayoutWidget* board = _boardWidget.Get();
    if (!board) return;
    const std::int32_t targetId = result.Status.TargetBlockId;
    CtcBlockWidget* block = board->TryGetBlockWidgetById(targetId);
    if (!block) {
        ELog::LogError(std::string("[") + Name + "] Missing block widget with id: " + std::to_string(targetId));
        return;
    }
    const auto& data = result.Params.AdditionalData;
    const std::shared_ptr<CtcCatModel> cat = data ? data->Data() : nullptr;
    if (!cat) return;
    CtcCatWidget* catWidget = nullptr;
    if (result.Status.IsFromCatBox()) {
        if (CtcCatBoxWidget* box = board->GetCatBoxWidget(result.Status.CatBoxModel->Id)) {
            // The true flag takes the figure out of the box, where CatWidgetProvider passes false
            // to leave it in. The counter and the preview are then brought up to date.
            catWidget = box->TryGetCatOfColor(*cat, true);
            box->UpdateCounter();
            box->UpdateCatPreviewDisplayAfterCatRemoval();
        }
    } else {
        catWidget = board->TryRemoveCatWidget(*cat);
    }
    if (catWidget) catWidget->SetGameObjectLayer(GameObjectLayers::Default);
    // The capture is reported even when no figure was found, with a null widget.
    block->NotifyCatFormBoxCaptured(catWidget, CatCaptureData{cat, 0, false, true, false});
    block->UpdateCapacityFromModel(false);
}

}  // namespace parlor::capturecat
