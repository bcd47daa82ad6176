#include "TileSortLevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "LevelSequencePicker.h"
#include "SeededShuffle.h"
#include "TileSortDifficulty.h"
#include "Game/Core/Tutorial/TutorialStep.h"
#include "Game/Minigames/TileSort/TileGrid.h"
#include "Utilities/SeededRandom.h"

namespace parlor::tilesort {

namespace {

constexpr const char* SequenceName = "TileSortLevelsSequence";
// Past its end the sequence repeats from this level on, so the first, easy levels do not come back.
constexpr int LoopFrom = 11;
constexpr std::string_view GeneratedIdPrefix = "c1030000-0000-4000-8000-";
// Piles stand on this row, under the layers.
constexpr int PileRow = TileGrid::MaxGridHeight - 2;
// The tutorial's hand shows at most this many taps before the first triple clears.
constexpr std::size_t MaxGuidedTaps = 6;

// A tile's footprint cells overlap another's.
bool Overlaps(Vector2Int a, Vector2Int b) { return std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2; }

// How many of the main tiles each layer takes: fewer the higher it lies, at least one each.
std::vector<int> LayerCounts(int tiles, int layers) {
    int weights = 0;
    for (int l = 0; l < layers; ++l) weights += layers - l;
    std::vector<int> counts(static_cast<std::size_t>(layers));
    int given = 0;
    for (int l = 0; l < layers; ++l) {
        counts[static_cast<std::size_t>(l)] = std::max(1, tiles * (layers - l) / weights);
        given += counts[static_cast<std::size_t>(l)];
    }
    for (int l = 0; given != tiles; l = (l + 1) % layers) {
        int& count = counts[static_cast<std::size_t>(l)];
        if (given < tiles) {
            ++count;
            ++given;
        } else if (count > 1) {
            --count;
            --given;
        }
    }
    return counts;
}

std::vector<TileData> BuildTiles(const TileSortLevelRecipe& recipe, SeededRandom& random) {
    const int total = recipe.Triples * TileGrid::MatchCount;
    const int pileTiles = recipe.Piles * recipe.PileHeight;
    const int mainTiles = total - pileTiles;
    if (recipe.Triples < 1 || recipe.Layers < 1 || recipe.Piles < 0 || recipe.Piles > 4 || recipe.PileHeight < 0 ||
        (recipe.Piles > 0 && recipe.PileHeight < 2) || mainTiles < recipe.Layers)
        throw std::invalid_argument(fmt::format("{} triples cannot be {} layers and {} piles of {}", recipe.Triples, recipe.Layers,
                                                recipe.Piles, recipe.PileHeight));
    // The layers keep clear of the pile row (and the row between) when there are piles.
    const int lowestRow = recipe.Piles > 0 ? PileRow - 4 : TileGrid::MaxGridHeight - 4;
    const double centreX = (TileGrid::MaxGridWidth - 2) / 2.0;
    const double centreY = lowestRow / 2.0;

    std::vector<TileData> tiles;
    std::vector<Vector2Int> below;
    const std::vector<int> counts = LayerCounts(mainTiles, recipe.Layers);
    for (int layer = 0; layer < recipe.Layers; ++layer) {
        // Whole-tile steps, the odd layers half a tile off, so each tile above covers up to four.
        const int offset = layer % 2;
        std::vector<std::pair<double, Vector2Int>> slots;
        for (int y = offset; y <= lowestRow - offset; y += 2) {
            for (int x = offset; x <= TileGrid::MaxGridWidth - 2 - offset; x += 2) {
                const Vector2Int at{x, y};
                if (layer > 0 && std::ranges::none_of(below, [&](Vector2Int b) { return Overlaps(at, b); })) continue;
                // Nearest the centre first, with some jitter: a compact board of its own shape.
                const double distance = std::abs(x - centreX) + std::abs(y - centreY) + 3.0 * random.NextDouble();
                slots.emplace_back(distance, at);
            }
        }
        std::ranges::stable_sort(slots, [](const auto& a, const auto& b) { return a.first < b.first; });
        const auto wanted = static_cast<std::size_t>(counts[static_cast<std::size_t>(layer)]);
        if (slots.size() < wanted)
            throw std::invalid_argument(fmt::format("layer {} has room for {} tiles, not {}", layer, slots.size(), wanted));
        below.clear();
        for (std::size_t i = 0; i < wanted; ++i) {
            below.push_back(slots[i].second);
            tiles.push_back({TileType::Stone, TileShape::Random, layer, slots[i].second, false});
        }
    }
    for (int p = 0; p < recipe.Piles; ++p) {
        // Spread over the bottom row.
        const int x = recipe.Piles == 1 ? 6 : p * (TileGrid::MaxGridWidth - 2) / (recipe.Piles - 1);
        const Vector2Int at{x - x % 2, PileRow};
        for (int layer = 0; layer < recipe.PileHeight; ++layer) tiles.push_back({TileType::Stone, TileShape::Random, layer, at, true});
    }
    // The file lists them in no particular order; the grid sorts.
    leveltools::Shuffle(tiles, random);
    return tiles;
}

std::vector<TileShape> DrawShapes(int count, SeededRandom& random) {
    std::vector<TileShape> icons;
    for (int i = 0; i < TileIconCount; ++i) icons.push_back(static_cast<TileShape>(i));
    leveltools::Shuffle(icons, random);
    icons.resize(static_cast<std::size_t>(std::clamp(count, 1, TileIconCount)));
    return icons;
}

// The hand on each tap of the winning order until the first triple clears, then the goal.
std::optional<std::vector<TutorialStep>> FirstTripleSteps(const TileGrid& start, const std::vector<TileSortSolver::Move>& moves) {
    TileGrid board = start;
    std::vector<TutorialStep> steps;
    for (const TileSortSolver::Move& move : moves) {
        if (steps.size() == MaxGuidedTaps) return std::nullopt;
        const Tile* tile = board.FindTile(move.Tile);
        TutorialStep tap;
        tap.isFadeIn = steps.empty();
        tap.enableHand = true;
        tap.isBlocking = true;
        tap.handTarget = {tile->Position.x, tile->Position.y, tile->Layer};
        tap.bubbleText = steps.empty() ? "Tap a tile to move it to the tray." : steps.size() == 1 ? "Find another one alike." : "";
        const int trayBefore = board.GetTrayTilesCount();
        TileSortSolver::Tap(board, move.Tile);
        const bool cleared = board.GetTrayTilesCount() < trayBefore;
        if (cleared) tap.bubbleText = "Three alike in the tray clear away.";
        steps.push_back(tap);
        if (cleared) break;
    }
    TutorialStep goal;
    goal.isFadeIn = true;
    goal.bubbleText = "Clear every tile to win. Do not let the tray fill up.";
    steps.push_back(goal);
    return steps;
}

}  // namespace

std::optional<GeneratedTileSortLevel> TileSortLevelGenerator::Generate(const TileSortLevelRecipe& recipe, int seed, int levelNumber) const {
    SeededRandom random(seed ^ 0x711E5);
    auto level = std::make_shared<TileSortLevelData>(LevelId(levelNumber));
    level->SetLevelName(fmt::format("Tile {}", levelNumber));
    level->SetSeed(seed);
    level->RandomShapes = DrawShapes(recipe.Shapes, random);
    level->Tiles = BuildTiles(recipe, random);

    // The board as the game builds it from the file: the seeded fill decides the icons.
    const TileGrid board = TileGrid::CreateForLevel(level);
    if (!board.CanPlay()) return std::nullopt;
    GeneratedTileSortLevel generated;
    generated.Proof = TileSortSolver::Solve(board, _options.Solver);
    if (generated.Proof.Outcome != TileSortSolver::Status::Solved) return std::nullopt;
    if (recipe.Steps == TileSortLevelRecipe::Tutorial::FirstTriple) {
        auto steps = FirstTripleSteps(board, generated.Proof.Moves);
        if (!steps) return std::nullopt;
        level->SetTutorialSteps(std::move(*steps));
    }
    generated.Level = std::move(level);
    generated.Difficulty = TileSortDifficulty::Of(board).Score();
    generated.Label = recipe.Label;
    return generated;
}

std::vector<GeneratedTileSortLevel> TileSortLevelGenerator::GenerateSequence(int count) const {
    return leveltools::PickSequence<GeneratedTileSortLevel>(
        TileSortLevelRecipe::Sequence(), count, _options.BaseSeed, _options.Attempts,
        [&](const TileSortLevelRecipe&) { return _options.Candidates; },
        [&](const TileSortLevelRecipe& recipe, int seed, int number) { return Generate(recipe, seed, number); });
}

LevelSequenceData TileSortLevelGenerator::Sequence(const std::vector<GeneratedTileSortLevel>& levels, const LevelSequenceData* previous) {
    return leveltools::SequenceOf(levels, SequenceName, MiniGameType::TileSort, LoopFrom, GeneratedIdPrefix, previous);
}

std::string TileSortLevelGenerator::MovesText(const std::vector<TileSortSolver::Move>& moves) {
    std::string text;
    for (const auto& move : moves) text += fmt::format("{}{}", text.empty() ? "" : " ", move.Tile);
    return text;
}

Guid TileSortLevelGenerator::LevelId(int levelNumber) { return leveltools::GeneratedLevelId(GeneratedIdPrefix, levelNumber); }

bool TileSortLevelGenerator::IsGeneratedId(const Guid& id) { return leveltools::IsGeneratedLevelId(GeneratedIdPrefix, id); }

}  // namespace parlor::tilesort
