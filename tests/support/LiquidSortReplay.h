#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "LiquidSortSolver.h"
#include "Services/CommandService/CommandService.h"

namespace parlor::test {

// Plays a solver's pours on the level in play through the move command on the command service,
// as the board does: each must pass the command's check and run. Empty when the last one wins the
// level; otherwise what went wrong, and where.
inline std::string ReplayThroughCommands(CommandService& commands, const std::shared_ptr<liquidsort::LiquidSortModelContainer>& level,
                                         const std::vector<liquidsort::LiquidSortSolver::Move>& moves) {
    using namespace liquidsort;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!level->CanPlay()) return fmt::format("the level ended before pour {}", i);
        auto& move = MoveBottleItemCommandExtensions::GetMoveBottleItemCommand(commands, moves[i].From, moves[i].To);
        std::shared_ptr<const MoveBottleItemCommand::Status> status;
        if (!move.CanExecute(status, true))
            return fmt::format("pour {} ({} to {}) refused: {}", i, moves[i].From, moves[i].To, status->ReasonMessage);
        move.Execute();
    }
    return level->IsLevelSolved() ? std::string() : std::string("the level is not won after the last pour");
}

}  // namespace parlor::test
