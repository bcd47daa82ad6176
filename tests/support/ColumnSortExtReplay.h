#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ColumnSortExtSolver.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtModelContainer.h"
#include "Game/Minigames/ColumnSortExt/CompleteColumnSortExtLevelCommand.h"
#include "Game/Minigames/ColumnSortExt/MoveRodItemCommand.h"
#include "Game/Minigames/ColumnSortExt/WinColumnSortLevelCommand.h"
#include "Services/CommandService/CommandService.h"

namespace parlor::test {

// Plays a solver's moves on the level in play through the move command on the command service,
// as the board does: each must pass the command's check and run, and once the win check reports
// the win the level is ended through its command. Empty when the last move wins and the level
// ends; otherwise what went wrong, and where.
inline std::string ReplayThroughCommands(CommandService& commands, const std::shared_ptr<columnsortext::ColumnSortExtModelContainer>& level,
                                         const std::vector<columnsortext::ColumnSortExtSolver::Move>& moves) {
    using namespace columnsortext;
    bool won = false;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (won) return fmt::format("the level was won before move {}", i);
        auto& move = MoveRodItemCommandExtensions::GetMoveRodItemCommand(commands, moves[i].From, moves[i].To);
        std::shared_ptr<const MoveRodItemCommand::Status> status;
        if (!move.CanExecute(status, true))
            return fmt::format("move {} ({} to {}) refused: {}", i, moves[i].From, moves[i].To, status->ReasonMessage);
        move.Execute([&won](const MoveRodItemCommand::Result&, const CommandContext& context) {
            for (const auto& child : context.DescendentResults)
                won = won || dynamic_cast<const WinColumnSortLevelCommand::Result*>(child.get()) != nullptr;
        });
    }
    if (!won) return "no win was reported after the last move";
    auto& complete = CompleteColumnSortExtLevelCommandExtensions::GetCompleteColumnSortExtLevelCommand(commands);
    std::shared_ptr<const CompleteColumnSortExtLevelCommand::Status> status;
    if (!complete.CanExecute(status, true)) return "the won level cannot end: " + status->ReasonMessage;
    complete.Execute();
    return level->IsLevelSolved() ? std::string() : std::string("the ended level is not solved");
}

}  // namespace parlor::test
