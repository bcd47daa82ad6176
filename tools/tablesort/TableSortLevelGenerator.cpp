/*
 * Builds a board from a recipe and a seed and keeps it only if it passes a chain of tests.
 * Generate gets its cells from BuildCells, or from FirstMoveCells for the tutorial level, then
 * runs the validator, the checker, the solver and a replay of the solver's taps; the first to fail
 * means no level. GenerateSequence hands Generate to the shared picker, and Sequence turns the
 * chosen levels into a record. One random generator serves all of BuildCells, so the order of its
 * shuffles is part of what a seed means.
 */
#include "TableSortLevelGenerator.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "Extensions/Vector2IntExtensions.h"
#include "Game/Core/Tutorial/TutorialStep.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelValidator.h"
#include "LevelSequencePicker.h"
#include "SeededShuffle.h"
#include "TableSortDifficulty.h"
#include "TableSortLevelChecker.h"
#include "Utilities/SeededRandom.h"

namespace parlor::tablesort {

namespace {

constexpr const char* SequenceName = "TableSortLevelsSequence";
// Past its end the sequence repeats from this level on, so the first, easy levels do not come back.
constexpr int LoopFrom = 11;
// LevelId, IsGeneratedId and Sequence must share this prefix, so that the ids made here are the
// ones later recognised as generated.
constexpr std::string_view GeneratedIdPrefix = "c7a50000-0000-4000-8000-";
// Missing is the stand-in colour of a muffin without art; levels never use it.
constexpr ItemColor Colors[] = {ItemColor::Orange, ItemColor::Brown, ItemColor::Green, ItemColor::Blue,
                                ItemColor::Purple, ItemColor::Red,   ItemColor::Yellow};

LevelCellDataDto Cell(int x, int y, BoardElementType type) { return {x, y, type, std::nullopt, std::nullopt}; }

// Generated muffins are all of one item type, so colour alone tells their kinds apart.
LevelCellDataDto Muffin(int x, int y, ItemColor color) {
    return {x, y, BoardElementType::Item, ItemDataDto{ItemType::Cupcake, color}, std::nullopt};
}

// The hand-made first level: three colours on a 3 by 3 board, the exit row at the bottom.
std::vector<LevelCellDataDto> FirstMoveCells() {
    constexpr ItemColor R = ItemColor::Red;
    constexpr ItemColor G = ItemColor::Green;
    constexpr ItemColor B = ItemColor::Blue;
    // Indexed as rows[y][x], the last row being the exit row. Each colour appears exactly three
    // times, as the checker demands.
    const ItemColor rows[3][3] = {{G, R, G}, {R, G, B}, {B, R, B}};
    std::vector<LevelCellDataDto> cells;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) cells.push_back(Muffin(x, y, rows[y][x]));
    return cells;
}

// Blocking steps with the hand on the proof's taps up to its first set, then a step that lets
// the player finish.
std::vector<TutorialStep> FirstMoveSteps(const TableSortLevel& level, const std::vector<TableSortSolver::Move>& moves) {
    std::vector<TutorialStep> steps;
    // Only this copy's panel moves on; tapped muffins stay in its cells. That is enough here,
    // since the first level has no dispenser to put another muffin in a tapped cell. The moves
    // must come from solving this same level, as each lookup is taken to find a muffin.
    TableSortLevel panel = level;
    for (const TableSortSolver::Move& move : moves) {
        const CellModel* cell = nullptr;
        panel.TryGetCell(move.Cell, cell);
        const int before = panel.PanelTotal();
        panel.TryAddPanelItem(static_cast<const ItemCellModel&>(*cell).ItemData());
        // A match takes three out, so the total falls: with 4 waiting, a completing tap leaves 2,
        // while any other tap leaves 5.
        const bool matched = panel.PanelTotal() < before;
        TutorialStep step;
        step.isFadeIn = steps.empty();
        step.enableHand = true;
        step.isBlocking = true;
        step.handTarget = {move.Cell.x, move.Cell.y, 0};
        step.bubbleText = steps.empty() ? "Tap a muffin with a free way down: it goes to the panel."
                          : matched     ? "Three alike in the panel match and clear."
                                        : "Now this one.";
        steps.push_back(step);
        if (matched) break;
    }
    TutorialStep rest;
    rest.isFadeIn = true;
    rest.bubbleText = "Clear the table, and never fill all seven slots.";
    steps.push_back(rest);
    return steps;
}

std::vector<LevelCellDataDto> BuildCells(const TableSortLevelRecipe& recipe, int seed) {
    const int w = recipe.Width;
    const int h = recipe.Height;
    const int muffins = 3 * recipe.Triples;
    const int queued = recipe.Dispensers * recipe.Queued;
    const int onBoard = muffins - queued;
    // Height must be at least 2 because walls and dispensers stay out of the exit row, and each
    // colour needs a set of its own. For 6 by 6 with 11 triples, 4 walls and 2 dispensers of 3,
    // there are 33 muffins, 6 queued and 27 on the board; 4 + 2 + 27 = 33 fits in 36 and leaves 3
    // cells Empty.
    if (w < 1 || h < 2 || recipe.Colors < 1 || recipe.Colors > static_cast<int>(std::size(Colors)) || recipe.Triples < recipe.Colors ||
        onBoard < 0 || recipe.Walls + recipe.Dispensers + onBoard > w * h || recipe.Walls + recipe.Dispensers > w * (h - 1) ||
        recipe.Boxes > onBoard)
        throw std::invalid_argument(fmt::format("{} muffins in {} colours with {} walls and {} dispensers do not fit {} by {}", muffins,
                                                recipe.Colors, recipe.Walls, recipe.Dispensers, w, h));
    SeededRandom random(seed ^ 0x7AB1E5);
    std::vector<BoardElementType> types(static_cast<std::size_t>(w * h), BoardElementType::Empty);
    const auto at = [&](Vector2Int p) -> BoardElementType& { return types[static_cast<std::size_t>(p.y * w + p.x)]; };
    const auto inside = [&](Vector2Int p) { return p.x >= 0 && p.x < w && p.y >= 0 && p.y < h; };

    std::vector<Vector2Int> upper;
    for (int y = 0; y < h - 1; ++y)
        for (int x = 0; x < w; ++x) upper.push_back({x, y});
    leveltools::Shuffle(upper, random);
    for (int k = 0; k < recipe.Walls; ++k) at(upper[static_cast<std::size_t>(k)]) = BoardElementType::Ground;

    // Dispensers above the exit row, filling the cell below when they can, else a side one.
    std::vector<std::pair<Vector2Int, Vector2Int>> dispensers;
    std::vector<Vector2Int> targets;
    // Starts after the entries used for walls, so no cell gets both. A candidate with no usable
    // side is passed over and the next one tried.
    for (std::size_t k = static_cast<std::size_t>(recipe.Walls); k < upper.size() && static_cast<int>(dispensers.size()) < recipe.Dispensers;
         ++k) {
        const Vector2Int p = upper[k];
        // A cell that an earlier dispenser fills must not become a dispenser itself, or that one's
        // muffins would have nowhere to go.
        if (std::ranges::find(targets, p) != targets.end()) continue;
        std::vector<SpawnerDirection> sides{SpawnerDirection::Left, SpawnerDirection::Right, SpawnerDirection::Up};
        leveltools::Shuffle(sides, random);
        // Put in front after the shuffle, so Down is tried first and only the order of the other
        // sides is random.
        sides.insert(sides.begin(), SpawnerDirection::Down);
        for (const SpawnerDirection side : sides) {
            const Vector2Int target = Vector2IntExtensions::GetInDirection(p, side);
            if (!inside(target) || at(target) != BoardElementType::Empty) continue;
            at(p) = BoardElementType::Spawner;
            dispensers.push_back({p, target});
            targets.push_back(target);
            break;
        }
    }
    // Generate does not catch this, so running out of places is an exception, not an empty result
    // like a refused board.
    if (static_cast<int>(dispensers.size()) < recipe.Dispensers) throw std::invalid_argument("no room for the dispensers");

    // Dispenser targets are still Empty here, so they are in the draw and may start with a muffin.
    std::vector<Vector2Int> free;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at({x, y}) == BoardElementType::Empty) free.push_back({x, y});
    leveltools::Shuffle(free, random);
    if (onBoard > static_cast<int>(free.size())) throw std::invalid_argument("no room for the muffins");
    std::vector<Vector2Int> boxable;
    for (int k = 0; k < onBoard; ++k) {
        const Vector2Int p = free[static_cast<std::size_t>(k)];
        at(p) = BoardElementType::Item;
        if (p.y < h - 1) boxable.push_back(p);
    }
    // A box in the exit row would open with the first tap beside it: it hides nothing.
    leveltools::Shuffle(boxable, random);
    if (recipe.Boxes > static_cast<int>(boxable.size())) throw std::invalid_argument("more boxes than muffins above the exit row");
    for (int b = 0; b < recipe.Boxes; ++b) at(boxable[static_cast<std::size_t>(b)]) = BoardElementType::HiddenItem;

    std::vector<ItemColor> colors(std::begin(Colors), std::end(Colors));
    leveltools::Shuffle(colors, random);
    std::vector<ItemColor> kinds;
    // Colours take turns by whole sets, so each count stays a multiple of three: 11 triples in 6
    // colours give five colours 6 muffins and one colour 3.
    for (int t = 0; t < recipe.Triples; ++t)
        for (int n = 0; n < TableSortLevel::MatchCount; ++n) kinds.push_back(colors[static_cast<std::size_t>(t % recipe.Colors)]);
    leveltools::Shuffle(kinds, random);

    std::vector<LevelCellDataDto> cells;
    std::size_t next = 0;
    // Row by row, so the cell at (x, y) lands at index y * w + x, which the dispenser loop below
    // relies on.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            LevelCellDataDto cell = Cell(x, y, at({x, y}));
            if (cell.Type == BoardElementType::Item || cell.Type == BoardElementType::HiddenItem)
                cell.ItemData = ItemDataDto{ItemType::Cupcake, kinds[next++]};
            cells.push_back(std::move(cell));
        }
    }
    // The queues take the kinds the board left over. There are as many kinds as muffins on the
    // board and in queues together, so next ends exactly at the end of the list: 27 on the board,
    // then 6 queued, of 33.
    for (const auto& [position, target] : dispensers) {
        SpawnerDataDto spawner{target.x, target.y, std::vector<ElementDataDto>{}};
        for (int q = 0; q < recipe.Queued; ++q) spawner.Items->push_back({BoardElementType::Item, ItemDataDto{ItemType::Cupcake, kinds[next++]}});
        cells[static_cast<std::size_t>(position.y * w + position.x)].SpawnerData = std::move(spawner);
    }
    return cells;
}

// Whether every tap of the line leaves its muffin a way to animate out after the refill.
bool EveryTapHasARoute(const TableSortBoard& start, const std::vector<TableSortSolver::Move>& moves) {
    // The solver taps without asking for a route, so its line is played again on a copy. A tap
    // that is accepted but gives an empty route still fails the line.
    TableSortBoard board = start;
    std::vector<Vector2Int> route;
    for (const TableSortSolver::Move& move : moves)
        if (!board.Tap(move.Cell, &route) || route.empty()) return false;
    return board.IsLevelSolved();
}

}  // namespace

std::optional<GeneratedTableSortLevel> TableSortLevelGenerator::Generate(const TableSortLevelRecipe& recipe, int seed, int levelNumber) const {
    auto level = std::make_shared<TableSortLevelData>(LevelId(levelNumber));
    level->SetLevelName(fmt::format("Table {}", levelNumber));
    level->SetSeed(seed);
    const bool firstMove = recipe.Steps == TableSortLevelRecipe::Tutorial::FirstMove;
    // The tutorial level ignores the recipe's size and counts, and these must match the 3 by 3
    // cells of FirstMoveCells; the recipe's label is still used.
    level->Width = firstMove ? 3 : recipe.Width;
    level->Height = firstMove ? 3 : recipe.Height;
    level->Cells = firstMove ? FirstMoveCells() : BuildCells(recipe, seed);
    // Both run on the plain records, before a model is built from them.
    if (!TableSortLevelValidator::Validate(*level).empty() || !TableSortLevelChecker::Check(*level).empty()) return std::nullopt;

    const TableSortLevel model(level->Width, level->Height, level->FrameId, level->Cells);
    const TableSortBoard board(model);
    if (!board.Level().CanPlay()) return std::nullopt;
    GeneratedTableSortLevel generated;
    generated.Proof = TableSortSolver::Solve(board, _options.Solver);
    // Unknown is turned down just like Unsolvable, so a smaller search budget can drop boards that
    // do have a solution.
    if (generated.Proof.Outcome != TableSortSolver::Status::Solved || !EveryTapHasARoute(board, generated.Proof.Moves)) return std::nullopt;
    // Has to wait for the proof, since the hand follows its taps, and has to come before level is
    // moved away.
    if (firstMove) level->SetTutorialSteps(FirstMoveSteps(model, generated.Proof.Moves));
    generated.Level = std::move(level);
    // Measured on the untouched starting model; the solver and the replay worked from the board
    // made of it.
    generated.Difficulty = TableSortDifficulty::Of(model).Score();
    generated.Label = recipe.Label;
    return generated;
}

std::vector<GeneratedTableSortLevel> TableSortLevelGenerator::GenerateSequence(int count) const {
    return leveltools::PickSequence<GeneratedTableSortLevel>(
        TableSortLevelRecipe::Sequence(), count, _options.BaseSeed, _options.Attempts,
        [&](const TableSortLevelRecipe& recipe) {
            // The hand-made level is the same for every seed.
            return recipe.Steps == TableSortLevelRecipe::Tutorial::FirstMove ? 1 : _options.Candidates;
        },
        [&](const TableSortLevelRecipe& recipe, int seed, int number) { return Generate(recipe, seed, number); });
}

LevelSequenceData TableSortLevelGenerator::Sequence(const std::vector<GeneratedTableSortLevel>& levels, const LevelSequenceData* previous) {
    return leveltools::SequenceOf(levels, SequenceName, MiniGameType::TableSort, LoopFrom, GeneratedIdPrefix, previous);
}

Guid TableSortLevelGenerator::LevelId(int levelNumber) { return leveltools::GeneratedLevelId(GeneratedIdPrefix, levelNumber); }

bool TableSortLevelGenerator::IsGeneratedId(const Guid& id) { return leveltools::IsGeneratedLevelId(GeneratedIdPrefix, id); }

}  // namespace parlor::tablesort
