/*
 * Turns a step's bubble target into a position: a floating bubble follows the field's current
 * position, any other gets a fixed offset picked by bubble id.
 */
#include "Game/Minigames/TripleMatch/Tutorial/TRMGameTutorialWidget.h"

#include "Game/Minigames/TripleMatch/Views/TRMGameFieldWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameWidget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace parlor::triplematch {

bool TRMGameTutorialWidget::TryGetBubblePosition(const BubbleInfo& info, TutorialBubbleParams& bubbleParams) {
    if (info.bubbleTarget == BubbleTarget::Float) {
        // Without a game widget or field the origin is zero, leaving the bare offset, (0, 7, 0) by
        // default.
        TRMGameFieldWidget* field = _gameWidget ? _gameWidget->GameFieldWidget() : nullptr;
        const engine::Vector3 origin = field ? field->GetTransform().Position() : engine::Vector3{};
        bubbleParams.Position = origin + _floatingBubbleOffset;
    } else {
        bubbleParams.Position = info.bubbleId == ObjectivesBubbleId ? _topBubbleOffsetForObjectives : _topBubbleOffsetForTimer;
    }
    bubbleParams.EnableOverlay = true;
    return true;
}

bool TRMGameTutorialWidget::TryGetHandPosition(const Vector3Int&, TutorialHandParams& handParams) {
    // Reset even though the answer is false, so no values from an earlier step stay behind.
    handParams = TutorialHandParams{};
    return false;
}

}  // namespace parlor::triplematch
