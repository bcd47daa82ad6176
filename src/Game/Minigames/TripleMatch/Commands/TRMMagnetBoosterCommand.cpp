/*
 * Completes a triple by choosing a kind and gathering its items in the check, then taking those
 * items out in the execution. The status carries the choice between the two, so the level must not
 * change in between. Field items leave one by one, while the kind's tray list goes as a whole, and
 * the field items are then passed to the objective countdown, which may win the level.
 */
#include "Game/Minigames/TripleMatch/Commands/TRMMagnetBoosterCommand.h"

#include <algorithm>
#include <optional>

#include "Game/Minigames/TripleMatch/Commands/TRMCollectItemCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMRemoveItemFromObjectives.h"
#include "engine/core/Random.h"

namespace parlor::triplematch {

namespace {

// The count is tray items in the first pass and the objective's open count in the second. The two
// are never compared, since the second pass runs only when the first chose nothing.
struct Candidate {
    TRMGameItemType kind;
    std::size_t count;
};

}  // namespace

bool TRMMagnetBoosterCommand::TieGoesToLater() {
    const std::int32_t draw = _random ? _random(100) : engine::Random::Range(0, 100);
    return draw > 50;
}

bool TRMMagnetBoosterCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_modelContainer || !_modelContainer->CanPlay()) return false;
    const TRMModelContainer& level = *_modelContainer;
    std::optional<Candidate> choice;
    const auto consider = [&](Candidate candidate) {
        // A draw is made only on equal counts, so checking again can choose another kind.
        if (!choice || candidate.count > choice->count || (candidate.count == choice->count && TieGoesToLater())) choice = candidate;
    };
    for (const auto& objective : level.Objectives)
        if (const auto* waiting = level.ItemsInTray.Find(objective->ItemType)) consider({objective->ItemType, waiting->size()});
    // A negative count is raised to 0 before the cast; as an unsigned size it would become huge
    // and win the choice.
    if (!choice)
        for (const auto& objective : level.Objectives) consider({objective->ItemType, static_cast<std::size_t>(std::max(0, objective->Count))});
    if (!choice) return false;

    status.CollectedItemType = choice->kind;
    std::size_t needed = TRMCollectItemCommand::MergeCount;
    if (const auto* waiting = level.ItemsInTray.Find(choice->kind)) {
        status.CollectedModelsFromTray = *waiting;
        // The min keeps the unsigned subtraction from wrapping: 2 waiting items leave 1 needed, 3
        // or more leave 0.
        needed -= std::min(needed, waiting->size());
    }
    for (const auto& item : level.Items) {
        if (status.CollectedModels.size() >= needed) break;
        if (item->ItemType == choice->kind) status.CollectedModels.push_back(item);
    }
    return true;
}

void TRMMagnetBoosterCommand::ExecuteInternal(const Params&, const Status& status, Result&) {
    // Held here: a win's end of level drops the container while the countdown runs.
    const std::shared_ptr<TRMModelContainer> container = _modelContainer;
    for (const auto& item : container->ItemsInTray.Remove(status.CollectedItemType)) container->ForgetCounted(*item);
    for (const auto& item : status.CollectedModels) std::erase(container->Items, item);

    // Items past what the first objective still needed count against the next of the kind, so
    // a triple never takes more than it counts.
    auto remaining = static_cast<std::int32_t>(status.CollectedModels.size());
    while (remaining > 0) {
        // With 3 field items and objectives of this kind open at 1 and 5, the first pass takes 1
        // and finishes the first objective, and the second takes 2 and leaves 3.
        auto& countdown =
            TRMRemoveItemFromObjectivesExtensions::GetTRMRemoveItemFromObjectives(*_commandService, status.CollectedItemType, remaining);
        std::shared_ptr<const TRMRemoveItemFromObjectives::Status> counted;
        if (!countdown.CanExecute(counted, true)) break;
        // Read before the countdown executes, because that lowers the same objective's count.
        const std::int32_t taken = std::min(remaining, counted->AffectedObjective->Count);
        countdown.Execute();
        remaining -= taken;
    }
}

}  // namespace parlor::triplematch
