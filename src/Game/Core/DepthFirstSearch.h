#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Game/Core/SearchLimit.h"
#include "Game/Core/SolverBoardSet.h"
#include "Game/Core/SolverStatus.h"

namespace parlor {

// The limits of a level solver's search.
struct DepthFirstSearchOptions {
    // Most distinct boards kept; reaching it gives Unknown.
    int StateBudget = 250000;
    // Most bytes the search's own records (the boards seen, the boards and move lists along the
    // line) may take; reaching it gives Unknown. 0: no limit.
    std::size_t MemoryBudget = 0;
    // Asked after each board; true stops the search with Unknown (a tool's time limit).
    std::function<bool()> Stop = {};
    // Longest line of moves followed; reaching it gives Unknown.
    int MaxDepth = 5000;
};

// What a level solver's search found: for Solved the line of moves from the start.
template <class Move>
struct DepthFirstSearchResult {
    SolverStatus Outcome = SolverStatus::Unknown;
    std::vector<Move> Moves;
    // Distinct boards the search kept.
    int StatesVisited = 0;
    SearchLimit StoppedBy = SearchLimit::None;
    // Boards the search left again without a win below them.
    int Backtracks = 0;
};

// The exact search the level solvers share: from the start (Solved at once when it is won,
// Unsolvable when it is lost), follow the game's moves likeliest first, keep each board once by its key (kept whole: no two boards are
// taken for one), end at the first won board, and treat a failed board as a dead end, as the game
// ends the level there. Unsolvable only after every reachable board was tried; a limit of
// `options` reached first gives Unknown.
//
// `game` answers for the boards: ListMoves(board, candidates) (each candidate's `Move`, best
// first), Play(board, move) (false: refused, board unchanged), IsSolved(board), IsFailed(board),
// KeySize(), WriteKey(board, key) and BoardBytes(board) (what a copy of the board holds).
template <class TBoard, class Candidate, class Game>
auto DepthFirstSearch(const TBoard& start, const DepthFirstSearchOptions& options, Game& game) {
    using Move = decltype(Candidate{}.Move);
    struct Frame {
        explicit Frame(const TBoard& b) : Board(b) {}
        TBoard Board;
        std::vector<Candidate> Moves;
        std::size_t Next = 0;
    };
    DepthFirstSearchResult<Move> result;
    if (game.IsSolved(start) || game.IsFailed(start)) {
        result.Outcome = game.IsSolved(start) ? SolverStatus::Solved : SolverStatus::Unsolvable;
        return result;
    }
    SolverBoardSet seen(game.KeySize());
    std::vector<std::uint8_t> key(game.KeySize());
    game.WriteKey(start, key.data());
    seen.Insert(key.data());

    // frames[d] is the board after d moves along the current line; frames are reused.
    std::vector<Frame> frames;
    frames.emplace_back(start);
    game.ListMoves(frames[0].Board, frames[0].Moves);
    const std::size_t frameBytes = sizeof(Frame) + game.BoardBytes(start);
    std::size_t movesBytes = frames[0].Moves.capacity() * sizeof(Candidate);
    std::vector<Move> line;
    std::size_t depth = 0;
    // Whether a limit ends the search here; it is then the answer's.
    const auto over = [&] {
        SearchLimit limit = SearchLimit::None;
        if (seen.Count() >= options.StateBudget) limit = SearchLimit::StateBudget;
        else if (options.MemoryBudget > 0 && seen.Bytes() + frames.size() * frameBytes + movesBytes > options.MemoryBudget)
            limit = SearchLimit::MemoryBudget;
        else if (options.Stop && options.Stop()) limit = SearchLimit::Stopped;
        if (limit != SearchLimit::None) result.StoppedBy = limit;
        return limit != SearchLimit::None;
    };
    for (;;) {
        Frame& frame = frames[depth];
        if (frame.Next == frame.Moves.size()) {
            if (depth == 0) break;
            ++result.Backtracks;
            --depth;
            line.pop_back();
            continue;
        }
        const Move move = frame.Moves[frame.Next++].Move;
        if (depth + 1 == frames.size()) frames.emplace_back(frame.Board);
        Frame& child = frames[depth + 1];
        child.Board = frames[depth].Board;
        if (!game.Play(child.Board, move)) continue;
        if (game.IsSolved(child.Board)) {
            line.push_back(move);
            result.Outcome = SolverStatus::Solved;
            result.StoppedBy = SearchLimit::None;  // a cut elsewhere does not matter once won
            result.Moves = std::move(line);
            result.StatesVisited = seen.Count() + 1;
            return result;
        }
        game.WriteKey(child.Board, key.data());
        if (over()) break;
        if (!seen.Insert(key.data())) continue;
        if (game.IsFailed(child.Board)) continue;
        if (static_cast<int>(depth) + 1 >= options.MaxDepth) {
            result.StoppedBy = SearchLimit::MaxDepth;
            continue;
        }
        line.push_back(move);
        ++depth;
        child.Next = 0;
        movesBytes -= child.Moves.capacity() * sizeof(Candidate);
        game.ListMoves(child.Board, child.Moves);
        movesBytes += child.Moves.capacity() * sizeof(Candidate);
    }
    result.StatesVisited = seen.Count();
    result.Outcome = result.StoppedBy != SearchLimit::None ? SolverStatus::Unknown : SolverStatus::Unsolvable;
    return result;
}

}  // namespace parlor
