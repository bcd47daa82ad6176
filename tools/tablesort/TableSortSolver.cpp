#include "TableSortSolver.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Game/Minigames/TableSort/Models/ItemCellModel.h"

namespace parlor::tablesort {

namespace {

bool HoldsMuffin(const CellModel& cell) {
    return cell.Type() == BoardElementType::Item || cell.Type() == BoardElementType::HiddenItem;
}

// A board as bytes: two a cell in position order (its kind with a bit for tappable, then its
// muffin's kind number or what its dispenser has left), then the panel's count of each kind.
// Kinds are numbered from the first board: taps never make new ones, and cells never appear
// or vanish.
class BoardKeys {
public:
    explicit BoardKeys(const TableSortLevel& level) {
        for (const auto& [position, cell] : level.Items()) {
            if (HoldsMuffin(*cell)) Number(static_cast<const ItemCellModel&>(*cell).ItemData());
            if (cell->Type() != BoardElementType::Spawner) continue;
            const auto& spawner = static_cast<const ItemSpawnerCellModel&>(*cell);
            if (spawner.ItemsCount() > 255) throw std::invalid_argument("A dispenser for the solver holds at most 255 muffins.");
            for (const ItemDataDto& kind : spawner.Items()) Number(kind);
        }
        _keySize = 2 * level.Items().size() + _kinds.size();
    }

    std::size_t KeySize() const { return _keySize; }
    const std::vector<ItemDataDto>& Kinds() const { return _kinds; }

    void Write(const TableSortLevel& level, std::uint8_t* key) const {
        std::uint8_t* at = key;
        for (const auto& [position, cell] : level.Items()) {
            *at++ = static_cast<std::uint8_t>((static_cast<int>(cell->Type()) & 0x7F) | (cell->IsClickable() ? 0x80 : 0));
            if (HoldsMuffin(*cell)) *at++ = Find(static_cast<const ItemCellModel&>(*cell).ItemData());
            else if (cell->Type() == BoardElementType::Spawner)
                *at++ = static_cast<std::uint8_t>(static_cast<const ItemSpawnerCellModel&>(*cell).ItemsCount());
            else *at++ = 0;
        }
        for (const ItemDataDto& kind : _kinds) *at++ = static_cast<std::uint8_t>(level.PanelCount(kind));
    }

private:
    void Number(const ItemDataDto& kind) {
        if (Find(kind) != 0) return;
        if (_kinds.size() == 255) throw std::invalid_argument("A board for the solver holds at most 255 muffin kinds.");
        _kinds.push_back(kind);
    }
    std::uint8_t Find(const ItemDataDto& kind) const {
        for (std::size_t i = 0; i < _kinds.size(); ++i)
            if (_kinds[i] == kind) return static_cast<std::uint8_t>(i + 1);
        return 0;
    }

    std::vector<ItemDataDto> _kinds;
    std::size_t _keySize = 0;
};

struct Candidate {
    TableSortSolver::Move Move;
    int Score = 0;
};

// The tappable muffins, likeliest to win first: one that completes a set, then one whose kind
// waits in the panel, and a new kind last, the later the fuller the panel. Muffins that free a
// box, a dispenser or a blocked muffin next to them come first among equals. Only steers the
// search; which taps exist is the model's answer.
void ListMoves(const TableSortBoard& board, std::vector<Candidate>& moves) {
    moves.clear();
    const TableSortLevel& level = board.Level();
    for (const auto& [position, cell] : level.Items()) {
        if (cell->Type() != BoardElementType::Item || !cell->IsClickable()) continue;
        const int waiting = level.PanelCount(static_cast<const ItemCellModel&>(*cell).ItemData());
        int score = waiting == TableSortLevel::MatchCount - 1 ? 1000 : waiting == 1 ? 300 : -40 * level.PanelTotal();
        for (const Vector2Int d : PathFinderManager::Directions) {
            const CellModel* side = nullptr;
            if (!level.TryGetCell({position.x + d.x, position.y + d.y}, side)) continue;
            if (side->Type() == BoardElementType::Spawner || side->Type() == BoardElementType::HiddenItem ||
                (side->Type() == BoardElementType::Item && !side->IsClickable()))
                score += 20;
        }
        moves.push_back({{position}, score});
    }
    std::ranges::stable_sort(moves, [](const Candidate& a, const Candidate& b) { return a.Score > b.Score; });
}

// Table sort's boards for the shared search.
struct TableSortSearch {
    const BoardKeys& Keys;
    static void ListMoves(const TableSortBoard& board, std::vector<Candidate>& moves) { parlor::tablesort::ListMoves(board, moves); }
    static bool Play(TableSortBoard& board, const TableSortSolver::Move& move) { return board.Tap(move.Cell); }
    // A last muffin that fills the panel without a set leaves a board both solved and failed:
    // counted as lost, so every line kept is a win whichever the game takes it for.
    static bool IsSolved(const TableSortBoard& board) { return board.IsLevelSolved() && !board.IsLevelFailed(); }
    static bool IsFailed(const TableSortBoard& board) { return board.IsLevelFailed(); }
    std::size_t KeySize() const { return Keys.KeySize(); }
    void WriteKey(const TableSortBoard& board, std::uint8_t* key) const { Keys.Write(board.Level(), key); }
    // The cells (a map node and a model each, a dispenser's queue), the panel and the path
    // finder's buffers.
    static std::size_t BoardBytes(const TableSortBoard& board) {
        const TableSortLevel& level = board.Level();
        const std::size_t cells = level.Items().size();
        const auto area = static_cast<std::size_t>(level.Width() * level.Height());
        return sizeof(TableSortLevel) + cells * (6 * sizeof(void*) + sizeof(ItemSpawnerCellModel)) + 2 * area * sizeof(std::uint32_t) +
               sizeof(PathFinderManager);
    }
};

}  // namespace

TableSortSolver::Result TableSortSolver::Solve(const TableSortBoard& board, const Options& options) {
    const BoardKeys keys(board.Level());
    TableSortSearch search{keys};
    return DepthFirstSearch<TableSortBoard, Candidate>(board, options, search);
}

std::string TableSortSolver::MovesText(const std::vector<Move>& moves) {
    std::string text;
    for (const Move& move : moves) text += fmt::format("{}{},{}", text.empty() ? "" : " ", move.Cell.x, move.Cell.y);
    return text;
}

}  // namespace parlor::tablesort
