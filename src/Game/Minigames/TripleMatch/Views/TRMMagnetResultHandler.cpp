/*
 * Turns the result of a magnet booster command into what the player sees. The handler updates
 * tray, field and objectives bar in one pass, then starts a delayed win if the command's
 * descendants include a win result. Each widget is fetched from its Ref right before use, so a
 * widget that is gone only skips its own step.
 */
#include "Game/Minigames/TripleMatch/Views/TRMMagnetResultHandler.h"

#include "Game/Minigames/TripleMatch/Commands/TRMRemoveItemFromObjectives.h"
#include "Game/Minigames/TripleMatch/Commands/TRMWinLevelCommand.h"
#include "Game/Minigames/TripleMatch/Managers/TRMGameManager.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldItemWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMLevelObjectivesWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayWidget.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"

namespace parlor::triplematch {

// The widgets are kept as Refs, but the manager and the presenter are plain pointers that the
// handler does not own.
TRMMagnetResultHandler::TRMMagnetResultHandler(TRMGameFieldWidget* fieldWidget, TRMTrayWidget* trayWidget,
                                               TRMLevelObjectivesWidget* objectivesWidget, TRMGameManager* gameManager,
                                               GameMenuScreenPresenter* menuPresenter)
    : _fieldWidget(fieldWidget), _trayWidget(trayWidget), _objectivesWidget(objectivesWidget), _gameManager(gameManager),
      _menuPresenter(menuPresenter) {}

void TRMMagnetResultHandler::HandleInternal(const TRMMagnetBoosterCommand::Result& result, const CommandContext& context) {
    const TRMMagnetBoosterCommandStatus& status = result.Status;
    if (TRMTrayWidget* tray = _trayWidget.Get(); tray && !status.CollectedModelsFromTray.empty())
        tray->RemoveFromTray(status.CollectedModelsFromTray);
    if (TRMGameFieldWidget* field = _fieldWidget.Get())
        for (const auto& model : status.CollectedModels) {
            TRMGameFieldItemWidget* item = nullptr;
            // A collected model without a widget on the field is skipped; the others still
            // animate.
            if (!field->TryGetWidgetByModel(model.get(), item)) continue;
            // The item leaves the field before its animation starts and is used again on the next
            // line, so this call must not destroy the widget.
            field->RemoveGameFieldItem(*item);
            item->AnimateCollectedByMagnet();
        }
    // Only the first objective result beneath the magnet command reaches the bar.
    if (const auto* objective = context.FirstDescendentResult<TRMRemoveItemFromObjectives::Result>())
        if (TRMLevelObjectivesWidget* objectives = _objectivesWidget.Get())
            objectives->OnObjectiveUpdated(objective->Status.AffectedObjective.get(), objective->Status.IsObjectiveFinished);
    // Forget lets the handler return at once while the delay runs on. Without a field there is
    // nothing to bind the delay to, so no win is triggered.
    if (context.FirstDescendentResult<TRMWinLevelCommand::Result>())
        if (TRMGameFieldWidget* field = _fieldWidget.Get()) TriggerWinLater(*field, _gameManager).Forget();
}

// Tied to the field: when the level's view is gone before the second is over, the coroutine
// ends without resuming, so a game manager the level left is never called.
engine::Task<void> TRMMagnetResultHandler::TriggerWinLater(TRMGameFieldWidget& field, TRMGameManager* gameManager) {
    // The token is taken before the wait, and `field` is not used after it. The function is static
    // and gets the manager as an argument, so the coroutine does not depend on the handler still
    // existing.
    const engine::CancellationToken token = field.GetGameObject().GetCancellationTokenOnDestroy();
    co_await engine::Delay(WinDelaySeconds, false, token);
    if (gameManager) gameManager->TriggerWin();
}

}  // namespace parlor::triplematch
