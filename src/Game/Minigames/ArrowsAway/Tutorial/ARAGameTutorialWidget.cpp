/*
 * Places the tutorial's hand and bubble in world space from the board object and the line widgets
 * handed to Setup. Both are held as Refs and looked up on every request, so a placement follows
 * the board as it is now and copes with an arrow that has gone.
 */
#include "Game/Minigames/ArrowsAway/Tutorial/ARAGameTutorialWidget.h"

#include <algorithm>

#include "Game/Minigames/ArrowsAway/Views/ARALineWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALinesWidget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace parlor::arrowsaway {

void ARAGameTutorialWidget::Setup(engine::GameObject* board, ARALinesWidget* linesWidget) {
    auto params = std::make_shared<Param>();
    params->Board = board;
    params->LinesWidget = linesWidget;
    SetParams(std::move(params));
}

// Gives a default vector when Setup has not run or the board is gone, so callers add their offset
// without a check.
engine::Vector3 ARAGameTutorialWidget::BoardPosition() const {
    const Param* p = Params().get();
    const engine::GameObject* board = p ? p->Board.Get() : nullptr;
    return board ? board->GetTransform().Position() : engine::Vector3{};
}

bool ARAGameTutorialWidget::TryGetBubblePosition(const BubbleInfo&, TutorialBubbleParams& bubbleParams) {
    bubbleParams.Position = BoardPosition() + engine::Vector3{0, BubbleOffsetY, 0};
    bubbleParams.EnableOverlay = false;
    return true;
}

bool ARAGameTutorialWidget::TryGetHandPosition(const Vector3Int& cell, TutorialHandParams& handParams) {
    // Cleared before any test, so a false return leaves no values from an earlier placement.
    handParams = {};
    const Param* p = Params().get();
    const ARALinesWidget* lines = p ? p->LinesWidget.Get() : nullptr;
    if (cell.y >= 1) {
        // Never above the grid's top edge: a short grid would have it over the HUD's header.
        const ARALinesWidgetParam* grid = lines ? lines->Params().get() : nullptr;
        float offset = BoardHandOffsetY;
        // A grid 6 high gives min(5, 3) = 3; from height 10 upwards the offset stays 5.
        if (grid && grid->Model) offset = std::min(offset, static_cast<float>(grid->Model->Height) / 2);
        handParams.Position = BoardPosition() + engine::Vector3{0, offset, 0};
        return true;
    }
    const ARALineWidget* line = lines ? lines->TryGetArrowWidgetById(cell.x) : nullptr;
    if (!line) return false;
    handParams.Position = line->GetGameObject().GetTransform().Position() + engine::Vector3{0, static_cast<float>(line->ArrowLength() / 2), 0};
    return true;
}

}  // namespace parlor::arrowsaway
