#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace parlor::test {

// A line of moves that loses a level by the game's own rules, for runs that lose on purpose:
// seeded walks from the start, each move picked at random among those the rules take and that do
// not win, until the rules call the board failed. The shortest of `walks` walks that got there;
// empty when none did within `longest` moves. The same seed gives the same line on every run.
template <class Board, class Move>
struct LosingWalk {
    // Every move worth trying on the board; those the rules refuse are passed over.
    std::function<std::vector<Move>(const Board&)> Candidates;
    // Makes the move; false, the board unchanged, where the rules refuse it.
    std::function<bool(Board&, const Move&)> Play;
    std::function<bool(const Board&)> IsFailed;
    std::function<bool(const Board&)> IsSolved;
    // Optional: moves of a lower rank are tried first (one that spends the board's spare room
    // ranks higher, so the walks close in on a loss rather than wander).
    std::function<int(const Board&, const Move&)> Rank = {};
    int walks = 64;
    std::size_t longest = 60;

    std::vector<Move> Find(const Board& start) const {
        std::mt19937 random(83);
        std::optional<std::vector<Move>> best;
        for (int walk = 0; walk < walks; ++walk) {
            Board board = start;
            std::vector<Move> line;
            while (!IsFailed(board) && line.size() < longest && (!best || line.size() + 1 < best->size())) {
                std::vector<Move> moves = Candidates(board);
                // Fisher-Yates on the engine's raw output: the same order whatever the library.
                for (std::size_t i = moves.size(); i > 1; --i) std::swap(moves[i - 1], moves[random() % i]);
                if (Rank)
                    std::stable_sort(moves.begin(), moves.end(),
                                     [&](const Move& a, const Move& b) { return Rank(board, a) < Rank(board, b); });
                bool moved = false;
                for (const Move& move : moves) {
                    Board next = board;
                    if (!Play(next, move) || (IsSolved(next) && !IsFailed(next))) continue;
                    board = std::move(next);
                    line.push_back(move);
                    moved = true;
                    break;
                }
                if (!moved) break;
            }
            if (IsFailed(board) && !line.empty() && (!best || line.size() < best->size())) best = std::move(line);
        }
        return best.value_or(std::vector<Move>{});
    }
};

}  // namespace parlor::test
