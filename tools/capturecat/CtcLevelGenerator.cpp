/*
 * Builds random capture-cat levels and keeps those that can be proven winnable. Generate lays out
 * boxes, then grouped blocks, then single blocks, and last the cats, all drawn from one seeded
 * random stream. The result must pass CtcLevelChecker and be solved by CtcSolver, whose proof then
 * sets the clock and the difficulty. A failure at any step gives no level, and the caller is
 * expected to try another seed. GenerateSequence does this through PickSequence, with a filter
 * that keeps the difficulty from falling between normal levels.
 */
#include "CtcLevelGenerator.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "CtcLevelChecker.h"
#include "Game/Core/Tutorial/TutorialStep.h"
#include "Game/Minigames/CaptureCat/Configs/CtcBlockCatalog.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"
#include "LevelSequencePicker.h"
#include "SeededShuffle.h"
#include "Utilities/SeededRandom.h"

namespace parlor::capturecat {

namespace {

constexpr const char* SequenceName = "CaptureCatLevelsSequence";
constexpr int LoopFrom = 11;
// Making ids, recognising them and building the sequence all use this one prefix; levels whose ids
// carry another are not recognised as generated.
constexpr std::string_view GeneratedIdPrefix = "c7c00001-0000-4000-8000-";
constexpr int TriesPerBlock = 60;
// The colours in the order levels bring them in.
constexpr std::array Palette{CtcColor::Red, CtcColor::Blue, CtcColor::Yellow, CtcColor::Green, CtcColor::Purple, CtcColor::Orange};

// The order and number of draws decide the level, so adding, dropping or moving a call changes
// what a given seed makes. The result serves as an index, so count must be above zero.
int Pick(SeededRandom& random, int count) { return random.Next(static_cast<std::int32_t>(count)); }

// The board while it is being filled. Blocks go into taken; reserved keeps blocks and starting
// cats off the cells that boxes open onto.
struct Layout {
    int width, height;
    std::set<Vector2Int> taken;
    // Cells kept clear at the start: box openings.
    std::set<Vector2Int> reserved;

    bool Free(Vector2Int cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height && !taken.contains(cell) && !reserved.contains(cell);
    }

    // Draws a random shape and offset up to TriesPerBlock times and takes the first that fits,
    // marking its cells as taken. A failed try marks nothing. With touching set, the shape must
    // also touch those cells. The shapes list must not be empty.
    std::optional<std::vector<Vector2Int>> Place(SeededRandom& random, const std::vector<std::vector<Vector2Int>>& shapes,
                                                 const std::vector<Vector2Int>* touching) {
        for (int tries = 0; tries < TriesPerBlock; ++tries) {
            const auto& shape = shapes[static_cast<std::size_t>(Pick(random, static_cast<int>(shapes.size())))];
            // The offset ranges over the whole board, so a shape may hang over the edge; Free then
            // rejects it and the try is spent.
            const Vector2Int at{Pick(random, width), Pick(random, height)};
            std::vector<Vector2Int> cells;
            for (Vector2Int c : shape) cells.push_back({c.x + at.x, c.y + at.y});
            if (!std::ranges::all_of(cells, [&](Vector2Int c) { return Free(c); })) continue;
            if (touching && !CtcBoardModel::CellsTouch(cells, *touching)) continue;
            for (Vector2Int c : cells) taken.insert(c);
            return cells;
        }
        return std::nullopt;
    }
};

// Drawing only from the shipped catalog is what lets the finished blocks pass the checker's shape
// test.
std::vector<std::vector<Vector2Int>> Shapes(int maxCells) {
    std::vector<std::vector<Vector2Int>> shapes;
    for (const auto& entry : CtcLevelChecker::ShippedCatalog().Shapes)
        if (static_cast<int>(entry.LocalCells.size()) <= maxCells) shapes.push_back(entry.Cells());
    return shapes;
}

CtcDifficulty FileDifficulty(LevelDifficulty label) {
    switch (label) {
        case LevelDifficulty::Normal: return CtcDifficulty::Normal;
        case LevelDifficulty::Hard: return CtcDifficulty::Hard;
        case LevelDifficulty::SuperHard: return CtcDifficulty::VeryHard;
    }
    // Reached only by a value outside the enum, which then counts as Normal.
    return CtcDifficulty::Normal;
}

// firstBlock is the index, in the level's block list, of the block the hand points at, so it must
// follow any reordering of that list.
std::vector<TutorialStep> OnboardingSteps(int firstBlock) {
    TutorialStep drag;
    drag.isFadeIn = true;
    drag.bubbleText = "Drag the block over the cats of its colour to catch them.";
    drag.enableHand = true;
    drag.handTarget = {firstBlock, 0, 0};
    drag.bubbleTarget = BubbleTarget::Top;
    drag.isBlocking = true;
    TutorialStep rest;
    rest.bubbleText = "The number is how many cats a block takes. Fill every block to win!";
    rest.bubbleTarget = BubbleTarget::Top;
    rest.isFadeOut = true;
    return {drag, rest};
}

}  // namespace

// Each block takes 2 cats and has exactly two of its colour above it in its own column: blue in
// column 1, red in column 3. The clock is left for Generate to set after the proof.
std::shared_ptr<CaptureCatLevelData> CtcLevelGenerator::OnboardingLevel() {
    std::vector<CtcFloor> floors;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) floors.push_back({{x, y}});
    // Red's cats stand highest, so red is the first phase; blue's block comes first in the list,
    // so the hand's target is not simply block 0.
    std::vector<CtcCat> cats{{{3, 4}, CtcColor::Red, CtcCatState::Idle},
                             {{3, 3}, CtcColor::Red, CtcCatState::Idle},
                             {{1, 3}, CtcColor::Blue, CtcCatState::Idle},
                             {{1, 2}, CtcColor::Blue, CtcCatState::Idle}};
    CtcBlock blue{{{1, 0}}, CtcColor::Blue, std::nullopt, 2};
    CtcBlock red{{{3, 0}}, CtcColor::Red, std::nullopt, 2};
    auto level = std::make_shared<CaptureCatLevelData>(LevelId(1), CtcDifficulty::Normal, 0, std::move(floors), std::move(cats),
                                                       std::vector<CtcCatBox>{}, std::vector<CtcBlock>{blue, red});
    level->SetLevelName("Capture cat 1");
    level->SetTutorialSteps(OnboardingSteps(1));
    return level;
}

// For the onboarding recipe the seed and levelNumber do not shape the level: it is the same board
// each time, with the id of level 1. It still has to pass the checker and the solver like the
// others.
std::optional<GeneratedCtcLevel> CtcLevelGenerator::Generate(const CtcLevelRecipe& recipe, int seed, int levelNumber) const {
    std::shared_ptr<CaptureCatLevelData> level;
    if (recipe.Steps == CtcLevelRecipe::Tutorial::Onboarding) {
        level = OnboardingLevel();
    } else {
        SeededRandom random(seed);
        Layout layout{recipe.Width, recipe.Height, {}, {}};
        std::vector<CtcCatBox> boxes;
        std::set<int> boxColumns;
        // Draws until there are enough different columns, so a recipe must not ask for more boxes
        // than the board is wide, or the loop would not end.
        while (static_cast<int>(boxes.size()) < recipe.Boxes) {
            const int x = Pick(random, recipe.Width);
            if (!boxColumns.insert(x).second) continue;
            // The box sits one row above the floor and opens onto the top row: on a board 7 high
            // it stands at y = 7 and keeps y = 6 clear.
            boxes.push_back({{x, recipe.Height}, CtcDirection::Down, {}, CtcCatBoxState::Idle});
            layout.reserved.insert({x, recipe.Height - 1});
        }
        const auto small = Shapes(recipe.MaxCells);
        std::vector<CtcBlock> blocks;
        // Colours go round by block index: with 3 colours, five blocks are red, blue, yellow, red,
        // blue. The palette's size caps the number, and a recipe needs at least one colour.
        const auto color = [&](int i) { return Palette[static_cast<std::size_t>(i % std::min<int>(recipe.Colors, Palette.size()))]; };
        // Groups are placed first, while the board is emptiest, because the second block has to
        // find room right beside the first. Their shapes have at most two cells.
        for (int g = 0; g < recipe.Groups; ++g) {
            const auto first = layout.Place(random, Shapes(std::min(recipe.MaxCells, 2)), nullptr);
            if (!first) return std::nullopt;
            const auto second = layout.Place(random, Shapes(std::min(recipe.MaxCells, 2)), &*first);
            if (!second) return std::nullopt;
            const int i = static_cast<int>(blocks.size());
            // Group ids start at 1, since Difficulty treats 0 as no group. The partners take
            // neighbouring colours in the cycle, so they differ whenever the recipe has two or
            // more.
            blocks.push_back({*first, color(i), std::nullopt, 1 + Pick(random, recipe.MaxCapacity), CtcBlockState::Unselected, g + 1});
            blocks.push_back({*second, color(i + 1), std::nullopt, 1 + Pick(random, recipe.MaxCapacity), CtcBlockState::Unselected, g + 1});
        }
        // The blocks of groups count towards recipe.Blocks, but locks go only to the singles added
        // here. With 6 blocks, 1 group and 1 lock, four singles follow the pair and the first of
        // them is locked.
        for (int locks = 0; static_cast<int>(blocks.size()) < recipe.Blocks;) {
            const auto cells = layout.Place(random, small, nullptr);
            if (!cells) return std::nullopt;
            CtcBlock block{*cells, color(static_cast<int>(blocks.size())), std::nullopt, 1 + Pick(random, recipe.MaxCapacity)};
            if (locks++ < recipe.Locks)
                block.Gimmicks = std::vector<CtcGimmick>{{CtcGimmickType::AxisLock, Pick(random, 2) ? CtcOrientation::Vertical : CtcOrientation::Horizontal}};
            blocks.push_back(std::move(block));
        }
        // Each block's cats; a box holds a share of them, the rest stand on free cells.
        // A locked block's cats stand where its axis lets it go; the others may be queued.
        std::vector<int> owners, lockedOwners;
        // One entry per cat, holding its block's index: unlocked blocks taking 2 and 3 give 0, 0,
        // 1, 1, 1.
        for (std::size_t i = 0; i < blocks.size(); ++i)
            for (int k = 0; k < blocks[i].Capacity; ++k) (blocks[i].Gimmicks ? lockedOwners : owners).push_back(static_cast<int>(i));
        leveltools::Shuffle(owners, random);
        // Locked cats go to the end, unshuffled, because the boxes are filled from the front of
        // this list.
        owners.insert(owners.end(), lockedOwners.begin(), lockedOwners.end());
        std::vector<CtcCat> cats;
        std::vector<Vector2Int> free;
        for (int y = 0; y < recipe.Height; ++y)
            for (int x = 0; x < recipe.Width; ++x)
                if (layout.Free({x, y})) free.push_back({x, y});
        leveltools::Shuffle(free, random);
        // At most half of all cats queue, no more than the unlocked ones and no more than three a
        // box. With 12 cats, 4 of them locked, one box gets 3, while two boxes share 6.
        const std::size_t queued = boxes.empty() ? 0 : std::min(owners.size() / 2, std::min(owners.size() - lockedOwners.size(), boxes.size() * 3));
        for (std::size_t k = 0; k < owners.size(); ++k) {
            const CtcBlock& owner = blocks[static_cast<std::size_t>(owners[k])];
            if (k < queued) {
                // Dealt to the boxes in turn, so their queues differ by at most one cat.
                boxes[k % boxes.size()].Cats.push_back({{}, owner.Color, CtcCatState::Idle});
                continue;
            }
            // For a locked block, a cell qualifies when it shares a column (vertical) or a row
            // (horizontal) with one of the block's cells. Whether the way there is clear is left
            // to the solver.
            const auto onAxis = [&](Vector2Int cell) {
                if (!owner.Gimmicks) return true;
                const bool vertical = owner.Gimmicks->front().Orientation == CtcOrientation::Vertical;
                return std::ranges::any_of(owner.Cells, [&](Vector2Int c) { return vertical ? c.x == cell.x : c.y == cell.y; });
            };
            const auto at = std::ranges::find_if(free, onAxis);
            // Also the way out when the board has simply run out of free cells.
            if (at == free.end()) return std::nullopt;
            cats.push_back({*at, owner.Color, CtcCatState::Idle});
            // Removing the cell keeps two cats from standing on the same one.
            free.erase(at);
        }
        // The floor covers the whole rectangle, blocks and box openings included, so the checker
        // finds floor under every box.
        std::vector<CtcFloor> floors;
        for (int y = 0; y < recipe.Height; ++y)
            for (int x = 0; x < recipe.Width; ++x) floors.push_back({{x, y}});
        level = std::make_shared<CaptureCatLevelData>(LevelId(levelNumber), FileDifficulty(recipe.Label), 0, std::move(floors), std::move(cats),
                                                      std::move(boxes), std::move(blocks));
        level->SetLevelName(fmt::format("Capture cat {}", levelNumber));
        level->SetSeed(seed);
    }
    if (!CtcLevelChecker::Check(*level, CtcLevelChecker::ShippedCatalog()).empty()) return std::nullopt;

    GeneratedCtcLevel generated;
    generated.Proof = CtcSolver::Solve(*level, _options.Solver);
    // Running out of the solver's budget counts the same as having no solution: only a finished
    // proof is accepted.
    if (generated.Proof.Outcome != CtcSolver::Status::Solved) return std::nullopt;
    // A board won in one drag teaches nothing past the first level; a proof that wanders far
    // longer than its cats ask for would set a clock no player needs.
    const auto drags = static_cast<int>(generated.Proof.Moves.size());
    int cats = 0;
    for (const CtcBlock& block : level->Blocks) cats += block.Capacity;
    // Three blocks taking 2 cats each allow up to 2 * 6 + 3 = 15 drags. Level 1 is excused from
    // the minimum of two.
    if ((levelNumber > 1 && drags < 2) || drags > 2 * cats + static_cast<int>(level->Blocks.size())) return std::nullopt;
    level->TimeLimit = TimeLimit(generated.Proof.Moves);
    // Has to come before level is moved from on the next line.
    generated.Difficulty = Difficulty(*level, generated.Proof);
    generated.Level = std::move(level);
    generated.Label = recipe.Label;
    return generated;
}

std::vector<GeneratedCtcLevel> CtcLevelGenerator::GenerateSequence(int count) const {
    // Only candidates the sequence can take are offered: a normal level not easier than the last
    // normal one, a harder level harder than it. The picker takes a normal level's easiest
    // candidate, so the last normal difficulty is the least offered for that level.
    int lastNormal = 0, number = 0, least = 0;
    // These variables carry over from one candidate to the next, so the callback relies on being
    // called for one level after another in rising order.
    bool normal = false;
    // The onboarding recipe asks for a single candidate, as another seed would give the same
    // board.
    return leveltools::PickSequence<GeneratedCtcLevel>(
        CtcLevelRecipe::Sequence(), count, _options.BaseSeed, _options.Attempts,
        [&](const CtcLevelRecipe& recipe) { return recipe.Steps == CtcLevelRecipe::Tutorial::Onboarding ? 1 : _options.Candidates; },
        [&](const CtcLevelRecipe& recipe, int seed, int levelNumber) -> std::optional<GeneratedCtcLevel> {
            // The first candidate of a new level closes the one before. If normal level 2 offered
            // 31, 28 and 35, lastNormal becomes 28: a normal level 3 may then score 28, a harder
            // one needs 29. After a harder level lastNormal stays as it was.
            if (levelNumber != number) {
                if (normal && least > 0) lastNormal = least;
                number = levelNumber;
                normal = recipe.Label == LevelDifficulty::Normal;
                least = 0;
            }
            auto level = Generate(recipe, seed, levelNumber);
            if (!level || level->Difficulty < lastNormal || (!normal && level->Difficulty == lastNormal)) return std::nullopt;
            // Any level with a block scores above 0, so 0 can stand for nothing offered yet.
            if (least == 0 || level->Difficulty < least) least = level->Difficulty;
            return level;
        });
}

int CtcLevelGenerator::Difficulty(const CaptureCatLevelData& level, const CtcSolver::Result& proof) {
    std::set<CtcColor> colors;
    int cats = 0, locks = 0, groups = 0;
    std::set<int> groupIds;
    for (const CtcBlock& block : level.Blocks) {
        colors.insert(block.Color);
        cats += block.Capacity;
        // Adds 0 or 1, so a block counts once however many locks it lists; a group likewise counts
        // once, at its first block.
        locks += block.Gimmicks && std::ranges::any_of(*block.Gimmicks, [](const CtcGimmick& g) { return g.Type == CtcGimmickType::AxisLock; });
        if (block.CombinedGroupId > 0 && groupIds.insert(block.CombinedGroupId).second) ++groups;
    }
    // Two blocks in two colours taking 4 cats, solved in 2 drags, score 6 + 4 + 6 + 4 = 20. The
    // division drops the remainder, so a search under 200 boards adds nothing and one of 450 adds
    // 2.
    return 3 * static_cast<int>(proof.Moves.size()) + 2 * static_cast<int>(level.Blocks.size()) + 3 * static_cast<int>(colors.size()) + cats +
           4 * locks + 5 * static_cast<int>(level.CatBoxes.size()) + 6 * groups + proof.StatesVisited / 200;
}

int CtcLevelGenerator::TimeLimit(const std::vector<CtcSolver::Move>& moves) {
    const int seconds = 30 + 6 * static_cast<int>(moves.size()) + CtcSolver::Waits(moves);
    // Rounds up to a multiple of five: 4 drags and 3 waits make 30 + 24 + 3 = 57, which becomes
    // 60, while 60 stays 60.
    return (seconds + 4) / 5 * 5;
}

LevelSequenceData CtcLevelGenerator::Sequence(const std::vector<GeneratedCtcLevel>& levels, const LevelSequenceData* previous) {
    return leveltools::SequenceOf(levels, SequenceName, MiniGameType::CaptureCat, LoopFrom, GeneratedIdPrefix, previous);
}

Guid CtcLevelGenerator::LevelId(int levelNumber) { return leveltools::GeneratedLevelId(GeneratedIdPrefix, levelNumber); }

bool CtcLevelGenerator::IsGeneratedId(const Guid& id) { return leveltools::IsGeneratedLevelId(GeneratedIdPrefix, id); }

}  // namespace parlor::capturecat
