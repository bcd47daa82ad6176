/*
 * Answers where the tutorial's bubble and hand go by reading positions from the live board. Setup
 * stores the board in the params, and both queries fetch it from there on each call, so they
 * return false until Setup has run or while a widget they need is missing. Each query resets its
 * out parameter first, so after false it holds defaults and not an earlier answer.
 */
#include "Game/Minigames/ColumnSortExt/Tutorial/ColumnSortExtGameTutorialWidget.h"

#include <memory>

#include "Game/Minigames/ColumnSort/Views/RodView.h"
#include "Game/Minigames/ColumnSortExt/Views/ColumnSortExtGameWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/PlatformWidget.h"
#include "engine/core/Transform.h"

namespace parlor::columnsortext {

void ColumnSortExtGameTutorialWidget::Setup(ColumnSortExtGameWidget* gameViewWidget) {
    auto params = std::make_shared<Param>();
    params->GameViewWidget = gameViewWidget;
    SetParams(std::move(params));
}

bool ColumnSortExtGameTutorialWidget::TryGetBubblePosition(const BubbleInfo&, TutorialBubbleParams& bubbleParams) {
    bubbleParams = {};
    const Param* params = Params().get();
    ColumnSortExtGameWidget* board = params ? params->GameViewWidget.Get() : nullptr;
    RodWidget* rod = board ? board->GetRodWidget(0) : nullptr;
    PlatformWidget* platform = board && !board->PlatformWidgets().empty() ? board->PlatformWidgets().front().Get() : nullptr;
    if (!rod || !rod->View() || !platform) return false;
    // The place comes from the platform and the offset from the first rod's view, so both have to
    // exist.
    const engine::Vector3 at = platform->GetTransform().Position();
    const engine::Vector3 offset = rod->View()->TutorialBubbleOffset();
    bubbleParams.Position = {at.x + offset.x, at.y + offset.y, at.z + offset.z};
    return true;
}

bool ColumnSortExtGameTutorialWidget::TryGetHandPosition(const Vector3Int& cell, TutorialHandParams& handParams) {
    handParams = {};
    const Param* params = Params().get();
    ColumnSortExtGameWidget* board = params ? params->GameViewWidget.Get() : nullptr;
    // The cell's x is the rod index; its other coordinates are not used.
    RodWidget* rod = board ? board->GetRodWidget(cell.x) : nullptr;
    columnsort::RodView* view = rod ? rod->View() : nullptr;
    if (!view) return false;
    handParams.Position = view->TutorialHandPosition();
    handParams.HighlightBounds.center = view->TutorialHighlightPosition();
    // The bounds take the full width, so the half width is doubled: 2 * 0.55 = 1.1.
    handParams.HighlightBounds.size = {2 * HighlightHalfWidth, view->TutorialHighlightHeight(), 0};
    handParams.EnableOverlay = true;
    return true;
}

}  // namespace parlor::columnsortext
