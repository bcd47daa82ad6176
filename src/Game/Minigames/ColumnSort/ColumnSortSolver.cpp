#include "Game/Minigames/ColumnSort/ColumnSortSolver.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "Game/Core/DepthFirstSearch.h"
#include "Game/Core/SortedBlockKey.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"

namespace parlor::columnsort {

namespace {

// A board as bytes, the same for boards whose rods differ only in order. Each rod is a block
// of kind, veil, capacity, piece count and one byte a piece (which piece, and whether hidden);
// the blocks are sorted. Pieces are numbered from a table made from the first board, as moves
// never make new pieces.
class BoardKeys {
public:
    explicit BoardKeys(const ColumnSortLevelModel& board) {
        for (const RodDataModel& rod : board.Rods()) {
            _blockSize = std::max(_blockSize, HeaderSize + static_cast<std::size_t>(rod.Capacity()));
            if (rod.Type() == RodType::Covered) Number(rod.CoverData());
            for (const RodElement& piece : rod.Items()) Number(piece.ItemData);
        }
        _rods = board.Rods().size();
        _blocks.resize(_rods * _blockSize);
        _order.resize(_rods);
    }

    std::size_t KeySize() const { return _rods * _blockSize; }

    void Write(const ColumnSortLevelModel& board, std::uint8_t* key) {
        FillBlocks(board);
        WriteSortedBlocks(_blocks.data(), _rods, _blockSize, _order, key);
    }

    // How the rods of `from` stand in `to` when the two boards are equal up to rod order:
    // rod k of `from` is rod at[k] of `to`. False when they are not.
    bool Match(const ColumnSortLevelModel& from, const ColumnSortLevelModel& to, std::vector<int>& at) {
        FillBlocks(from);
        const std::vector<std::uint8_t> fromBlocks = _blocks;
        FillBlocks(to);
        std::vector<bool> used(_rods, false);
        at.assign(_rods, -1);
        for (std::size_t k = 0; k < _rods; ++k) {
            for (std::size_t r = 0; r < _rods && at[k] < 0; ++r) {
                if (used[r] || std::memcmp(&fromBlocks[k * _blockSize], &_blocks[r * _blockSize], _blockSize) != 0) continue;
                used[r] = true;
                at[k] = static_cast<int>(r);
            }
            if (at[k] < 0) return false;
        }
        return true;
    }

private:
    void FillBlocks(const ColumnSortLevelModel& board) {
        const auto& rods = board.Rods();
        std::fill(_blocks.begin(), _blocks.end(), std::uint8_t{0});
        for (std::size_t r = 0; r < _rods; ++r) {
            const RodDataModel& rod = rods[r];
            std::uint8_t* block = &_blocks[r * _blockSize];
            block[0] = static_cast<std::uint8_t>(static_cast<int>(rod.Type()) & 0xFF);
            // Only a veiled rod's veil matters to the rules.
            block[1] = rod.Type() == RodType::Covered ? Find(rod.CoverData()) : 0;
            block[2] = static_cast<std::uint8_t>(rod.Capacity());
            block[3] = static_cast<std::uint8_t>(rod.Count());
            std::size_t at = HeaderSize;
            for (const RodElement& piece : rod.Items())
                block[at++] = static_cast<std::uint8_t>(Find(piece.ItemData) | (piece.ElementType == RodElementType::HiddenItem ? 0x80 : 0));
        }
    }

    static constexpr std::size_t HeaderSize = 4;
    // Piece numbers keep the top bit free for the hidden mark.
    static constexpr std::size_t MaxPieces = 127;

    void Number(const RodItemData& piece) {
        if (std::ranges::find(_pieces, piece) != _pieces.end()) return;
        if (_pieces.size() == MaxPieces) throw std::invalid_argument("A board for the solver holds at most 127 distinct pieces.");
        _pieces.push_back(piece);
    }
    std::uint8_t Find(const RodItemData& piece) const {
        return static_cast<std::uint8_t>((std::ranges::find(_pieces, piece) - _pieces.begin()) + 1);
    }

    std::vector<RodItemData> _pieces;
    std::size_t _blockSize = HeaderSize;
    std::size_t _rods = 0;
    std::vector<std::uint8_t> _blocks;
    std::vector<std::size_t> _order;
};

struct Candidate {
    ColumnSortSolver::Move Move;
    int Score = 0;
};

// The legal moves of a board, likeliest to win first. The order only steers the search; which
// moves exist is the rules' answer (the rods' own lift and put tests).
void ListMoves(const ColumnSortLevelModel& board, std::vector<Candidate>& moves) {
    moves.clear();
    const auto& rods = board.Rods();
    const int count = static_cast<int>(rods.size());
    for (int from = 0; from < count; ++from) {
        const RodDataModel& source = rods[static_cast<std::size_t>(from)];
        RodRun run;
        if (!source.TryMoveFromRod(run)) continue;
        const int below = source.Count() - run.Count;  // pieces under the run
        for (int to = 0; to < count; ++to) {
            if (to == from) continue;
            const RodDataModel& target = rods[static_cast<std::size_t>(to)];
            MoveData put;
            if (!target.CanAddToRod(run, put)) continue;
            RodElement top;
            const int targetRun = target.GetItemsToMoveCount(top);
            int score = put.MovedCount * 4 - put.LeftCount * 8;
            if (targetRun + put.MovedCount == target.Capacity()) score += 1000;  // completes the target
            if (put.LeftCount == 0 && below > 0 && source.Items()[static_cast<std::size_t>(below - 1)].ElementType == RodElementType::HiddenItem)
                score += 300;  // uncovers a hidden piece
            if (!target.IsEmpty()) score += 100;
            if (put.LeftCount == 0 && below == 0) score += 40;  // empties the source
            // A whole rod onto an empty one only swaps two rods.
            if (target.IsEmpty() && below == 0 && put.LeftCount == 0) score -= 2000;
            moves.push_back({{from, to}, score});
        }
    }
    std::ranges::stable_sort(moves, [](const Candidate& a, const Candidate& b) { return a.Score > b.Score; });
}

std::vector<ColumnSortLevelModel> BoardsAlong(const ColumnSortLevelModel& start, const std::vector<ColumnSortSolver::Move>& moves) {
    std::vector<ColumnSortLevelModel> boards{start};
    boards.reserve(moves.size() + 1);
    for (const auto& move : moves) {
        boards.push_back(boards.back());
        MoveData moveData;
        RodType rodType;
        boards.back().MoveFromTo(move.From, move.To, moveData, rodType);
    }
    return boards;
}

// Whether the moves win from the start through the rules without a failed board on the way.
bool Wins(const ColumnSortLevelModel& start, const std::vector<ColumnSortSolver::Move>& moves) {
    ColumnSortLevelModel board = start;
    for (const auto& move : moves) {
        MoveData moveData;
        RodType rodType;
        if (!board.CanPlay() || !board.MoveFromTo(move.From, move.To, moveData, rodType)) return false;
    }
    return board.IsLevelSolved();
}

// Cuts detours out of a winning line: from each board on it, one move that reaches a later board
// of the line (up to rod order) replaces the moves between, and the rest of the line is renamed
// to that board's rod order; a move that wins at once ends the line.
std::vector<ColumnSortSolver::Move> Shorten(const ColumnSortLevelModel& start, std::vector<ColumnSortSolver::Move> moves,
                                            BoardKeys& keys) {
    std::vector<Candidate> options;
    std::vector<int> at;
    std::vector<std::uint8_t> key(keys.KeySize());
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
        const std::vector<ColumnSortLevelModel> boards = BoardsAlong(start, moves);
        const std::size_t n = moves.size();
        std::vector<std::vector<std::uint8_t>> later(n);
        for (std::size_t j = i + 2; j < n; ++j) {
            later[j].resize(keys.KeySize());
            keys.Write(boards[j], later[j].data());
        }
        std::size_t bestJ = 0;
        ColumnSortSolver::Move best;
        std::optional<ColumnSortLevelModel> bestBoard;
        bool wins = false;
        ListMoves(boards[i], options);
        for (const Candidate& option : options) {
            ColumnSortLevelModel child = boards[i];
            MoveData moveData;
            RodType rodType;
            if (!child.MoveFromTo(option.Move.From, option.Move.To, moveData, rodType)) continue;
            if (child.IsLevelSolved()) {
                best = option.Move;
                wins = true;
                break;
            }
            if (child.IsLevelFailed()) continue;
            keys.Write(child, key.data());
            for (std::size_t j = n - 1; j > std::max(i + 1, bestJ); --j) {
                if (later[j] != key) continue;
                bestJ = j;
                best = option.Move;
                bestBoard = std::move(child);
                break;
            }
        }
        if (wins) {
            moves.resize(i);
            moves.push_back(best);
            break;
        }
        if (bestJ == 0 || !keys.Match(boards[bestJ], *bestBoard, at)) continue;
        std::vector<ColumnSortSolver::Move> shorter(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(i));
        shorter.push_back(best);
        for (std::size_t j = bestJ; j < n; ++j)
            shorter.push_back({at[static_cast<std::size_t>(moves[j].From)], at[static_cast<std::size_t>(moves[j].To)]});
        moves = std::move(shorter);
    }
    return moves;
}

// Column sort's boards for the shared search.
struct ColumnSortSearch {
    BoardKeys& Keys;
    void ListMoves(const ColumnSortLevelModel& board, std::vector<Candidate>& moves) const { parlor::columnsort::ListMoves(board, moves); }
    static bool Play(ColumnSortLevelModel& board, const ColumnSortSolver::Move& move) {
        MoveData moveData;
        RodType rodType;
        return board.MoveFromTo(move.From, move.To, moveData, rodType);
    }
    static bool IsSolved(const ColumnSortLevelModel& board) { return board.IsLevelSolved(); }
    static bool IsFailed(const ColumnSortLevelModel& board) { return board.IsLevelFailed(); }
    std::size_t KeySize() const { return Keys.KeySize(); }
    void WriteKey(const ColumnSortLevelModel& board, std::uint8_t* key) const { Keys.Write(board, key); }
    // Room for the extra rods included.
    static std::size_t BoardBytes(const ColumnSortLevelModel& board) {
        return (board.Rods().size() + ColumnSortLevelModel::MaxExtraRodCount) * sizeof(RodDataModel);
    }
};

}  // namespace

ColumnSortSolver::Result ColumnSortSolver::Solve(const ColumnSortLevelModel& board, const Options& options) {
    ColumnSortLevelModel start = board;
    for (int i = 0; i < options.ExtraRods; ++i) {
        int rodIndex = 0;
        int extraIndex = 0;
        RodDataModel rod;
        if (!start.TryAddExtraRod(rodIndex, extraIndex, rod)) break;
    }

    BoardKeys keys(start);
    ColumnSortSearch search{keys};
    Result result = DepthFirstSearch<ColumnSortLevelModel, Candidate>(start, options, search);
    if (result.Outcome == Status::Solved && options.Shorten) {
        std::vector<Move> shorter = Shorten(start, result.Moves, keys);
        // The renamed line is checked through the rules again; the found one stands otherwise.
        if (shorter.size() < result.Moves.size() && Wins(start, shorter)) result.Moves = std::move(shorter);
    }
    return result;
}

ColumnSortSolver::Result ColumnSortSolver::Solve(const ColumnSortLevelData& level, const Options& options) {
    return Solve(ColumnSortLevelModel::CreateForLevel(level, true), options);
}

}  // namespace parlor::columnsort
