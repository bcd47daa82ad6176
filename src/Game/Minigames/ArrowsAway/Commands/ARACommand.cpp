/*
 * Holds two helpers the level commands share: the refusal text for a level that is over, and the
 * check for win and loss after a change to the board.
 */
#include "Game/Minigames/ArrowsAway/Commands/ARACommand.h"

#include <fmt/format.h>

#include "Game/Containers/GameMetaCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARALoseLevelCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAWinLevelCommand.h"

namespace parlor::arrowsaway {

std::string LevelOverMessage(const ARAModelContainer& level) {
    const auto text = [](bool value) { return value ? "True" : "False"; };
    return fmt::format("Level is either lost: {} or solved: {}", text(level.IsLevelFailed()), text(level.IsLevelSolved()));
}

void RunWinThenLoseFlow(CommandService& commands, bool tryLose) {
    // A win that ran returns here, so one change never runs both flows.
    if (ExecuteIfAllowedNow(ARAWinLevelCommandExtensions::GetARAWinLevelCommand(commands))) return;
    if (tryLose) ExecuteIfAllowedNow(ARALoseLevelCommandExtensions::GetARALoseLevelCommand(commands));
}

}  // namespace parlor::arrowsaway
