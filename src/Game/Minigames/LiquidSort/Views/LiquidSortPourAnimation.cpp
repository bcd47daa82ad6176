/*
 * Plays one move as a coroutine, driven by the move's result and by the results of the commands
 * nested under it in the context. The pour is awaited while a handler listens for the target's
 * fill, which sets off the completion, veil and thaw effects during the pour. The reveal on the
 * source comes after the pour, and the last wait covers both the completion and the reveal.
 * Widgets are held as Refs and looked up again after waiting, since they can be destroyed in the
 * meantime.
 */
#include "Game/Minigames/LiquidSort/Views/LiquidSortPourAnimation.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/FillEventArgs.h"
#include "Game/Minigames/LiquidSort/Commands/UnfreezeBottlesCommand.h"
#include "Game/Minigames/LiquidSort/Commands/UnveilHiddenBottleCommand.h"
#include "Game/Minigames/LiquidSort/Commands/UnveilHiddenBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/Models/BottleItemConfig.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortBottleWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Signal.h"

namespace parlor::liquidsort {

engine::Task<void> LiquidSortPourAnimation::Play(engine::Ref<LiquidSortGameWidget> self, MoveBottleItemCommand::Result result,
                                                  CommandContext context, engine::Ref<LiquidSortBottleWidget> to,
                                                  engine::Ref<LiquidSortBottleWidget> from) {
    const UnveilHiddenBottleCommand::Result* unveiled = context.FirstDescendentResult<UnveilHiddenBottleCommand::Result>();
    const UnfreezeBottlesCommand::Result* unfrozen = context.FirstDescendentResult<UnfreezeBottlesCommand::Result>();
    // A move that unveiled or thawed nothing has no such result; the empty list then makes its
    // loop below do nothing.
    const std::vector<int> veils = unveiled ? unveiled->Status.BottleIndexes : std::vector<int>{};
    const std::vector<int> thaws = unfrozen ? unfrozen->Status.UnfrozenBottleIndexes : std::vector<int>{};

    LiquidSortBottleWidget* source = from.Get();
    LiquidSortBottleWidget* target = to.Get();
    if (!source || !target) co_return;
    BottleController* sourceController = source->Controller();

    // Starts as an already completed task, so the final wait can include it even if the bottle
    // isn't completed.
    engine::Task<void> completion = engine::Task<void>::CompletedTask();
    bool filled = false;
    // Only this pour's own fill counts: another pour into the same bottle fills it too.
    auto onFilled = [&] {
        // Runs from the fill signal and once more after the pour; the flag lets the effects start
        // a single time.
        if (filled) return;
        filled = true;
        LiquidSortBottleWidget* t = to.Get();
        if (!t || !self) return;
        if (result.Status.IsTargetRodCompleted) completion = t->AnimateCompleted();
        for (std::size_t i = 0; i < veils.size(); ++i) {
            LiquidSortBottleWidget* veiled = nullptr;
            // The delay grows with the position in the list: the third veil, i = 2, opens after 2
            // * 8 = 16 frames.
            if (self->TryGetBottleById(veils[i], veiled))
                veiled->RevealBottleVeil(static_cast<int>(i) * LiquidSortGameWidget::VeilStaggerFrames);
        }
        for (int index : thaws) {
            LiquidSortBottleWidget* frozen = nullptr;
            if (self->TryGetBottleById(index, frozen)) frozen->UnfreezeBottle();
        }
    };
    engine::Connection fill;
    // The handler captures this coroutine's locals by reference, so it has to be disconnected
    // before they go out of scope.
    if (BottleController* destination = target->Controller())
        fill = destination->FillCompleted().Connect([&, sourceController](const FillEventArgs& args) {
            // Controllers are compared by address, which tells this pour's source from another
            // bottle filling the same target.
            if (&args.Source() == sourceController) onFilled();
        });
    co_await source->PourFromTo(*target, result.Status.MoveRodElementAmount);
    fill.Disconnect();
    // The board may have been destroyed during the pour, in which case the remaining effects are
    // dropped.
    if (!self) co_return;
    // A pour that raised no fill of its own still shows what it did.
    onFilled();

    engine::Task<void> reveal = engine::Task<void>::CompletedTask();
    if (const auto* hidden = context.FirstDescendentResult<UnveilHiddenBottleItemCommand::Result>()) {
        LiquidSortBottleWidget* s = from.Get();
        BottleTopRun top;
        // The top is read from the source's model, so an emptied bottle, or one without parameters
        // or a model, reveals nothing.
        if (s && s->Params() && s->Params()->Model && s->Params()->Model->TryGetTopItem(top) && top.Item) {
            const BottleItemConfig* config = top.Item->Config.Get();
            // An item whose config is not available is revealed in white.
            reveal = s->RevealTopItem(config ? config->FillColor.ToColor() : engine::Color::White(), hidden->Status.Count);
        }
    }
    std::vector<engine::Task<void>> endings;
    endings.push_back(std::move(completion));
    endings.push_back(std::move(reveal));
    co_await engine::WhenAll(std::move(endings));
}

}  // namespace parlor::liquidsort
