/*
 * Finds a sequence of drags that spends the blocks of a level, and replays such a sequence as a
 * check or as play-script text. The search holds a board as a short string of bytes; Game writes
 * those bytes into a live CtcBoardModel, lets the drag methods change it and reads the bytes back.
 * DragStep plays one cell and Wait one spawn interval, and both the search and the replays are
 * built on these two, so they follow the same rules. Game reuses its models between calls, so a
 * board has to be written into a model before that model is asked about it.
 */
#include "CtcSolver.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>

#include <fmt/format.h>

#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBlockMovementCalculator.h"

namespace parlor::capturecat {

namespace {

// Straight steps stand before diagonal ones. ListMoves sorts stably, so among drags of one block
// with equal scores the straight ones are tried first.
constexpr std::array<Vector2Int, 8> Steps{Vector2Int{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// The vertical letter comes first: {-1, 1} gives "UL" and {1, 0} gives "R". A zero step gives an
// empty name.
std::string StepName(Vector2Int step) {
    std::string name;
    if (step.y > 0) name += 'U';
    if (step.y < 0) name += 'D';
    if (step.x < 0) name += 'L';
    if (step.x > 0) name += 'R';
    return name;
}

// The blocks that one drag carries: the block alone, or the connected part of its group. The list
// is a snapshot, so it has to be fetched again once a group may have been split.
CtcBoardModel::BlockList Moved(const CtcBoardModel& board, const std::shared_ptr<CtcBlockModel>& block) {
    CtcBoardModel::BlockList members;
    if (block->IsCombined()) board.GetConnectedCombinedComponent(block, members);
    else members.push_back(block);
    return members;
}

// The boxes whose openings a block covers.
std::set<std::int32_t> CoveredBoxes(const CtcBoardModel& board, const CtcBlockModel& block) {
    // A set, so a box is listed once per block, and the ids come out in ascending order, which
    // keeps replays of the same board alike.
    std::set<std::int32_t> boxes;
    std::shared_ptr<CtcCatBoxModel> box;
    for (Vector2Int cell : block.Cells)
        if (board.TryGetCatBoxOpeningAt(cell, box)) boxes.insert(box->Id);
    return boxes;
}

// Takes the box's front cat into the block, as the spawn command does.
bool TakeFromBox(CtcCatBoxModel& box, CtcBlockModel& block) {
    // Both tests come before TryDequeue, so a block that is full or of another colour leaves the
    // queue as it was.
    if (block.Capacity() <= 0 || !box.MatchesNextCatColor(block.Color)) return false;
    std::shared_ptr<CtcCatModel> cat;
    if (!box.TryDequeue(cat)) return false;
    // Taken at once, it never stands on the board: no query sees it, so it is not listed there.
    cat->Position = box.OpeningCell();
    cat->BeginCapture();
    cat->CompleteCapture();
    block.DecrementCapacity(1);
    return true;
}

// Destroys the spent blocks, splitting their groups as the destroy command does; whether any was.
bool DestroySpent(CtcBoardModel& board, const CtcBoardModel::BlockList& members) {
    // Run this after the captures of a step. It goes by the BeingDestroyed state, not by the
    // capacity, and it reads the group id before marking the block; an id of 0 stands for no
    // group, so nothing is split then.
    bool any = false;
    for (const auto& member : members) {
        if (member->State() != CtcBlockState::BeingDestroyed) continue;
        const std::int32_t group = member->CombinedGroupId();
        member->MarkAsDestroyed();
        if (group > 0) board.SplitCombinedGroupAfterDestruction(group);
        any = true;
    }
    return any;
}

// How far the moved blocks are from what they can take: for each, the fewest neighbour steps
// from one of its cells to an Idle cat of its colour or an opening whose front cat matches.
int Distance(const CtcBoardModel& board, const CtcBoardModel::BlockList& members) {
    int sum = 0;
    for (const auto& member : members) {
        if (member->IsGone()) continue;
        // -1 means no target found yet. A block that still has none at the end adds 0 to the sum,
        // the same as one that stands on its target.
        int best = -1;
        const auto consider = [&](Vector2Int target) {
            for (Vector2Int cell : member->Cells) {
                // A diagonal step covers both axes at once, so the larger difference counts: from
                // (1,1) to (4,3) it is max(3, 2) = 3. Walls and other blocks are ignored, so the
                // result serves to rank drags and not to rule them out.
                const int d = std::max(std::abs(cell.x - target.x), std::abs(cell.y - target.y));
                if (best < 0 || d < best) best = d;
            }
        };
        for (const auto& cat : board.Cats())
            if (cat->CanBeCaptured() && cat->Color == member->Color) consider(cat->Position);
        for (const auto& box : board.CatBoxes())
            if (box->MatchesNextCatColor(member->Color)) consider(box->OpeningCell());
        sum += std::max(best, 0);
    }
    return sum;
}

// The search's board: per block its shift from the level's cells, its capacity left (0: gone)
// and its group; per loose cat whether it was taken; per box how many cats left it. The bytes
// are the key.
struct SearchBoard {
    // Four bytes per block (shift x, shift y, capacity left, group), then one per loose cat, then
    // one per box, in the order of the level's lists.
    std::vector<std::uint8_t> Bytes;
};

// The puzzle as DepthFirstSearch sees it: the start board, the moves from a board, playing one of
// them, and the tests for solved and failed. Blocks, cats and boxes are matched by index between
// the level, the scratch copy and the models, so those lists must keep their order and length.
class Game {
public:
    struct Candidate {
        CtcSolver::Move Move;
        int Score = 0;
    };

    Game(const CaptureCatLevelData& level, CtcSolver::Diagonals diagonals) : _level(level), _scratch(level), _diagonals(diagonals) {
        // Built once; each board is then written over them in place (floors and boxes stay).
        _model.InitializeFromLevel(level);
        _rest.InitializeFromLevel(level);
        // The set drops repeated colours, so IsFailed counts the cats of a colour once however
        // many blocks share it.
        std::set<CtcColor> colors;
        for (const CtcBlock& block : level.Blocks) colors.insert(block.Color);
        _colors.assign(colors.begin(), colors.end());
    }

    // With 2 blocks, 3 loose cats and 1 box the key has 2 * 4 + 3 + 1 = 12 bytes: cats start at
    // byte 8 and the box is byte 11. CatAt and BoxAt must follow the same layout.
    std::size_t KeySize() const { return _level.Blocks.size() * 4 + _level.Cats.size() + _level.CatBoxes.size(); }
    std::size_t BoardBytes(const SearchBoard& board) const { return board.Bytes.capacity(); }
    void WriteKey(const SearchBoard& board, std::uint8_t* key) const { std::ranges::copy(board.Bytes, key); }

    SearchBoard Start() {
        // Reads from a model of its own, so the shared ones stay untouched. The bytes are sized
        // first because ReadBack writes by index and does not grow them.
        CtcBoardModel model;
        model.InitializeFromLevel(_level);
        SearchBoard board;
        board.Bytes.resize(KeySize());
        ReadBack(model, board);
        return board;
    }

    bool IsSolved(const SearchBoard& board) const {
        // Byte 2 of a block is its capacity left, and 0 means gone. Cats left over do not matter,
        // and a level without blocks counts as solved.
        for (std::size_t i = 0; i < _level.Blocks.size(); ++i)
            if (board.Bytes[i * 4 + 2] != 0) return false;
        return true;
    }

    // A colour whose live blocks need more cats than are left of it can never be finished.
    bool IsFailed(const SearchBoard& board) const {
        // Two red blocks with 2 and 1 places left need 3 cats; with one loose red cat and one
        // still queued only 2 are left, so the board is given up. The test ignores whether cats
        // can be reached: false does not promise a solution.
        for (const CtcColor color : _colors) {
            int need = 0;
            for (std::size_t i = 0; i < _level.Blocks.size(); ++i)
                if (_level.Blocks[i].Color == color) need += board.Bytes[i * 4 + 2];
            int left = 0;
            for (std::size_t i = 0; i < _level.Cats.size(); ++i)
                if (_level.Cats[i].Color == color && board.Bytes[CatAt(i)] == 0) ++left;
            for (std::size_t j = 0; j < _level.CatBoxes.size(); ++j) {
                const auto& queue = _level.CatBoxes[j].Cats;
                // The byte counts the cats that have left the box, so it is also the index of the
                // front cat still inside.
                for (std::size_t k = board.Bytes[BoxAt(j)]; k < queue.size(); ++k) left += queue[k].Color == color ? 1 : 0;
            }
            if (need > left) return true;
        }
        return false;
    }

    void ListMoves(const SearchBoard& board, std::vector<Candidate>& candidates) {
        candidates.clear();
        Materialize(board, _model);
        // The drags are gathered before they are tried, because ListDrags writes over the blocks
        // of _model that this loop reads.
        std::vector<std::pair<std::int32_t, std::vector<Vector2Int>>> drags;
        for (const auto& block : _model.Blocks()) {
            if (!block->IsInteractable()) continue;
            const CtcBoardModel::BlockList members = Moved(_model, block);
            // Any member drags the same group: the first in the list stands for it.
            if (std::ranges::any_of(members, [&](const auto& m) { return m->Id < block->Id; })) continue;
            std::vector<Vector2Int> steps;
            const auto axis = block->IsCombined() ? std::nullopt : block->LockedAxis();
            // A step stays only if the axis lock leaves it unchanged. For a group no lock is
            // applied here; DragStep puts its steps to the group calculation instead.
            for (Vector2Int step : Steps)
                if (CtcBlockMovementCalculator::ApplyAxisLock(step, axis) == step) steps.push_back(step);
            drags.emplace_back(block->Id, std::move(steps));
        }
        for (const auto& [id, steps] : drags)
            for (Vector2Int step : steps) ListDrags(board, id, step, candidates);
        std::ranges::stable_sort(candidates, [](const Candidate& a, const Candidate& b) { return a.Score > b.Score; });
    }

    // The board is written only after the whole drag was accepted. A refused drag may leave _model
    // half played, which does no harm since the next Materialize writes over it.
    bool Play(SearchBoard& board, const CtcSolver::Move& move) {
        Materialize(board, _model);
        if (!CtcSolver::PlayDrag(_model, _calculator, move, _diagonals)) return false;
        ReadBack(_model, board);
        return true;
    }

private:
    std::size_t CatAt(std::size_t i) const { return _level.Blocks.size() * 4 + i; }
    std::size_t BoxAt(std::size_t j) const { return _level.Blocks.size() * 4 + _level.Cats.size() + j; }

    int CapacityLeft(const SearchBoard& board) const {
        int sum = 0;
        for (std::size_t i = 0; i < _level.Blocks.size(); ++i) sum += board.Bytes[i * 4 + 2];
        return sum;
    }

    // Every length of the drag of `id` along `step`, with the waits a release there brings.
    void ListDrags(const SearchBoard& board, std::int32_t id, Vector2Int step, std::vector<Candidate>& candidates) {
        // The previous direction left _model with its block moved, so the board is written again
        // before this one starts.
        Materialize(board, _model);
        const int before = CapacityLeft(board);
        const int away = Distance(_model, Moved(_model, _model.GetBlockById(id)));
        SearchBoard at = board;
        // The loop has no bound of its own: it ends when DragStep reports Blocked or Spent. The
        // model is not reset between lengths, so length 3 is one more step after length 2.
        for (std::int32_t cells = 1;; ++cells) {
            const CtcSolver::StepOutcome outcome = CtcSolver::DragStep(_model, _calculator, id, step, _diagonals);
            if (outcome == CtcSolver::StepOutcome::Blocked) return;
            ReadBack(_model, at);
            CtcSolver::Move move{id, step, cells, 0};
            if (outcome == CtcSolver::StepOutcome::Spent) {
                // A drag of 3 cells that takes 2 cats and spends its block scores 1000 * 2 + 500 -
                // 3 = 2497. It gets no waits, since PlayDrag refuses waits after a spent block.
                candidates.push_back({move, 1000 * (before - CapacityLeft(at)) + 500 - cells});
                return;
            }
            // Drags that take cats first, then those that bring the block nearer what it can take.
            const int closer = 10 * (away - Distance(_model, Moved(_model, _model.GetBlockById(id))));
            // If the distance falls from 4 to 1 over 3 cells with one cat taken, the score is 1000
            // + 10 * 3 - 3 = 1027. Off the openings no box can give a cat, so the move keeps 0
            // waits.
            if (!OnOpening(_model, id)) {
                candidates.push_back({move, 1000 * (before - CapacityLeft(at)) + closer - cells});
                continue;
            }
            // Released here, a block on an opening drains the box.
            Materialize(at, _rest);
            // The waits are played on _rest, so _model stays at this length and the next cell goes
            // on from there. With two matching cats at the front of the box and capacity 3, two
            // calls take a cat and the third returns false: Waits becomes 2, the exact number
            // PlayDrag asks for.
            bool spent = false;
            while (!spent && CtcSolver::Wait(_rest, id, spent)) ++move.Waits;
            SearchBoard rested = at;
            ReadBack(_rest, rested);
            candidates.push_back({move, 1000 * (before - CapacityLeft(rested)) + closer - cells});
        }
    }

    // One member of the group on an opening is enough, even if it is not the dragged block. Levels
    // without boxes leave early and skip the group lookup.
    static bool OnOpening(const CtcBoardModel& model, std::int32_t id) {
        if (model.CatBoxes().empty()) return false;
        for (const auto& member : Moved(model, model.GetBlockById(id)))
            if (!CoveredBoxes(model, *member).empty()) return true;
        return false;
    }

    // Writes the bytes into the scratch level first and builds the model's objects from that.
    // ReadBack is the reverse, so a change to one needs the same change in the other.
    void Materialize(const SearchBoard& board, CtcBoardModel& model) {
        for (std::size_t i = 0; i < _level.Blocks.size(); ++i) {
            const CtcBlock& from = _level.Blocks[i];
            CtcBlock& to = _scratch.Blocks[i];
            // The cast back to a signed byte restores negative shifts: 255 is read as -1.
            const auto dx = static_cast<std::int8_t>(board.Bytes[i * 4]), dy = static_cast<std::int8_t>(board.Bytes[i * 4 + 1]);
            for (std::size_t c = 0; c < from.Cells.size(); ++c) to.Cells[c] = {from.Cells[c].x + dx, from.Cells[c].y + dy};
            to.Capacity = board.Bytes[i * 4 + 2];
            to.State = to.Capacity > 0 ? CtcBlockState::Unselected : CtcBlockState::Destroyed;
            to.CombinedGroupId = board.Bytes[i * 4 + 3];
        }
        for (std::size_t i = 0; i < _level.Cats.size(); ++i)
            _scratch.Cats[i].State = board.Bytes[CatAt(i)] ? CtcCatState::Captured : CtcCatState::Idle;
        for (std::size_t j = 0; j < _level.CatBoxes.size(); ++j) {
            const auto& queue = _level.CatBoxes[j].Cats;
            // A queue of 4 with byte 1 keeps its last three cats, so the second cat is now the
            // front one.
            _scratch.CatBoxes[j].Cats.assign(queue.begin() + board.Bytes[BoxAt(j)], queue.end());
        }
        // The objects behind the model's pointers are assigned in place, so the lists keep their
        // order and the indexes still match the level's.
        for (std::size_t i = 0; i < _level.Blocks.size(); ++i)
            *model.Blocks()[i] = CtcBlockModel::FromLevelData(_scratch.Blocks[i], static_cast<std::int32_t>(i));
        for (std::size_t i = 0; i < _level.Cats.size(); ++i)
            *model.Cats()[i] = CtcCatModel::FromLevelData(_scratch.Cats[i], static_cast<std::int32_t>(i));
        // Loose cats have their list index as id, so the count for queued cats starts after them:
        // with 6 loose cats, at 6.
        auto nextCatId = static_cast<std::int32_t>(_level.Cats.size());
        for (std::size_t j = 0; j < _level.CatBoxes.size(); ++j) {
            *model.CatBoxes()[j] = CtcCatBoxModel::FromLevelData(_scratch.CatBoxes[j], static_cast<std::int32_t>(j), nextCatId);
            nextCatId += static_cast<std::int32_t>(_level.CatBoxes[j].Cats.size());
        }
    }

    void ReadBack(const CtcBoardModel& model, SearchBoard& board) const {
        for (std::size_t i = 0; i < _level.Blocks.size(); ++i) {
            const CtcBlockModel& block = *model.Blocks()[i];
            const auto& from = _level.Blocks[i].Cells;
            // A block moves as a whole, so its first cell tells the shift: from (2,3) to (1,5) it
            // is (-1, 2), stored as 255 and 2. A block without cells gets a zero shift.
            const Vector2Int shift = from.empty() ? Vector2Int{} : Vector2Int{block.Cells[0].x - from[0].x, block.Cells[0].y - from[0].y};
            board.Bytes[i * 4] = static_cast<std::uint8_t>(static_cast<std::int8_t>(shift.x));
            board.Bytes[i * 4 + 1] = static_cast<std::uint8_t>(static_cast<std::int8_t>(shift.y));
            // A gone block is written with capacity 0, the mark that Materialize, IsSolved and
            // IsFailed go by.
            board.Bytes[i * 4 + 2] = static_cast<std::uint8_t>(block.IsGone() ? 0 : std::clamp(block.Capacity(), 0, 255));
            board.Bytes[i * 4 + 3] = static_cast<std::uint8_t>(std::clamp(block.CombinedGroupId(), 0, 255));
        }
        for (std::size_t i = 0; i < _level.Cats.size(); ++i) board.Bytes[CatAt(i)] = model.Cats()[i]->State() == CtcCatState::Idle ? 0 : 1;
        for (std::size_t j = 0; j < _level.CatBoxes.size(); ++j)
            board.Bytes[BoxAt(j)] = static_cast<std::uint8_t>(_level.CatBoxes[j].Cats.size() - static_cast<std::size_t>(model.CatBoxes()[j]->RemainingCount()));
    }

    // Held by reference, so the level must outlive the game and stay unchanged during the search.
    const CaptureCatLevelData& _level;
    // A copy of the level whose cells, capacities, states and queues Materialize overwrites; the
    // rest keeps the level's values.
    CaptureCatLevelData _scratch;
    std::vector<CtcColor> _colors;
    CtcBoardModel _model;
    // A second model for the waits at the end of a drag, so they leave the drag in _model
    // undisturbed.
    CtcBoardModel _rest;
    CtcBlockMovementCalculator _calculator;
    CtcSolver::Diagonals _diagonals;
};

}  // namespace

// The refusals come before the first change, so Blocked leaves the board as it was. After that the
// order is fixed: move the whole group, take cats, then destroy what is spent.
CtcSolver::StepOutcome CtcSolver::DragStep(CtcBoardModel& board, CtcBlockMovementCalculator& calculator, std::int32_t blockId, Vector2Int step,
                                           Diagonals diagonals) {
    const auto block = board.GetBlockById(blockId);
    if (!block || !block->IsInteractable()) return StepOutcome::Blocked;
    const CtcBoardModel::BlockList members = Moved(board, block);
    // The calculator may grant part of a delta; only the full step counts as allowed.
    const auto allows = [&](Vector2Int delta) {
        const MovementResult result = block->IsCombined() ? calculator.CalculateGroupMovement(&members, delta, board)
                                      : CtcBlockMovementCalculator::ApplyAxisLock(delta, block->LockedAxis()) != delta
                                          ? MovementResult::Blocked()
                                          : calculator.CalculateMovement(*block, block->Cells, delta, board);
        return result.ActualDelta == delta;
    };
    // With BothSidesFree the step (1,1) also needs (1,0) and (0,1) to be free from the same
    // starting cells.
    const bool diagonal = step.x != 0 && step.y != 0;
    if (!allows(step) || (diagonals == Diagonals::BothSidesFree && diagonal && (!allows({step.x, 0}) || !allows({0, step.y}))))
        return StepOutcome::Blocked;
    // Remembers the openings covered before the move. A block sliding along with another of its
    // cells on the same opening has not newly arrived, so it gets no further cat for that step.
    std::vector<std::set<std::int32_t>> before;
    for (const auto& member : members) {
        before.push_back(CoveredBoxes(board, *member));
        for (Vector2Int& cell : member->Cells) cell = {cell.x + step.x, cell.y + step.y};
    }
    for (std::size_t m = 0; m < members.size(); ++m) {
        CtcBlockModel& member = *members[m];
        // Capacity is tested again at each cell: a block with one place left that lands on two
        // cats of its colour takes the first and leaves the other.
        for (Vector2Int cell : member.Cells) {
            std::shared_ptr<CtcCatModel> cat;
            if (member.Capacity() > 0 && board.TryGetCatAt(cell, cat) && cat->Color == member.Color) {
                cat->BeginCapture();
                cat->CompleteCapture();
                member.DecrementCapacity(1);
            }
            // A box gives one cat at once to a block arriving on its opening.
            std::shared_ptr<CtcCatBoxModel> box;
            if (board.TryGetCatBoxOpeningAt(cell, box) && !before[m].contains(box->Id)) TakeFromBox(*box, member);
        }
    }
    // Runs after the last member has taken its cats, so a spent block does not split the group
    // while the others are still taking theirs.
    return DestroySpent(board, members) ? StepOutcome::Spent : StepOutcome::Moved;
}

bool CtcSolver::Wait(CtcBoardModel& board, std::int32_t blockId, bool& spent) {
    spent = false;
    const auto block = board.GetBlockById(blockId);
    if (!block || !block->IsInteractable()) return false;
    const CtcBoardModel::BlockList members = Moved(board, block);
    bool took = false;
    // TakeFromBox stands before the ||, so it runs even when an earlier block already took a cat;
    // the other way round the remaining boxes would be skipped.
    for (const auto& member : members)
        for (const std::int32_t id : CoveredBoxes(board, *member)) took = TakeFromBox(*board.GetCatBoxById(id), *member) || took;
    spent = DestroySpent(board, members);
    return took;
}

bool CtcSolver::PlayDrag(CtcBoardModel& board, CtcBlockMovementCalculator& calculator, const Move& move, Diagonals diagonals) {
    if (move.Cells < 1 || move.Waits < 0) return false;
    // A drag of 3 cells that spends its block at the second is refused: a move must state the
    // exact length. On false the board may already be changed, so the caller has to discard it.
    for (std::int32_t i = 1; i <= move.Cells; ++i) {
        const StepOutcome outcome = DragStep(board, calculator, move.Block, move.Step, diagonals);
        if (outcome == StepOutcome::Blocked) return false;
        if (outcome == StepOutcome::Spent) return i == move.Cells && move.Waits == 0;
    }
    bool spent = false;
    // The count must be exact as well. If the box gives two cats, Waits = 1 fails at the closing
    // Wait, which still takes one, and Waits = 3 fails in this loop.
    for (std::int32_t w = 1; w <= move.Waits; ++w) {
        if (!Wait(board, move.Block, spent)) return false;
        if (spent) return w == move.Waits;
    }
    // Released, the block drains what the box still gives it.
    return !Wait(board, move.Block, spent);
}

CtcSolver::Result CtcSolver::Solve(const CaptureCatLevelData& level, const DepthFirstSearchOptions& options, Diagonals diagonals) {
    Game game(level, diagonals);
    const SearchBoard start = game.Start();
    return DepthFirstSearch<SearchBoard, Game::Candidate>(start, options, game);
}

std::string CtcSolver::MovesText(const std::vector<Move>& moves) {
    std::string text;
    // Block 3 dragged 2 cells by (1,1) with one wait reads "3:UR2+1"; without waits it is "3:UR2".
    for (const Move& move : moves) {
        text += fmt::format("{}{}:{}{}", text.empty() ? "" : " ", move.Block, StepName(move.Step), move.Cells);
        if (move.Waits > 0) text += fmt::format("+{}", move.Waits);
    }
    return text;
}

std::string CtcSolver::PlayScriptDrags(const CaptureCatLevelData& level, const std::vector<Move>& moves, int spawnFrames) {
    CtcBoardModel board;
    board.InitializeFromLevel(level);
    CtcBlockMovementCalculator calculator;
    std::string steps;
    for (const Move& move : moves) {
        for (std::int32_t i = 1; i <= move.Cells; ++i) {
            const std::shared_ptr<CtcBlockModel> block = board.GetBlockById(move.Block);
            if (!block || block->Cells.empty()) return {};
            // Read before DragStep, which shifts the cells. From (2,3) with step (0,1) the line
            // drags cell 2.3 to cell 2.4.
            const Vector2Int from = block->Cells.front();
            const StepOutcome outcome = DragStep(board, calculator, move.Block, move.Step, Diagonals::BothSidesFree);
            // One refused cell drops the whole text, including the steps already written, so a
            // caller does not get half a script.
            if (outcome == StepOutcome::Blocked) return {};
            steps += fmt::format("drag id:CtcCell:{}.{} id:CtcCell:{}.{}\n", from.x, from.y, from.x + move.Step.x, from.y + move.Step.y);
            // A spent block stands in its cells until its cats have fallen in and it has shrunk away.
            if (outcome == StepOutcome::Spent) {
                steps += fmt::format("wait {}\n", DestructionFrames);
                break;
            }
        }
        // The waits are played on the board too, so later drags meet the box with those cats gone.
        // Two waits at 30 frames give 2 * 30 + 15 = 75, the half interval being the margin.
        bool spent = false;
        for (std::int32_t w = 0; w < move.Waits && !spent; ++w) Wait(board, move.Block, spent);
        // The first cat leaves as the block arrives, each further one a spawn interval later.
        if (move.Waits > 0) steps += fmt::format("wait {}\n", move.Waits * spawnFrames + spawnFrames / 2);
    }
    return steps;
}

int CtcSolver::Waits(const std::vector<Move>& moves) {
    int waits = 0;
    for (const Move& move : moves) waits += move.Waits;
    return waits;
}

}  // namespace parlor::capturecat
