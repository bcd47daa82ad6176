/*
 * Fills a grid with arrows by seeded random placement, then turns it into level data that is kept
 * only when the solver finds a launch order. Generate drives this: Board::Walk proposes a body,
 * Fit rejects or scores it, and Place writes the winner into the shared owner and rays tables that
 * later proposals read. The solver's proof then supplies the first tutorial target and the figures
 * for Difficulty. One SeededRandom feeds the whole run, so adding or reordering a draw changes
 * what the later draws decide.
 */
#include "ARALevelGenerator.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "Game/Core/Tutorial/TutorialStep.h"
#include "LevelSequencePicker.h"
#include "Utilities/SeededRandom.h"
#include "Utilities/Vector2Int.h"

namespace parlor::arrowsaway {

namespace {

constexpr const char* SequenceName = "ARALevelsSequence";
constexpr int LoopFrom = 11;
// LevelId, IsGeneratedId and Sequence share this prefix, so ids are made and recognised by the
// same rule.
constexpr std::string_view GeneratedIdPrefix = "a7a00001-0000-4000-8000-";
// Placements weighed for each arrow placed.
constexpr int CandidatesPerArrow = 6;
// The tries are pooled over the level, not kept per arrow: 3 arrows give 120 rounds of up to 6
// walks, and an easy arrow leaves more rounds for a hard one.
constexpr int TriesPerArrow = 40;
// The order matters, as Walk draws an index into the neighbours found in this order; swapping
// entries changes the level a seed gives.
constexpr int Steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// A cell is stored as x + y * width, so on a grid 4 wide the cell (1, 2) is 9. Both tables hold
// width * height entries, and Place must update them together with the arrow list.
struct Board {
    int width, height;
    // The arrow on each cell, -1 for none.
    std::vector<int> owner;
    // How many placed arrows' rays pass over each cell.
    std::vector<int> rays;
    std::vector<std::vector<std::int32_t>> arrows;

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // The cells from the head to the edge, the head excluded.
    std::vector<int> Ray(const std::vector<std::int32_t>& cells) const {
        // The direction is the head minus the cell behind it, so at least two cells are needed and
        // they must be neighbours. With width 4 and cells {6, 5}, the head (2, 1) and the neck (1,
        // 1) give direction (1, 0) and the ray {7}.
        const int hx = cells[0] % width, hy = cells[0] / width;
        const int dx = hx - cells[1] % width, dy = hy - cells[1] / width;
        std::vector<int> ray;
        for (int x = hx + dx, y = hy + dy; Inside(x, y); x += dx, y += dy) ray.push_back(x + y * width);
        return ray;
    }

    // Grows a path that never crosses itself over free cells. A dead end stops it early, so the
    // result may be shorter than `length`, but not shorter than two cells.
    std::optional<std::vector<std::int32_t>> Walk(SeededRandom& random, int length) const {
        std::vector<int> free;
        for (int i = 0; i < width * height; ++i)
            if (owner[static_cast<std::size_t>(i)] < 0) free.push_back(i);
        if (free.empty()) return std::nullopt;
        std::vector<std::int32_t> walk{free[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(free.size())))]};
        while (static_cast<int>(walk.size()) < length) {
            std::vector<int> next;
            const int x = walk.back() % width, y = walk.back() / width;
            for (const auto& step : Steps) {
                // Inside must be tested before the table is read: on a grid 4 wide, (-1, 1) would
                // give index 3, a real cell at the far end of the row above.
                const int nx = x + step[0], ny = y + step[1], index = nx + ny * width;
                if (Inside(nx, ny) && owner[static_cast<std::size_t>(index)] < 0 && std::ranges::find(walk, index) == walk.end())
                    next.push_back(index);
            }
            if (next.empty()) break;
            walk.push_back(next[static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(next.size())))]);
        }
        if (walk.size() < 2) return std::nullopt;
        // The walk's end is the head, so the body trails behind it.
        std::ranges::reverse(walk);
        return walk;
    }

    // Whether the arrow's way out crosses no placed arrow and not itself; how many rays of
    // placed arrows it would then lie on.
    std::optional<int> Fit(const std::vector<std::int32_t>& cells) const {
        for (const int cell : Ray(cells))
            if (owner[static_cast<std::size_t>(cell)] >= 0 || std::ranges::find(cells, cell) != cells.end()) return std::nullopt;
        int score = 0;
        // A ray counts once for each cell it shares with the arrow, so lying along one ray for
        // three cells scores 3.
        for (const int cell : cells) score += rays[static_cast<std::size_t>(cell)];
        return score;
    }

    // The new arrow's id is the list size before it is added, so the owner table is written first.
    // The cells are moved away last because Ray still reads them.
    void Place(std::vector<std::int32_t> cells) {
        for (const int cell : cells) owner[static_cast<std::size_t>(cell)] = static_cast<int>(arrows.size());
        for (const int cell : Ray(cells)) ++rays[static_cast<std::size_t>(cell)];
        arrows.push_back(std::move(cells));
    }
};

std::vector<TutorialStep> FirstTapSteps(Vector2Int head) {
    TutorialStep tap;
    tap.bubbleText = "Tap an arrow whose way out is clear: it flies off the grid.";
    tap.enableHand = true;
    tap.handTarget = {head.x, head.y, 0};
    tap.bubbleTarget = BubbleTarget::Top;
    tap.isBlocking = true;
    TutorialStep pinch;
    pinch.bubbleText = "Pinch to zoom and drag to look around the grid.";
    pinch.enableHand = true;
    pinch.handAnimationType = HandAnimationType::Zoom;
    pinch.bubbleTarget = BubbleTarget::Top;
    pinch.dynamicType = DynamicTutorialType::ARAPinch;
    pinch.isFadeOut = true;
    return {tap, pinch};
}

}  // namespace

std::optional<GeneratedARALevel> ARALevelGenerator::Generate(const ARALevelRecipe& recipe, int seed, int levelNumber) const {
    SeededRandom random(seed);
    Board board{recipe.Width, recipe.Height, std::vector<int>(static_cast<std::size_t>(recipe.Width * recipe.Height), -1),
                std::vector<int>(static_cast<std::size_t>(recipe.Width * recipe.Height), 0), {}};
    for (int tries = recipe.Arrows * TriesPerArrow; tries > 0 && static_cast<int>(board.arrows.size()) < recipe.Arrows; --tries) {
        std::optional<std::vector<std::int32_t>> best;
        // Starting at -1 lets a score of 0 win, which the first arrow needs as no rays exist yet.
        // On a tie the earlier candidate stays.
        int bestScore = -1;
        for (int k = 0; k < CandidatesPerArrow; ++k) {
            // The + 1 makes MaxLength reachable: for 2 to 3 cells the draw is Next(2), which adds
            // 0 or 1.
            const int length = recipe.MinLength + random.Next(recipe.MaxLength - recipe.MinLength + 1);
            auto walk = board.Walk(random, length);
            if (!walk) continue;
            const auto score = board.Fit(*walk);
            if (score && *score > bestScore) {
                bestScore = *score;
                best = std::move(walk);
            }
        }
        // A round in which no candidate fits still uses up a try, so a crowded grid ends the loop
        // instead of hanging it.
        if (best) board.Place(std::move(*best));
    }
    if (static_cast<int>(board.arrows.size()) < recipe.Arrows) return std::nullopt;

    auto level = std::make_shared<ARALevelData>(LevelId(levelNumber));
    level->SetLevelName(fmt::format("Arrows {}", levelNumber));
    level->SetSeed(seed);
    level->XSize = recipe.Width;
    level->YSize = recipe.Height;
    level->TimeLimit = recipe.TimeLimit;
    // The placing order is kept, so an arrow's index here is the number it had in the board's
    // owner table. The board's own lists are moved from and must not be read after this.
    for (auto& cells : board.arrows) level->Arrows.emplace_back(std::move(cells));

    GeneratedARALevel generated;
    generated.Proof = ARASolver::Solve(*level);
    if (generated.Proof.Outcome != ARASolver::Status::Solved) return std::nullopt;
    if (recipe.Steps == ARALevelRecipe::Tutorial::FirstTap) {
        // The first move of the proof is an arrow that is free at the start, so the hand points at
        // a tap that works. This needs a recipe with at least one arrow.
        const std::int32_t head = level->Arrows[static_cast<std::size_t>(generated.Proof.Moves.front().Arrow)].Indices.front();
        level->SetTutorialSteps(FirstTapSteps({head % level->XSize, head / level->XSize}));
    }
    // Measured before the level pointer is moved into the result, as it is empty afterwards.
    generated.Difficulty = Difficulty(*level, generated.Proof);
    generated.Level = std::move(level);
    generated.Label = recipe.Label;
    return generated;
}

std::vector<GeneratedARALevel> ARALevelGenerator::GenerateSequence(int count) const {
    return leveltools::PickSequence<GeneratedARALevel>(
        ARALevelRecipe::Sequence(), count, _options.BaseSeed, _options.Attempts, [&](const ARALevelRecipe&) { return _options.Candidates; },
        [&](const ARALevelRecipe& recipe, int seed, int number) { return Generate(recipe, seed, number); });
}

int ARALevelGenerator::Difficulty(const ARALevelData& level, const ARASolver::Result& proof) {
    const int arrows = static_cast<int>(level.Arrows.size());
    // The grid term is a whole-number division. A 4 by 4 grid with 3 arrows, depth 2 and 2 free at
    // the start gives 6 + 12 + 3 + 1 = 22.
    return 2 * arrows + 6 * proof.Depth + 3 * (arrows - proof.FreeAtStart) + level.XSize * level.YSize / 10;
}

LevelSequenceData ARALevelGenerator::Sequence(const std::vector<GeneratedARALevel>& levels, const LevelSequenceData* previous) {
    return leveltools::SequenceOf(levels, SequenceName, MiniGameType::ArrowsAway, LoopFrom, GeneratedIdPrefix, previous);
}

std::string ARALevelGenerator::MovesText(const std::vector<ARASolver::Move>& moves) {
    std::string text;
    for (const auto& move : moves) text += fmt::format("{}{}", text.empty() ? "" : " ", move.Arrow);
    return text;
}

Guid ARALevelGenerator::LevelId(int levelNumber) { return leveltools::GeneratedLevelId(GeneratedIdPrefix, levelNumber); }

bool ARALevelGenerator::IsGeneratedId(const Guid& id) { return leveltools::IsGeneratedLevelId(GeneratedIdPrefix, id); }

}  // namespace parlor::arrowsaway
