/*
 * Chooses up to five arrows and removes them together. The check makes the random selection and
 * stores it in the status; execution removes exactly those arrows without drawing again. Checks
 * share one generator, so two in a row may select differently.
 */
#include "Game/Minigames/ArrowsAway/Commands/ARAMagicWandBoosterCommand.h"

#include <set>

#include "Utilities/SeededRandom.h"
#include "engine/core/Random.h"

namespace parlor::arrowsaway {

ARAMagicWandBoosterCommand::~ARAMagicWandBoosterCommand() = default;

std::vector<std::shared_ptr<ARAArrowModel>> ARAMagicWandBoosterCommand::Select(const ARAGridModel& grid, SeededRandom& random) {
    std::vector<std::shared_ptr<ARAArrowModel>> selection;
    std::set<std::int32_t> removed;
    const auto isFree = [&](const ARAArrowModel& arrow, const std::set<std::int32_t>& ignored) {
        // Arrows already selected count as gone, though the grid itself is not changed here.
        return !grid.FirstBlocker(arrow, [&](std::int32_t id) { return ignored.contains(id); });
    };
    while (selection.size() < MostArrows) {
        std::vector<std::shared_ptr<ARAArrowModel>> free;
        for (const auto& arrow : grid.Arrows())
            if (!removed.contains(arrow->Id) && isFree(*arrow, removed)) free.push_back(arrow);
        if (free.empty()) break;
        const auto pick = free[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(free.size())))];
        selection.push_back(pick);
        // Kept without the pick, to tell below which arrows the pick was blocking.
        std::set<std::int32_t> before = removed;
        removed.insert(pick->Id);
        if (selection.size() >= MostArrows) break;
        // The arrows the pick alone held back.
        std::vector<std::shared_ptr<ARAArrowModel>> freed;
        for (const auto& arrow : grid.Arrows()) {
            if (removed.contains(arrow->Id)) continue;
            const auto blocker = grid.FirstBlocker(*arrow, [&](std::int32_t id) { return before.contains(id); });
            // Both tests are needed: if A and then C stand in B's way, picking A removes B's first
            // blocker, but C still holds B, so B is not taken.
            if (blocker && blocker->Arrow->Id == pick->Id && isFree(*arrow, removed)) freed.push_back(arrow);
        }
        // Added after the whole scan, so an arrow released only by one of these waits for the next
        // round's random pick.
        for (const auto& arrow : freed) {
            if (selection.size() >= MostArrows) break;
            selection.push_back(arrow);
            removed.insert(arrow->Id);
        }
    }
    return selection;
}

bool ARAMagicWandBoosterCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_modelContainer || !_modelContainer->Grid || !_modelContainer->CanPlay()) return false;
    // Created at the first check that needs it, unless SetRandom supplied one.
    if (!_random) _random = std::make_shared<SeededRandom>(engine::Random::Range(0, SeededRandom::MBig));
    status.ArrowsToRemove = Select(*_modelContainer->Grid, *_random);
    return !status.ArrowsToRemove.empty();
}

void ARAMagicWandBoosterCommand::ExecuteInternal(const Params&, const Status& status, Result&) {
    for (const auto& arrow : status.ArrowsToRemove) _modelContainer->Grid->RemoveArrow(arrow);
    RunWinThenLoseFlow(*_commandService, false);
}

}  // namespace parlor::arrowsaway
