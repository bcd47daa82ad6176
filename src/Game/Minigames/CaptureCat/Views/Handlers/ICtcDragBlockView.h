#pragma once

#include <memory>
#include <vector>

#include "Game/Minigames/CaptureCat/Models/CatCaptureData.h"
#include "Game/Minigames/CaptureCat/Models/CtcBlockModel.h"
#include "engine/core/Math.h"

namespace parlor::capturecat {

// A block's picture as its drag sees it: where it is drawn and the notices a drag sends it.
class ICtcDragBlockView {
public:
    virtual ~ICtcDragBlockView() = default;

    // Null once the block has no model (or its view is gone).
    virtual std::shared_ptr<CtcBlockModel> DragModel() const = 0;
    virtual engine::Vector2 DragPosition() const = 0;
    virtual void SetDragPosition(engine::Vector2 position) = 0;
    // Outline and raised sorting order together.
    virtual void SetSelectedLook(bool selected) = 0;
    virtual void NotifyBlockInteracted() = 0;
    virtual void NotifyCatsCaptured(const std::vector<CatCaptureData>& captures) = 0;
    virtual void UpdateCapacityFromModel(bool isLastBlock) = 0;
    virtual void NotifyMoveCompleted(const std::vector<Vector2Int>& cells) = 0;
    // Redrawn at the centre of the model's cells.
    virtual void SyncPositionFromModel() = 0;
};

}  // namespace parlor::capturecat
