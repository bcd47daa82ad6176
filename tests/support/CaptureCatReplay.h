#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Game/Minigames/CaptureCat/Commands/CaptureCatCommand.h"
#include "Game/Minigames/CaptureCat/Commands/DestroyBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/MoveBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/SpawnCatCommand.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"
#include "Services/CommandService/CommandService.h"
#include "tools/capturecat/CtcSolver.h"

namespace parlor::test {

namespace detail {

template <class TCommand>
std::string Run(TCommand& command, const std::string& what) {
    std::shared_ptr<const typename TCommand::Status> status;
    if (!command.CanExecute(status, true)) return what + " refused: " + status->ReasonMessage;
    command.Execute();
    return {};
}

inline std::set<std::int32_t> Openings(const capturecat::CtcBoardModel& board, const capturecat::CtcBlockModel& block) {
    std::set<std::int32_t> boxes;
    std::shared_ptr<capturecat::CtcCatBoxModel> box;
    for (Vector2Int cell : block.Cells)
        if (board.TryGetCatBoxOpeningAt(cell, box)) boxes.insert(box->Id);
    return boxes;
}

// Each spent block of the drag destroyed by its command.
inline std::string DestroySpent(CommandService& commands, const capturecat::CtcBoardModel::BlockList& members, bool& spent) {
    spent = false;
    for (const auto& member : members)
        if (member->State() == capturecat::CtcBlockState::BeingDestroyed) {
            spent = true;
            if (auto e = Run(capturecat::DestroyBlockCommandExtensions::GetDestroyBlockCommand(commands, member->Id), "destroy"); !e.empty()) return e;
        }
    return {};
}

// The members on an opening each take the box's front cat when it matches, by the spawn command.
inline std::string Spawn(CommandService& commands, const capturecat::CtcBoardModel& board, const capturecat::CtcBlockModel& member,
                         std::int32_t boxId, bool& took) {
    const auto box = board.GetCatBoxById(boxId);
    if (member.Capacity() <= 0 || !box->MatchesNextCatColor(member.Color)) return {};
    took = true;
    return Run(capturecat::SpawnCatCommandExtensions::GetSpawnCatCommand(commands, boxId, member.Id), "spawn");
}

}  // namespace detail

// Plays a solver's drags on the running level through the level's commands: each cell a move
// command, each cat under a moved block of its colour a capture command, each box a block
// arrives at or rests on a spawn command, each spent block a destroy command. Empty when every
// command was taken; otherwise which one was refused, and where.
inline std::string ReplayCaptureCatDrags(CommandService& commands, const capturecat::CtcBoardModel& board,
                                         const std::vector<capturecat::CtcSolver::Move>& moves) {
    using namespace capturecat;
    for (std::size_t n = 0; n < moves.size(); ++n) {
        const CtcSolver::Move& move = moves[n];
        const std::string at = fmt::format("drag {} ({})", n, CtcSolver::MovesText({move}));
        const auto block = board.GetBlockById(move.Block);
        if (!block) return at + ": no such block";
        bool spent = false;
        for (std::int32_t cell = 0; cell < move.Cells && !spent; ++cell) {
            const CtcBoardModel::BlockList members = MoveBlockCommand::CollectGroupMembers(board, block);
            std::vector<std::set<std::int32_t>> before;
            for (const auto& member : members) before.push_back(detail::Openings(board, *member));
            auto target = std::make_shared<std::vector<Vector2Int>>(block->Cells);
            for (Vector2Int& c : *target) c = {c.x + move.Step.x, c.y + move.Step.y};
            if (auto e = detail::Run(MoveBlockCommandExtensions::GetMoveBlockCommand(commands, move.Block, target, nullptr), "move"); !e.empty())
                return at + ": " + e;
            for (std::size_t m = 0; m < members.size(); ++m) {
                const CtcBlockModel& member = *members[m];
                for (Vector2Int c : member.Cells) {
                    std::shared_ptr<CtcCatModel> cat;
                    if (member.Capacity() > 0 && board.TryGetCatAt(c, cat) && cat->Color == member.Color)
                        if (auto e = detail::Run(CaptureCatCommandExtensions::GetCaptureCatCommand(commands, member.Id, cat->Id), "capture"); !e.empty())
                            return at + ": " + e;
                    std::shared_ptr<CtcCatBoxModel> box;
                    bool took = false;
                    if (board.TryGetCatBoxOpeningAt(c, box) && !before[m].contains(box->Id))
                        if (auto e = detail::Spawn(commands, board, member, box->Id, took); !e.empty()) return at + ": " + e;
                }
            }
            if (auto e = detail::DestroySpent(commands, members, spent); !e.empty()) return at + ": " + e;
            if (spent && cell + 1 != move.Cells) return at + ": the drag ended early";
        }
        for (std::int32_t wait = 0; wait < move.Waits; ++wait) {
            if (spent) return at + ": the block was spent before its waits";
            const CtcBoardModel::BlockList members = MoveBlockCommand::CollectGroupMembers(board, block);
            bool took = false;
            for (const auto& member : members)
                for (const std::int32_t box : detail::Openings(board, *member))
                    if (auto e = detail::Spawn(commands, board, *member, box, took); !e.empty()) return at + ": " + e;
            if (!took) return at + ": no box gave a cat";
            if (auto e = detail::DestroySpent(commands, members, spent); !e.empty()) return at + ": " + e;
        }
    }
    return {};
}

}  // namespace parlor::test
