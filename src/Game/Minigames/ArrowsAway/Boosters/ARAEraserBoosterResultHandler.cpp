/*
 * Shows on the board an erasure that the command has already made in the model. HandleInternal
 * finds the erased arrow's line and starts Erase without waiting for it. Erase detaches the line,
 * starts its dissolve and passes the running animation to the board's arrow-removed flow.
 */
#include "Game/Minigames/ArrowsAway/Boosters/ARAEraserBoosterResultHandler.h"

#include <utility>

#include "Game/Minigames/ArrowsAway/Commands/ARAWinLevelCommand.h"
#include "Game/Minigames/ArrowsAway/Views/ARAGameWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALineWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALinesWidget.h"
#include "engine/core/GameObject.h"

namespace parlor::arrowsaway {

ARAEraserBoosterResultHandler::ARAEraserBoosterResultHandler(ARAGameWidget* gameWidget) : _gameWidget(gameWidget) {}

void ARAEraserBoosterResultHandler::HandleInternal(const ARAEraserBoosterCommand::Result& result, const CommandContext& context) {
    ARAGameWidget* board = _gameWidget.Get();
    ARALinesWidget* lines = board ? board->LinesWidget() : nullptr;
    const auto& data = result.Params.AdditionalData;
    if (!lines || !data || !data->Data()) return;
    ARALineWidget* line = lines->TryGetArrowWidget(data->Data().get());
    if (!line) return;
    // The win is read now because the context is only borrowed for this call, so the coroutine
    // gets a plain bool instead.
    const bool won = context.FirstDescendentResult<ARAWinLevelCommand::Result>() != nullptr;
    // Erase is static and takes its references by value, so it does not depend on this handler
    // while it is suspended.
    Erase(_gameWidget, engine::Ref<ARALineWidget>(line), won).Forget();
}

engine::Task<void> ARAEraserBoosterResultHandler::Erase(engine::Ref<ARAGameWidget> gameWidget, engine::Ref<ARALineWidget> lineWidget,
                                                        bool levelWon) {
    ARALineWidget* line = lineWidget.Get();
    ARAGameWidget* board = gameWidget.Get();
    if (!line || !board) co_return;
    const engine::CancellationToken cancellation = line->GetGameObject().GetCancellationTokenOnDestroy();
    // The line is detached before the dissolve starts, so a search of the board's lists no longer
    // finds it while it fades.
    line->Unsubscribe();
    if (ARALinesWidget* lines = board->LinesWidget()) lines->RemoveWidget(*line);
    engine::Task<void> dissolve = line->AnimateDissolve();
    try {
        co_await board->ProceedWithArrowRemoved(lineWidget, std::move(dissolve), levelWon, cancellation);
    } catch (const engine::OperationCanceledException&) {
    }
}

}  // namespace parlor::arrowsaway
