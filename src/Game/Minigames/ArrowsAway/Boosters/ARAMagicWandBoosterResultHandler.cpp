/*
 * Plays the magic wand's result: the wand's effect, then a strike on the line of each removed
 * arrow, then the board's arrow-removed flow. The strikes overlap, because all but the last run on
 * their own through DestroyWhenStruck while the next one starts after a fixed interval. The last
 * strike is handed to the board's flow, which also receives whether the level was won. Destroying
 * the board cancels the sequence.
 */
#include "Game/Minigames/ArrowsAway/Boosters/ARAMagicWandBoosterResultHandler.h"

#include <memory>
#include <utility>
#include <vector>

#include "Game/Minigames/ArrowsAway/Commands/ARAWinLevelCommand.h"
#include "Game/Minigames/ArrowsAway/Views/ARAGameWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALineWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALinesWidget.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Utilities/AnimationFrameUtils.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"

namespace parlor::arrowsaway {

ARAMagicWandBoosterResultHandler::ARAMagicWandBoosterResultHandler(ARAGameWidget* gameWidget, GameMenuScreenPresenter* menuPresenter)
    : _gameWidget(gameWidget), _menuPresenter(menuPresenter) {}

void ARAMagicWandBoosterResultHandler::HandleInternal(const ARAMagicWandBoosterCommand::Result& result, const CommandContext& context) {
    if (!_gameWidget) return;
    const bool won = context.FirstDescendentResult<ARAWinLevelCommand::Result>() != nullptr;
    Strike(result, won).Forget();
}

// Lines struck before the last do not pass through the board's flow, so they are destroyed here
// once their animation ends. Either object may go during the wait, hence the check after it.
engine::Task<void> ARAMagicWandBoosterResultHandler::DestroyWhenStruck(engine::Task<void> strike, engine::Ref<ARAGameWidget> gameWidget,
                                                                     engine::Ref<ARALineWidget> lineWidget) {
    co_await strike;
    if (!gameWidget || !lineWidget) co_return;
    if (ARALinesWidget* lines = gameWidget->LinesWidget()) lines->DestroyWidget(*lineWidget);
}

// The result is taken by value because the coroutine runs on after HandleInternal, whose own
// result is only a reference, has returned.
engine::Task<void> ARAMagicWandBoosterResultHandler::Strike(ARAMagicWandBoosterCommand::Result result, bool levelWon) {
    ARAGameWidget* board = _gameWidget.Get();
    if (!board) co_return;
    engine::Ref<ARAGameWidget> self = _gameWidget;
    const engine::CancellationToken cancellation = board->GetGameObject().GetCancellationTokenOnDestroy();
    const BoosterConfig* wand = nullptr;
    if (auto* configs = ServiceLocator::Global().TryGet<ConfigService>()) {
        BoosterConfig* found = nullptr;
        if (configs->TryGetConfig(BoosterConfigConstants::Booster_MagicWand.Value(), found)) wand = found;
    }
    GameMenuScreenPresenter* menu = _menuPresenter;
    try {
        if (wand && menu) {
            try {
                co_await menu->ApplyBooster(*wand, result, true);
            } catch (const engine::OperationCanceledException&) {
                // The effect was cut short (a wand that wins the level ends every effect): the
                // strikes still play and the win still comes.
            }
        }
        // The inner catch also swallows a cancellation caused by the board's destruction, so the
        // board is checked here before its lines are touched.
        if (!self || cancellation.IsCancellationRequested()) throw engine::OperationCanceledException();
        // Every line is unsubscribed and taken off the lists before the first strike, so none can
        // be found there while it waits its turn. Arrows without a line are skipped.
        std::vector<engine::Ref<ARALineWidget>> struck;
        if (ARALinesWidget* lines = self->LinesWidget())
            for (const auto& arrow : result.Status.ArrowsToRemove) {
                ARALineWidget* line = arrow ? lines->TryGetArrowWidget(arrow.get()) : nullptr;
                if (!line) continue;
                line->Unsubscribe();
                lines->RemoveWidget(*line);
                struck.emplace_back(line);
            }
        // Stays completed when there is nothing to strike, so the flow below still has a task to
        // take.
        engine::Task<void> lastStrike = engine::Task<void>::CompletedTask();
        for (std::size_t i = 0; i < struck.size(); ++i) {
            ARALineWidget* line = struck[i].Get();
            if (!line) continue;
            engine::Task<void> hit = line->AnimateHitByMagicWand();
            // With three lines, the first two strikes are each followed by the interval and
            // destroy their own line. The third is kept in lastStrike and the loop ends without
            // another delay.
            if (i + 1 == struck.size()) {
                lastStrike = std::move(hit);
                break;
            }
            DestroyWhenStruck(std::move(hit), self, struck[i]).Forget();
            co_await engine::Delay(AnimationFrameUtils::FramesToSeconds(StrikeIntervalFrames), false, cancellation);
        }
        if (!self) throw engine::OperationCanceledException();
        // Nothing on the board to strike: the win, when the wand brought it, still comes.
        engine::Ref<ARALineWidget> last = struck.empty() ? engine::Ref<ARALineWidget>() : struck.back();
        co_await self->ProceedWithArrowRemoved(last, std::move(lastStrike), levelWon, cancellation);
        if (!self) co_return;
        // Closes the effect that ApplyBooster began, and only after the flow has returned normally
        // with the board still there.
        if (wand && menu) co_await menu->FinishBooster(*wand, true);
    } catch (const engine::OperationCanceledException&) {
    }
}

}  // namespace parlor::arrowsaway
