/*
 * Starts the board's shake after the base class has applied its effect, and skips it when there is
 * no game widget or board.
 */
#include "Game/Minigames/CaptureCat/Boosters/ZKPFreezeBoosterUiEffectWidget.h"

#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"

namespace parlor::capturecat {

void ZKPFreezeBoosterUiEffectWidget::OnEffectApplied() {
    FreezeBoosterUiEffectWidget::OnEffectApplied();
    CaptureCatGameWidget* game = nullptr;
    if (TryGetGameWidget(game))
        if (CtcBoardLayoutWidget* board = game->BoardWidget()) board->StartShakeGameField();
}

}  // namespace parlor::capturecat
