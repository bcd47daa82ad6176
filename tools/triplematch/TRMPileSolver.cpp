/*
 * Supplies the triple-match rules to the generic depth-first search: which collects to try and in
 * what order, how to play one, when a board is won or lost, and a compact key that identifies it.
 * Solve wraps these in TRMPileSearch and runs the search from the given board.
 */
#include "TRMPileSolver.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace parlor::triplematch {

namespace {

struct Candidate {
    TRMPileSolver::Move Move;
    int Score = 0;
};

bool LiesOverNothing(const TRMPileBoard& board, int item) {
    return std::ranges::none_of(board.Below(item), [&](int below) { return board.IsOnField(below); });
}

// The free items, likeliest to win first: completing a triple, an objective's kind, pairing,
// then what uncovers the most. The order only steers the search.
void ListMoves(const TRMPileBoard& board, std::vector<Candidate>& moves) {
    moves.clear();
    for (int item = 0; item < board.ItemCount(); ++item) {
        if (!board.IsFree(item)) continue;
        const TRMGameItemType kind = board.KindOf(item);
        const bool plain = LiesOverNothing(board, item);
        // Only moves already listed are compared, so the lowest index stands for its equals. An
        // item that still covers something is kept, because taking it opens different items.
        if (plain && std::ranges::any_of(moves, [&](const Candidate& c) {
                return board.KindOf(c.Move.Item) == kind && LiesOverNothing(board, c.Move.Item);
            }))
            continue;
        const int waiting = board.TrayCountOf(kind);
        int score = 0;
        // Opening a new kind is marked down once four items wait in the tray. A pairing collect of
        // an objective kind that frees one objective item scores 300 + 200 + 90 = 590.
        if (waiting == 2) score += 1000;
        else if (waiting == 1) score += 300;
        else if (board.TrayCount() >= TRMPileBoard::MaxTrayItems - 2) score -= 400;
        if (board.ObjectiveLeft(kind) > 0) score += 200;
        int uncovers = 0;
        for (const int below : board.Below(item)) {
            if (!board.IsOnField(below)) continue;
            const auto& over = board.Covers(below);
            // `item` is itself on the field and over `below`, so a count of one means it is the
            // last cover.
            const bool last = std::ranges::count_if(over, [&](int o) { return board.IsOnField(o); }) == 1;
            if (last) uncovers += board.ObjectiveLeft(board.KindOf(below)) > 0 ? 3 : 1;
        }
        score += 30 * uncovers;
        moves.push_back({{item}, score});
    }
    std::ranges::stable_sort(moves, [](const Candidate& a, const Candidate& b) { return a.Score > b.Score; });
}

struct TRMPileSearch {
    std::size_t Items = 0;
    static void ListMoves(const TRMPileBoard& board, std::vector<Candidate>& moves) { parlor::triplematch::ListMoves(board, moves); }
    static bool Play(TRMPileBoard& board, const TRMPileSolver::Move& move) { return board.Collect(move.Item); }
    static bool IsSolved(const TRMPileBoard& board) { return board.IsLevelSolved(); }
    static bool IsFailed(const TRMPileBoard& board) { return board.IsLevelFailed(); }
    // One bit per item, rounded up to whole bytes: 60 items take 8.
    std::size_t KeySize() const { return (Items + 7) / 8; }
    void WriteKey(const TRMPileBoard& board, std::uint8_t* key) const {
        // The bits are only ever set below, so old contents must be cleared first. Item 10 is bit
        // 2 of byte 1.
        std::fill(key, key + KeySize(), std::uint8_t{0});
        for (int item = 0; item < board.ItemCount(); ++item)
            if (board.IsOnField(item)) key[item / 8] |= static_cast<std::uint8_t>(1u << (item % 8));
    }
    std::size_t BoardBytes(const TRMPileBoard&) const { return sizeof(TRMPileBoard) + Items * 2 + 64; }
};

}  // namespace

TRMPileSolver::Result TRMPileSolver::Solve(const TRMPileBoard& board, const Options& options) {
    TRMPileSearch search{static_cast<std::size_t>(board.ItemCount())};
    return DepthFirstSearch<TRMPileBoard, Candidate>(board, options, search);
}

}  // namespace parlor::triplematch
