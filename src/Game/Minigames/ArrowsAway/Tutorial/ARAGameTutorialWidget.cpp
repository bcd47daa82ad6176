#include "Game/Minigames/ArrowsAway/Tutorial/ARAGameTutorialWidget.h"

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
    handParams = {};
    if (cell.y >= 1) {
        handParams.Position = BoardPosition() + engine::Vector3{0, BoardHandOffsetY, 0};
        return true;
    }
    const Param* p = Params().get();
    const ARALinesWidget* lines = p ? p->LinesWidget.Get() : nullptr;
    const ARALineWidget* line = lines ? lines->TryGetArrowWidgetById(cell.x) : nullptr;
    if (!line) return false;
    handParams.Position = line->GetGameObject().GetTransform().Position() + engine::Vector3{0, static_cast<float>(line->ArrowLength() / 2), 0};
    return true;
}

}  // namespace parlor::arrowsaway
