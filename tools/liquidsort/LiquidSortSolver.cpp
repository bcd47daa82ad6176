#include "LiquidSortSolver.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "Game/Core/DepthFirstSearch.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortRules.h"

namespace parlor::liquidsort {

namespace {

// A board as bytes, bottle after bottle: a flags byte (completed, frozen), the veil's colour and
// one byte a slot (colour number, top bit for hidden). Colours are numbered from a table made
// from the first board, as pours never make new colours.
class BoardKeys {
public:
    explicit BoardKeys(const LiquidSortBoard& board) {
        for (const auto& bottle : board.Bottles) {
            _blockSize = std::max(_blockSize, HeaderSize + static_cast<std::size_t>(bottle->Capacity()));
            if (bottle->IsCovered()) Number(bottle->CoverModel->UnlockItemConfig);
            for (const BottleItemModel& item : bottle->Items)
                if (!item.IsEmpty()) Number(item.Config);
        }
        _keySize = board.Bottles.size() * _blockSize;
    }

    std::size_t KeySize() const { return _keySize; }

    void Write(const LiquidSortBoard& board, std::uint8_t* key) const {
        std::fill(key, key + _keySize, std::uint8_t{0});
        for (std::size_t b = 0; b < board.Bottles.size(); ++b) {
            const BottleModel& bottle = *board.Bottles[b];
            std::uint8_t* block = key + b * _blockSize;
            block[0] = static_cast<std::uint8_t>((bottle.IsCompleted ? 1 : 0) | (bottle.IsFrozen ? 2 : 0));
            block[1] = bottle.IsCovered() ? Find(bottle.CoverModel->UnlockItemConfig) : 0;
            std::size_t at = HeaderSize;
            for (const BottleItemModel& item : bottle.Items)
                block[at++] = item.IsEmpty() ? 0 : static_cast<std::uint8_t>(Find(item.Config) | (item.IsHidden ? 0x80 : 0));
        }
    }

private:
    static constexpr std::size_t HeaderSize = 2;
    static constexpr std::size_t MaxColors = 127;

    void Number(const BottleItemConfigReference& color) {
        if (Find(color) != 0) return;
        if (_colors.size() == MaxColors) throw std::invalid_argument("A board for the solver holds at most 127 colours.");
        _colors.push_back(color);
    }
    std::uint8_t Find(const BottleItemConfigReference& color) const {
        for (std::size_t i = 0; i < _colors.size(); ++i)
            if (_colors[i].SameColor(color)) return static_cast<std::uint8_t>(i + 1);
        return 0;
    }

    std::vector<BottleItemConfigReference> _colors;
    std::size_t _blockSize = HeaderSize;
    std::size_t _keySize = 0;
};

struct Candidate {
    LiquidSortSolver::Move Move;
    int Score = 0;
};

// The pours the rules allow, likeliest to win first. The order only steers the search; which
// pours exist is the rules' answer.
void ListMoves(const LiquidSortBoard& board, std::vector<Candidate>& moves) {
    moves.clear();
    const int count = static_cast<int>(board.Bottles.size());
    for (int from = 0; from < count; ++from) {
        const BottleModel& source = *board.Bottles[static_cast<std::size_t>(from)];
        BottleTopRun run;
        const char* reason = nullptr;
        if (!LiquidSortRules::CanPourFrom(source, run, reason)) continue;
        int filled = 0;
        for (const BottleItemModel& item : source.Items) filled += item.IsEmpty() ? 0 : 1;
        const int below = run.Count > 0 ? run.Index - run.Count + 1 : filled;  // units under the run
        for (int to = 0; to < count; ++to) {
            if (to == from) continue;
            const BottleModel& target = *board.Bottles[static_cast<std::size_t>(to)];
            PourPlan plan;
            if (!LiquidSortRules::CanPour(source, target, plan)) continue;
            const bool whole = plan.MoveAmount == plan.SourceRunLength;
            int score = plan.MoveAmount * 4;
            if (plan.CompletesTarget) score += 1000;
            if (plan.MoveAmount == 0) score += 200;  // only brings the hidden top to light
            else if (whole && below > 0 && source.Items[static_cast<std::size_t>(below - 1)].IsHidden) score += 300;
            if (!whole) score -= 60;
            if (!target.IsEmpty()) score += 100;
            if (whole && below == 0) score += 40;
            // A bottle of one colour into an empty one only swaps the two.
            if (target.IsEmpty() && whole && below == 0) score -= 2000;
            moves.push_back({{from, to}, score});
        }
    }
    std::ranges::stable_sort(moves, [](const Candidate& a, const Candidate& b) { return a.Score > b.Score; });
}

// Liquid sort's boards for the shared search.
struct LiquidSortSearch {
    const BoardKeys& Keys;
    static void ListMoves(const LiquidSortBoard& board, std::vector<Candidate>& moves) { parlor::liquidsort::ListMoves(board, moves); }
    static bool Play(LiquidSortBoard& board, const LiquidSortSolver::Move& move) { return board.Pour(move.From, move.To); }
    static bool IsSolved(const LiquidSortBoard& board) { return board.IsLevelSolved(); }
    static bool IsFailed(const LiquidSortBoard& board) { return board.IsLevelFailed(); }
    std::size_t KeySize() const { return Keys.KeySize(); }
    void WriteKey(const LiquidSortBoard& board, std::uint8_t* key) const { Keys.Write(board, key); }
    // The bottle pointers and the copies a pour makes (source, target, a veil and a thaw or two).
    static std::size_t BoardBytes(const LiquidSortBoard& board) {
        std::size_t bottle = sizeof(BottleModel);
        if (!board.Bottles.empty()) bottle += board.Bottles.front()->Items.size() * sizeof(BottleItemModel);
        return board.Bottles.size() * sizeof(std::shared_ptr<BottleModel>) + 4 * bottle;
    }
};

}  // namespace

LiquidSortSolver::Result LiquidSortSolver::Solve(const LiquidSortBoard& board, const Options& options) {
    const BoardKeys keys(board);
    LiquidSortSearch search{keys};
    return DepthFirstSearch<LiquidSortBoard, Candidate>(board, options, search);
}

}  // namespace parlor::liquidsort
