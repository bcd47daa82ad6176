#include "Game/Minigames/ClosetSort/ClosetSortSolver.h"

#include <cstdint>
#include <string>
#include <unordered_set>

namespace parlor::closetsort {

namespace {

// Shelves never move or change kind, so a board's cells in order name it exactly.
std::string Key(const ClosetSortLevelModel& board) {
    std::string key;
    for (const ShelfModel& shelf : board.Shelves()) {
        for (const ShelfElement& cell : shelf.Items()) {
            key.push_back(static_cast<char>(static_cast<std::int32_t>(cell.Type) & 0xFF));
            key.push_back(cell.IsEmpty() ? '\0' : static_cast<char>(static_cast<std::int32_t>(cell.Data.Id) & 0xFF));
        }
    }
    return key;
}

// Every move the rules accept that changes the board: swapping two equal items changes nothing.
std::vector<ClosetSortSolver::Move> ListMoves(const ClosetSortLevelModel& board) {
    std::vector<ClosetSortSolver::Move> moves;
    const auto& shelves = board.Shelves();
    for (const ShelfModel& from : shelves) {
        for (int i = 0; i < from.Width(); ++i) {
            ShelfElement picked;
            if (!from.TrySelectItem(i, picked, false)) continue;
            for (const ShelfModel& to : shelves) {
                if (!to.IsInteractable()) continue;
                for (int j = 0; j < to.Width(); ++j) {
                    const ShelfElement& target = to.Items()[static_cast<std::size_t>(j)];
                    if (target.Type == ShelfElementType::HiddenItem || target == picked) continue;
                    moves.push_back({{from.Index(), i}, {to.Index(), j}});
                }
            }
        }
    }
    return moves;
}

struct Frame {
    ClosetSortLevelModel Board;
    std::vector<ClosetSortSolver::Move> Moves;
    std::size_t Next = 0;
};

}  // namespace

ClosetSortSolver::Result ClosetSortSolver::Solve(const ClosetSortLevelModel& board, const Options& options) {
    Result result;
    if (board.IsLevelSolved()) {
        result.Outcome = Status::Solved;
        return result;
    }
    std::unordered_set<std::string> seen{Key(board)};
    bool cut = false;
    std::vector<Frame> stack;
    std::vector<Move> line;
    if (!board.IsLevelFailed()) stack.push_back({board, ListMoves(board), 0});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.Next == frame.Moves.size()) {
            stack.pop_back();
            if (!line.empty()) line.pop_back();
            continue;
        }
        const Move move = frame.Moves[frame.Next++];
        ClosetSortLevelModel next = frame.Board;
        std::vector<MoveData> steps;
        ShelfElement replaced;
        bool interactable = false;
        if (!next.MoveFromTo(move.From, move.To, steps, replaced, interactable)) continue;
        if (next.IsLevelSolved()) {
            line.push_back(move);
            result.Outcome = Status::Solved;
            result.Moves = std::move(line);
            result.StatesVisited = static_cast<int>(seen.size());
            return result;
        }
        if (next.IsLevelFailed()) continue;
        if (!seen.insert(Key(next)).second) continue;
        if (static_cast<int>(seen.size()) >= options.StateBudget) {
            cut = true;
            break;
        }
        if (static_cast<int>(stack.size()) >= options.MaxDepth) {
            cut = true;
            continue;
        }
        line.push_back(move);
        std::vector<Move> moves = ListMoves(next);
        stack.push_back({std::move(next), std::move(moves), 0});
    }
    result.Outcome = cut ? Status::Unknown : Status::Unsolvable;
    result.StatesVisited = static_cast<int>(seen.size());
    return result;
}

std::string_view ClosetSortSolver::StatusName(Status status) {
    switch (status) {
        case Status::Solved: return "Solved";
        case Status::Unsolvable: return "Unsolvable";
        case Status::Unknown: return "Unknown";
    }
    return "";
}

}  // namespace parlor::closetsort
