#include "ColumnSortExtSolver.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "Game/Core/DepthFirstSearch.h"
#include "Game/Core/SortedBlockKey.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtRules.h"

namespace parlor::columnsortext {

namespace {

// A board as bytes, the same for boards whose rods differ only in order. Each rod is a block of
// flags (completed), veil kind, capacity and one byte a slot (kind number, top bit for hidden).
// Kinds are numbered from a table made from the first board, as moves never make new kinds.
class BoardKeys {
public:
    explicit BoardKeys(const ColumnSortExtBoard& board) {
        for (const RodModel& rod : board.Rods) {
            _blockSize = std::max(_blockSize, HeaderSize + static_cast<std::size_t>(rod.Capacity()));
            if (rod.IsCovered()) Number(rod.CoverModel->UnlockItemConfig);
            for (const RodItemModel& item : rod.Items)
                if (!item.IsEmpty()) Number(item.Config);
        }
        _rods = board.Rods.size();
        _blocks.resize(_rods * _blockSize);
    }

    std::size_t KeySize() const { return _rods * _blockSize; }

    void Write(const ColumnSortExtBoard& board, std::uint8_t* key) {
        std::fill(_blocks.begin(), _blocks.end(), std::uint8_t{0});
        for (std::size_t r = 0; r < _rods; ++r) {
            const RodModel& rod = board.Rods[r];
            std::uint8_t* block = &_blocks[r * _blockSize];
            block[0] = rod.IsCompleted ? 1 : 0;
            block[1] = rod.IsCovered() ? Find(rod.CoverModel->UnlockItemConfig) : 0;
            block[2] = static_cast<std::uint8_t>(rod.Capacity());
            std::size_t at = HeaderSize;
            for (const RodItemModel& item : rod.Items)
                block[at++] = item.IsEmpty() ? 0 : static_cast<std::uint8_t>(Find(item.Config) | (item.IsHidden ? 0x80 : 0));
        }
        WriteSortedBlocks(_blocks.data(), _rods, _blockSize, _order, key);
    }

private:
    static constexpr std::size_t HeaderSize = 3;
    // Kind numbers keep the top bit free for the hidden mark.
    static constexpr std::size_t MaxKinds = 127;

    void Number(const RodItemConfigReference& kind) {
        if (Find(kind) != 0) return;
        if (_kinds.size() == MaxKinds) throw std::invalid_argument("A board for the solver holds at most 127 item kinds.");
        _kinds.push_back(kind);
    }
    std::uint8_t Find(const RodItemConfigReference& kind) const {
        for (std::size_t i = 0; i < _kinds.size(); ++i)
            if (_kinds[i].SameKind(kind)) return static_cast<std::uint8_t>(i + 1);
        return 0;
    }

    std::vector<RodItemConfigReference> _kinds;
    std::size_t _blockSize = HeaderSize;
    std::size_t _rods = 0;
    std::vector<std::uint8_t> _blocks;
    std::vector<std::size_t> _order;
};

struct Candidate {
    ColumnSortExtSolver::Move Move;
    int Score = 0;
};

// The moves the rules allow, likeliest to win first, weighed as column sort's solver weighs them.
// The order only steers the search; which moves exist is the rules' answer.
void ListMoves(const ColumnSortExtBoard& board, std::vector<Candidate>& moves) {
    moves.clear();
    const int count = static_cast<int>(board.Rods.size());
    RodMovePlan plan;
    const char* reason = nullptr;
    for (int from = 0; from < count; ++from) {
        int runLength = 0;
        if (!ColumnSortExtRules::CanLift(board.Rods[static_cast<std::size_t>(from)], runLength, reason)) continue;
        for (int to = 0; to < count; ++to) {
            if (to == from || !ColumnSortExtRules::CanMove(board.Rods, from, to, plan, reason)) continue;
            const RodModel& source = board.Rods[static_cast<std::size_t>(from)];
            const RodModel& target = board.Rods[static_cast<std::size_t>(to)];
            const int below = plan.SourceRunStart;  // items under the run
            const int left = plan.AmountRemainingAtSource();
            int score = plan.MoveAmount * 4 - left * 8;
            if (plan.CompletesTarget) score += 1000;
            if (left == 0 && below > 0 && source.Items[static_cast<std::size_t>(below - 1)].IsHidden) score += 300;  // uncovers a box
            if (!target.IsEmpty()) score += 100;
            if (left == 0 && below == 0) score += 40;  // empties the source
            // A whole rod onto an empty one only swaps two rods.
            if (target.IsEmpty() && below == 0 && left == 0) score -= 2000;
            moves.push_back({{from, to}, score});
        }
    }
    std::ranges::stable_sort(moves, [](const Candidate& a, const Candidate& b) { return a.Score > b.Score; });
}

struct ColumnSortExtSearch {
    BoardKeys& Keys;
    static void ListMoves(const ColumnSortExtBoard& board, std::vector<Candidate>& moves) { parlor::columnsortext::ListMoves(board, moves); }
    static bool Play(ColumnSortExtBoard& board, const ColumnSortExtSolver::Move& move) { return board.Move(move.From, move.To); }
    static bool IsSolved(const ColumnSortExtBoard& board) { return board.IsLevelSolved(); }
    static bool IsFailed(const ColumnSortExtBoard& board) { return board.IsLevelFailed(); }
    std::size_t KeySize() const { return Keys.KeySize(); }
    void WriteKey(const ColumnSortExtBoard& board, std::uint8_t* key) const { Keys.Write(board, key); }
    static std::size_t BoardBytes(const ColumnSortExtBoard& board) {
        std::size_t bytes = board.Rods.size() * sizeof(RodModel);
        for (const RodModel& rod : board.Rods) bytes += rod.Items.size() * sizeof(RodItemModel);
        return bytes;
    }
};

}  // namespace

ColumnSortExtSolver::Result ColumnSortExtSolver::Solve(const ColumnSortExtBoard& board, const Options& options) {
    BoardKeys keys(board);
    ColumnSortExtSearch search{keys};
    return DepthFirstSearch<ColumnSortExtBoard, Candidate>(board, options, search);
}

}  // namespace parlor::columnsortext
