#include "Game/Minigames/ClosetSort/ClosetSortSolver.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>

namespace parlor::closetsort {

namespace {

// Shelves never move or change kind, so a board's cells in order name it exactly.
void WriteKey(const ClosetSortLevelModel& board, std::string& key) {
    key.clear();
    for (const ShelfModel& shelf : board.Shelves()) {
        for (const ShelfElement& cell : shelf.Items()) {
            key.push_back(static_cast<char>(static_cast<std::int32_t>(cell.Type) & 0xFF));
            key.push_back(cell.IsEmpty() ? '\0' : static_cast<char>(static_cast<std::int32_t>(cell.Data.Id) & 0xFF));
        }
    }
}

bool SameVisible(const ShelfElement& a, const ShelfElement& b) {
    return a.Type == ShelfElementType::Item && b.Type == ShelfElementType::Item && a.Data == b.Data;
}

// Length of the run of equal visible items through cell `at`.
int RunThrough(const std::vector<ShelfElement>& cells, int at) {
    const ShelfElement& item = cells[static_cast<std::size_t>(at)];
    if (item.Type != ShelfElementType::Item) return 0;
    int first = at;
    int last = at;
    while (first > 0 && SameVisible(cells[static_cast<std::size_t>(first - 1)], item)) --first;
    while (last + 1 < static_cast<int>(cells.size()) && SameVisible(cells[static_cast<std::size_t>(last + 1)], item)) ++last;
    return last - first + 1;
}

int EqualNeighbours(const std::vector<ShelfElement>& cells, int at) {
    int count = 0;
    if (at > 0 && SameVisible(cells[static_cast<std::size_t>(at - 1)], cells[static_cast<std::size_t>(at)])) ++count;
    if (at + 1 < static_cast<int>(cells.size()) && SameVisible(cells[static_cast<std::size_t>(at + 1)], cells[static_cast<std::size_t>(at)]))
        ++count;
    return count;
}

struct Candidate {
    ClosetSortSolver::Move Move;
    int Score = 0;
};

// How promising a swap looks from the two shelves it touches: a run of three first, then a pair
// made, then a shelf emptied (which lets the shelves above fall). Only steers the search.
int Score(const ShelfModel& from, int i, const ShelfModel& to, int j, std::vector<ShelfElement>& a, std::vector<ShelfElement>& b) {
    const ShelfElement picked = from.Items()[static_cast<std::size_t>(i)];
    const ShelfElement target = to.Items()[static_cast<std::size_t>(j)];
    int score = -20 * EqualNeighbours(from.Items(), i);
    if (&from == &to) {
        a = from.Items();
        a[static_cast<std::size_t>(i)] = target;
        a[static_cast<std::size_t>(j)] = picked;
        if (from.CanMatch() && (RunThrough(a, j) >= ShelfModel::RunLength || RunThrough(a, i) >= ShelfModel::RunLength)) score += 1000;
        return score + 20 * EqualNeighbours(a, j) + (target.IsEmpty() ? 0 : 20 * EqualNeighbours(a, i));
    }
    a = from.Items();
    a[static_cast<std::size_t>(i)] = target;
    b = to.Items();
    b[static_cast<std::size_t>(j)] = picked;
    if (to.CanMatch() && RunThrough(b, j) >= ShelfModel::RunLength) score += 1000;
    score += 20 * EqualNeighbours(b, j);
    if (target.IsEmpty()) {
        if (std::ranges::all_of(a, [](const ShelfElement& cell) { return cell.IsEmpty(); })) score += 100;
    } else {
        if (from.CanMatch() && RunThrough(a, i) >= ShelfModel::RunLength) score += 1000;
        score += 20 * EqualNeighbours(a, i);
    }
    return score;
}

// Every move the rules accept that changes the board, likeliest first. Swapping two equal items
// changes nothing, and a swap of two items is listed once (from the earlier cell).
void ListMoves(const ClosetSortLevelModel& board, std::vector<Candidate>& moves, std::vector<ShelfElement>& a,
               std::vector<ShelfElement>& b) {
    moves.clear();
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
                    const bool later = to.Index() > from.Index() || (to.Index() == from.Index() && j > i);
                    if (target.Type == ShelfElementType::Item && !later) continue;
                    moves.push_back({{{from.Index(), i}, {to.Index(), j}}, Score(from, i, to, j, a, b)});
                }
            }
        }
    }
    std::ranges::stable_sort(moves, [](const Candidate& x, const Candidate& y) { return x.Score > y.Score; });
}

bool Play(ClosetSortLevelModel& board, const ClosetSortSolver::Move& move) {
    std::vector<MoveData> steps;
    ShelfElement replaced;
    bool interactable = false;
    return board.MoveFromTo(move.From, move.To, steps, replaced, interactable);
}

// Whether the moves win from the start through the rules without a failed board on the way.
bool Wins(const ClosetSortLevelModel& start, const std::vector<ClosetSortSolver::Move>& moves) {
    ClosetSortLevelModel board = start;
    for (const auto& move : moves)
        if (!board.CanPlay() || !Play(board, move)) return false;
    return board.IsLevelSolved();
}

// Cuts detours out of a winning line: from each board on it, one move that reaches a later board
// of the line (or wins at once) replaces the moves between.
std::vector<ClosetSortSolver::Move> Shorten(const ClosetSortLevelModel& start, std::vector<ClosetSortSolver::Move> moves) {
    std::vector<Candidate> options;
    std::vector<ShelfElement> a;
    std::vector<ShelfElement> b;
    for (std::size_t i = 0; i + 1 < moves.size(); ++i) {
        std::vector<ClosetSortLevelModel> boards{start};
        for (const auto& move : moves) {
            boards.push_back(boards.back());
            Play(boards.back(), move);
        }
        const std::size_t n = moves.size();
        std::size_t bestJ = 0;
        ClosetSortSolver::Move best;
        ListMoves(boards[i], options, a, b);
        for (const Candidate& option : options) {
            ClosetSortLevelModel child = boards[i];
            if (!Play(child, option.Move)) continue;
            if (child.IsLevelSolved()) {
                bestJ = n;
                best = option.Move;
                break;
            }
            if (child.IsLevelFailed()) continue;
            for (std::size_t j = n - 1; j > std::max(i + 1, bestJ); --j) {
                if (!(boards[j] == child)) continue;
                bestJ = j;
                best = option.Move;
                break;
            }
        }
        if (bestJ == 0) continue;
        std::vector<ClosetSortSolver::Move> shorter(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(i));
        shorter.push_back(best);
        shorter.insert(shorter.end(), moves.begin() + static_cast<std::ptrdiff_t>(std::min(bestJ, n)), moves.end());
        moves = std::move(shorter);
    }
    return moves;
}

struct Frame {
    explicit Frame(const ClosetSortLevelModel& board) : Board(board) {}
    ClosetSortLevelModel Board;
    std::vector<Candidate> Moves;
    std::size_t Next = 0;
};

// What one more frame of a board holds, its move list aside.
std::size_t FrameBytes(const ClosetSortLevelModel& board) {
    std::size_t bytes = sizeof(Frame) + board.Shelves().size() * sizeof(ShelfModel);
    for (const ShelfModel& shelf : board.Shelves()) bytes += shelf.Items().size() * sizeof(ShelfElement);
    return bytes;
}

// A key in the set of boards seen: the text, the string and the hash node around it.
constexpr std::size_t SeenOverhead = sizeof(std::string) + 4 * sizeof(void*);

}  // namespace

ClosetSortSolver::Result ClosetSortSolver::Solve(const ClosetSortLevelModel& board, const Options& options) {
    Result result;
    if (board.IsLevelSolved()) {
        result.Outcome = Status::Solved;
        return result;
    }
    if (board.IsLevelFailed()) {
        result.Outcome = Status::Unsolvable;
        return result;
    }
    std::string key;
    WriteKey(board, key);
    std::unordered_set<std::string> seen{key};
    std::vector<ShelfElement> a;
    std::vector<ShelfElement> b;

    // frames[d] is the board after d moves along the current line; frames are reused.
    std::vector<Frame> frames;
    frames.emplace_back(board);
    ListMoves(frames[0].Board, frames[0].Moves, a, b);
    const std::size_t frameBytes = FrameBytes(board);
    const std::size_t keyBytes = key.size() + SeenOverhead;
    std::size_t movesBytes = frames[0].Moves.capacity() * sizeof(Candidate);
    std::vector<Move> line;
    std::size_t depth = 0;
    // Whether a limit ends the search here; it is then the answer's.
    const auto over = [&] {
        Limit limit = Limit::None;
        if (static_cast<int>(seen.size()) >= options.StateBudget) limit = Limit::StateBudget;
        else if (options.MemoryBudget > 0 && seen.size() * keyBytes + frames.size() * frameBytes + movesBytes > options.MemoryBudget)
            limit = Limit::MemoryBudget;
        else if (options.Stop && options.Stop()) limit = Limit::Stopped;
        if (limit != Limit::None) result.StoppedBy = limit;
        return limit != Limit::None;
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
        if (!Play(child.Board, move)) continue;
        if (child.Board.IsLevelSolved()) {
            line.push_back(move);
            if (options.Shorten) {
                std::vector<Move> shorter = Shorten(board, line);
                if (shorter.size() < line.size() && Wins(board, shorter)) line = std::move(shorter);
            }
            result.Outcome = Status::Solved;
            result.Moves = std::move(line);
            result.StoppedBy = Limit::None;  // a cut elsewhere does not matter once won
            result.StatesVisited = static_cast<int>(seen.size());
            return result;
        }
        WriteKey(child.Board, key);
        if (over()) break;
        if (!seen.insert(key).second) continue;
        // The game ends the level on a failed board: nothing below it counts.
        if (child.Board.IsLevelFailed()) continue;
        if (static_cast<int>(depth) + 1 >= options.MaxDepth) {
            result.StoppedBy = Limit::MaxDepth;
            continue;
        }
        line.push_back(move);
        ++depth;
        child.Next = 0;
        movesBytes -= child.Moves.capacity() * sizeof(Candidate);
        ListMoves(child.Board, child.Moves, a, b);
        movesBytes += child.Moves.capacity() * sizeof(Candidate);
    }
    result.Outcome = result.StoppedBy != Limit::None ? Status::Unknown : Status::Unsolvable;
    result.StatesVisited = static_cast<int>(seen.size());
    return result;
}

}  // namespace parlor::closetsort
