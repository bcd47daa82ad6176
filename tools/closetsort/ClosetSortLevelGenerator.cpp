/*
 * Builds closet-sort levels and keeps only those worth playing. Generate fills a level record from
 * a recipe and a seed, loads its shelves into the game's level model, drops boards that would
 * settle by themselves or cannot be played, and asks the solver for a proof. GenerateSequence
 * passes Generate to the shared picker, which supplies the seeds and level numbers. The random
 * draws follow a fixed order, so adding, removing or moving one changes the board that a seed
 * stands for.
 */
#include "ClosetSortLevelGenerator.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "ClosetSortDifficulty.h"
#include "LevelSequencePicker.h"
#include "SeededShuffle.h"
#include "Game/Core/Tutorial/TutorialStep.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"
#include "Utilities/SeededRandom.h"

namespace parlor::closetsort {

namespace {

// Both the number of cells on a shelf and the x distance between neighbouring columns, so stacks
// stand at x 0, 3, 6 and so on.
constexpr int ShelfWidth = 3;
constexpr int ItemKinds = 8;
constexpr const char* SequenceName = "ClosetSortLevelsSequence";
// Past its end the sequence repeats from this level on, so the first, easy levels do not come back.
constexpr int LoopFrom = 11;
// LevelId, IsGeneratedId and Sequence must share this prefix: it is how a generated level is told
// from other entries. Changing it would give the levels new ids.
constexpr std::string_view GeneratedIdPrefix = "c1050000-0000-4000-8000-";

// The number is cast straight to GameItem, so each value from 0 to ItemKinds - 1 has to be an item
// of that enum.
ShelfElement Item(int kind) { return ShelfElement::Item(static_cast<GameItem>(kind)); }

// The hand-made first level, three shelves side by side: the hand shows the last 2 of the first
// shelf going between the 2s of the second (they vanish); the player then brings the last 1 over.
std::vector<ShelfDto> FirstMoveShelves() {
    // Swapping cell 2 of the first shelf with the empty cell 1 of the second makes 1 1 1 there and
    // leaves 0 0 and a gap behind. The lone 0 of the third shelf then fills that gap, which clears
    // the board.
    return {{0, 0, ShelfType::Normal, {Item(0), Item(0), Item(1)}},
            {ShelfWidth, 0, ShelfType::Normal, {Item(1), ShelfElement::Empty(), Item(1)}},
            {2 * ShelfWidth, 0, ShelfType::Normal, {Item(0), ShelfElement::Empty(), ShelfElement::Empty()}}};
}

// The hand targets are written as shelf x, shelf y and cell, and must match FirstMoveShelves: {0,
// 0, 2} is the odd item on the first shelf and {3, 0, 1} the gap on the second.
std::vector<TutorialStep> FirstMoveSteps() {
    TutorialStep pick;
    pick.isFadeIn = true;
    pick.bubbleText = "Tap an item to pick it up.";
    pick.enableHand = true;
    pick.handTarget = {0, 0, 2};
    pick.isBlocking = true;
    // Copying pick keeps the hand and the blocking on for the second step; rest starts from a
    // fresh step and so sets neither.
    TutorialStep put = pick;
    put.isFadeIn = false;
    put.bubbleText = "Tap a cell to swap it there. Three alike in a row vanish.";
    put.handTarget = {ShelfWidth, 0, 1};
    TutorialStep rest;
    rest.isFadeIn = true;
    rest.bubbleText = "Empty every shelf to win.";
    return {pick, put, rest};
}

// A cell named by its shelf's index in the list and its place on that shelf. The shelves must not
// be reordered while slots are in use.
struct Slot {
    std::size_t Shelf = 0;
    std::size_t Cell = 0;
};

// Works in stages that depend on each other: stack heights, shelf positions, covers, empty cells,
// items and last the boxes. A recipe whose numbers do not fit together throws, whereas an unlucky
// seed is left for Generate to turn down.
std::vector<ShelfDto> BuildShelves(const ClosetSortLevelRecipe& recipe, int seed) {
    // The upper limit on Shelves also lets the height loop below end: with more shelves than
    // Columns * MaxStack, every stack would be full while extras remained.
    if (recipe.Columns < 1 || recipe.MaxStack < 1 || recipe.MaxStack > ClosetSortLevelModel::GridRows ||
        recipe.Shelves < recipe.Columns || recipe.Shelves > recipe.Columns * recipe.MaxStack)
        throw std::invalid_argument(fmt::format("{} shelves do not fit {} stacks of at most {}", recipe.Shelves, recipe.Columns,
                                                recipe.MaxStack));
    SeededRandom random(seed ^ 0xC105E7);

    std::vector<int> heights(static_cast<std::size_t>(recipe.Columns), 1);
    for (int extra = recipe.Shelves - recipe.Columns; extra > 0;) {
        const auto column = static_cast<std::size_t>(random.Next(recipe.Columns));
        // A full stack costs a draw but no shelf, so extra goes down only when a shelf is really
        // placed.
        if (heights[column] == recipe.MaxStack) continue;
        ++heights[column];
        --extra;
    }
    const int rows = *std::ranges::max_element(heights);

    // Reading order: top row first, left to right.
    std::vector<ShelfDto> shelves;
    std::vector<std::size_t> upper;  // shelves with another below them
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < recipe.Columns; ++c) {
            // Row 0 is the top, and shorter stacks start lower so that every stack reaches the
            // bottom row. Heights 1, 3 and 2 give 3 rows: the first column has a shelf in row 2
            // only, the second in rows 0 to 2, the third in rows 1 and 2.
            if (row < rows - heights[static_cast<std::size_t>(c)]) continue;
            // The size is read before the push, so it is the index of the shelf added next.
            if (row < rows - 1) upper.push_back(shelves.size());
            shelves.push_back({c * ShelfWidth, row, ShelfType::Normal, std::vector<ShelfElement>(ShelfWidth)});
        }
    }
    // Each column has just one bottom shelf, so upper holds Shelves - Columns entries: 8 shelves
    // in 3 columns allow at most 5 covered ones.
    if (recipe.HiddenShelves + recipe.LockedShelves > static_cast<int>(upper.size()))
        throw std::invalid_argument("more covered shelves than shelves standing on others");
    leveltools::Shuffle(upper, random);
    for (int k = 0; k < recipe.HiddenShelves + recipe.LockedShelves; ++k)
        shelves[upper[static_cast<std::size_t>(k)]].Type = k < recipe.HiddenShelves ? ShelfType::Hidden : ShelfType::Locked;

    // Cells of covered shelves go straight to filled, as they must all hold items. Only cells of
    // ordinary shelves are candidates for staying empty.
    std::vector<Slot> open;
    std::vector<Slot> filled;
    for (std::size_t s = 0; s < shelves.size(); ++s)
        for (std::size_t i = 0; i < ShelfWidth; ++i) (shelves[s].Type == ShelfType::Normal ? open : filled).push_back({s, i});
    leveltools::Shuffle(open, random);
    if (recipe.EmptyCells > static_cast<int>(open.size())) throw std::invalid_argument("more empty cells than ordinary cells");
    // The first EmptyCells of the shuffled slots stay empty and the rest get items.
    filled.insert(filled.end(), open.begin() + recipe.EmptyCells, open.end());

    const int triples = static_cast<int>(filled.size()) / ShelfModel::RunLength;
    // Every item needs two partners and every kind at least one triple. Four shelves with 3 empty
    // cells leave 9 items, enough for 3 kinds; with 2 empty cells the 10 items would not divide by
    // 3 and the recipe throws.
    if (static_cast<int>(filled.size()) % ShelfModel::RunLength != 0 || triples < recipe.Kinds || recipe.Kinds > ItemKinds ||
        recipe.Kinds < 1)
        throw std::invalid_argument(fmt::format("{} items cannot be {} kinds in triples", filled.size(), recipe.Kinds));
    // All kinds are shuffled, though only the first recipe.Kinds are used, so the seed also
    // decides which items appear.
    std::vector<int> kinds(ItemKinds);
    for (int k = 0; k < ItemKinds; ++k) kinds[static_cast<std::size_t>(k)] = k;
    leveltools::Shuffle(kinds, random);
    std::vector<int> items;
    // Triples are dealt to the kinds in turn: 5 triples of 3 kinds give 2, 2 and 1.
    for (int t = 0; t < triples; ++t)
        for (int n = 0; n < ShelfModel::RunLength; ++n) items.push_back(kinds[static_cast<std::size_t>(t % recipe.Kinds)]);
    leveltools::Shuffle(items, random);
    std::vector<Slot> boxable;
    for (std::size_t k = 0; k < filled.size(); ++k) {
        const Slot slot = filled[k];
        shelves[slot.Shelf].Items[slot.Cell] = Item(items[k]);
        if (shelves[slot.Shelf].Y < rows - 1) boxable.push_back(slot);
    }
    // A box opens only by falling onto an ordinary shelf, so none stands on a bottom shelf.
    leveltools::Shuffle(boxable, random);
    if (recipe.Boxes > static_cast<int>(boxable.size())) throw std::invalid_argument("more boxes than items above the bottom shelves");
    for (int b = 0; b < recipe.Boxes; ++b) {
        const Slot slot = boxable[static_cast<std::size_t>(b)];
        // Only the type changes. The item stays inside its box, so its triple remains complete.
        shelves[slot.Shelf].Items[slot.Cell].Type = ShelfElementType::HiddenItem;
    }
    return shelves;
}

// A run already in place or a shelf already free to fall would be cleared or dropped by the first
// move, whatever it is: the player would not have made it.
bool StartsSettled(const ClosetSortLevelModel& board) {
    for (const ShelfModel& shelf : board.Shelves()) {
        // Matching is tried on a copy, which leaves the board as the solver is to get it.
        ShelfModel copy = shelf;
        MoveData unused;
        if (copy.TryMatch(unused)) return false;
    }
    for (const auto& [position, falls] : board.FallTable()) {
        const auto shelf = std::ranges::find_if(board.Shelves(), [&](const ShelfModel& s) { return s.Position() == position; });
        // An empty shelf has nothing to drop, so it does not count against the board.
        if (shelf->IsEmpty()) continue;
        // A shelf falls as a whole, so one filled target cell is enough to hold it up.
        const bool free = std::ranges::all_of(falls, [&](const FromToData& fall) {
            const auto below = std::ranges::find_if(board.Shelves(), [&](const ShelfModel& s) { return s.Position() == fall.To.Shelf; });
            return below->Items()[static_cast<std::size_t>(fall.To.Index)].IsEmpty();
        });
        if (free) return false;
    }
    return true;
}

}  // namespace

// An empty result means this seed gave no usable board and another may be tried. An exception from
// BuildShelves means that the recipe itself is at fault.
std::optional<GeneratedClosetSortLevel> ClosetSortLevelGenerator::Generate(const ClosetSortLevelRecipe& recipe, int seed,
                                                                           int levelNumber) const {
    auto level = std::make_shared<ClosetSortLevelData>(LevelId(levelNumber));
    level->SetLevelName(fmt::format("Closet {}", levelNumber));
    level->SetSeed(seed);
    if (recipe.Steps == ClosetSortLevelRecipe::Tutorial::FirstMove) {
        level->Shelves = FirstMoveShelves();
        level->SetTutorialSteps(FirstMoveSteps());
    } else {
        level->Shelves = BuildShelves(recipe, seed);
    }
    const ClosetSortLevelModel board(level->Shelves);
    // Both checks come before the solver, so a board turned down here costs no search.
    if (!StartsSettled(board) || !board.CanPlay()) return std::nullopt;

    GeneratedClosetSortLevel generated;
    generated.Proof = ClosetSortSolver::Solve(board, _options.Solver);
    // A search that ends without an answer is refused just like an unsolvable board, so a larger
    // solver budget can change which seeds are accepted.
    if (generated.Proof.Outcome != ClosetSortSolver::Status::Solved) return std::nullopt;
    generated.Level = std::move(level);
    generated.Difficulty = ClosetSortDifficulty::Of(board).Score();
    generated.Label = recipe.Label;
    return generated;
}

// The picker chooses among the candidates; the callbacks only tell it how many to gather for a
// recipe and how to make one.
std::vector<GeneratedClosetSortLevel> ClosetSortLevelGenerator::GenerateSequence(int count) const {
    return leveltools::PickSequence<GeneratedClosetSortLevel>(
        ClosetSortLevelRecipe::Sequence(), count, _options.BaseSeed, _options.Attempts,
        [&](const ClosetSortLevelRecipe& recipe) {
            // The hand-made level is the same for every seed.
            return recipe.Steps == ClosetSortLevelRecipe::Tutorial::FirstMove ? 1 : _options.Candidates;
        },
        [&](const ClosetSortLevelRecipe& recipe, int seed, int number) { return Generate(recipe, seed, number); });
}

LevelSequenceData ClosetSortLevelGenerator::Sequence(const std::vector<GeneratedClosetSortLevel>& levels,
                                                      const LevelSequenceData* previous) {
    return leveltools::SequenceOf(levels, SequenceName, MiniGameType::ClosetSort, LoopFrom, GeneratedIdPrefix, previous);
}

// In a move x is the shelf and y the cell, so going from cell 2 of shelf 0 to cell 1 of shelf 1
// reads "0.2>1.1".
std::string ClosetSortLevelGenerator::MovesText(const std::vector<ClosetSortSolver::Move>& moves) {
    std::string text;
    for (const auto& move : moves)
        text += fmt::format("{}{}.{}>{}.{}", text.empty() ? "" : " ", move.From.x, move.From.y, move.To.x, move.To.y);
    return text;
}

Guid ClosetSortLevelGenerator::LevelId(int levelNumber) { return leveltools::GeneratedLevelId(GeneratedIdPrefix, levelNumber); }

bool ClosetSortLevelGenerator::IsGeneratedId(const Guid& id) { return leveltools::IsGeneratedLevelId(GeneratedIdPrefix, id); }

}  // namespace parlor::closetsort
