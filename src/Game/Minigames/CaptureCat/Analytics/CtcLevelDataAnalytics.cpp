/*
 * Fills in the win and lose parameters of a level report by reading the level's container at the
 * time of the call, keeping no counts of its own.
 */
#include "Game/Minigames/CaptureCat/Analytics/CtcLevelDataAnalytics.h"

#include <set>

#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"

namespace parlor::capturecat {

void CtcLevelDataAnalytics::AddLevelWinParams(AnalyticsParameters& parameters) {
    if (!_modelContainer) return;
    parameters["time_remaining_seconds"] = static_cast<std::int64_t>(_modelContainer->RemainingTimeInSeconds());
}

void CtcLevelDataAnalytics::AddLevelLoseParams(AnalyticsParameters& parameters) {
    // Leaves before anything is written, so a report carries either all five values or none.
    if (!_modelContainer || !_modelContainer->Board) return;
    const CtcBoardModel& board = *_modelContainer->Board;
    std::int64_t catsRemaining = 0;
    std::int64_t catsCaptured = 0;
    for (const auto& cat : board.Cats()) {
        const CtcCatState state = cat->State();
        // Any state other than these two counts as captured, so a newly added state would too
        // unless it is listed here.
        if (state == CtcCatState::Idle || state == CtcCatState::Spawning) ++catsRemaining;
        else ++catsCaptured;
    }
    std::int64_t blocksRemaining = 0;
    std::int64_t blocksDestroyed = 0;
    std::set<CtcColor> colors;
    for (const auto& block : board.Blocks()) {
        if (block->IsGone()) {
            ++blocksDestroyed;
            continue;
        }
        ++blocksRemaining;
        // Only blocks still standing reach this line: two red and one blue, with a green one gone,
        // give 2 colours.
        colors.insert(block->Color);
    }
    parameters["cats_remaining"] = catsRemaining;
    parameters["blocks_remaining"] = blocksRemaining;
    parameters["unique_colors_remaining"] = static_cast<std::int64_t>(colors.size());
    parameters["cats_captured_total"] = catsCaptured;
    parameters["blocks_destroyed_total"] = blocksDestroyed;
}

}  // namespace parlor::capturecat
