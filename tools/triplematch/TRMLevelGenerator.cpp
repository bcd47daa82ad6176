/*
 * Turns a recipe and a seed into a level and keeps it only when the pile solver finds a winning
 * line. Generate first has the difficulty calculator fill in the parameters, then picks kinds,
 * shares out triples, places the items, sorts them by layer and solves the finished pile. Each
 * random choice comes from one SeededRandom, so the order and number of draws are part of the
 * result: an added or moved draw changes what the same seed gives from there on. The sequence and
 * id functions at the end hand their work to leveltools with the constants below.
 */
#include "TRMLevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "Game/Core/Tutorial/TutorialStep.h"
#include "Game/Minigames/TripleMatch/Authoring/TRMDifficultyCalculator.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "LevelSequencePicker.h"
#include "SeededShuffle.h"
#include "Utilities/SeededRandom.h"

namespace parlor::triplematch {

namespace {

constexpr const char* SequenceName = "TripleMatchLevelsSequence";
constexpr int LoopFrom = 11;
// LevelId, IsGeneratedId and Sequence all pass this one prefix, so ids are made and recognised by
// the same rule.
constexpr std::string_view GeneratedIdPrefix = "c1070000-0000-4000-8000-";
// Height between layers; the item's radius is added on top, so a 0.15 item in layer 2 starts at
// 0.2 + 0.15 = 0.35.
constexpr float LayerStep = 0.1f;
// The share of the spawn rectangle items are placed in, so none starts inside a wall.
constexpr float UsedShare = 0.8f;
// How far from its triple's centre an item of a tight triple lies.
constexpr float TripleJitter = 0.3f;
// Bounds the search for a clear spot: each try takes four numbers, so one item uses at most 160
// for its position.
constexpr int ClearSpotDraws = 40;

// Millimetres are plenty, and keep the files readable.
float Rounded(float value) { return std::round(value * 1000.0f) / 1000.0f; }

// Takes exactly one number from the generator; a draw of 0.75 between -1.6 and 1.6 gives 0.8.
float Uniform(SeededRandom& random, float low, float high) { return low + static_cast<float>(random.NextDouble()) * (high - low); }

// Kinds drawn one by one from the category's kinds; a kind sharing a colour (shape) with one
// already drawn weighs 1 + ColorSimilarity (ShapeSimilarity) more.
std::vector<GameItemEditorData> PickKinds(const std::vector<GameItemEditorData>& pool, const TRMLevelData& level, SeededRandom& random) {
    std::vector<GameItemEditorData> left = pool;
    std::vector<GameItemEditorData> picked;
    // Each pick shrinks `left`, so the pool must hold at least DistinctTypes kinds; Generate
    // checks that before calling.
    while (static_cast<int>(picked.size()) < level.DistinctTypes) {
        std::vector<int> weights;
        for (const GameItemEditorData& kind : left) {
            // The weights are rebuilt for every pick because they depend on what is already
            // picked. With ColorSimilarity 4 and ShapeSimilarity 2, a kind sharing a colour weighs
            // 5, one sharing both 7 and one sharing neither 1.
            int weight = 1;
            if (std::ranges::any_of(picked, [&](const auto& p) { return p.ColorMap == kind.ColorMap; })) weight += level.ColorSimilarity;
            if (std::ranges::any_of(picked, [&](const auto& p) { return p.Shape == kind.Shape; })) weight += level.ShapeSimilarity;
            weights.push_back(weight);
        }
        int draw = random.Next(std::accumulate(weights.begin(), weights.end(), 0));
        // Walks the weights until the draw falls inside one: with weights 1, 5, 1 a draw of 3
        // leaves 2 after the first, which is below 5, so the second kind is taken.
        std::size_t at = 0;
        while (draw >= weights[at]) draw -= weights[at++];
        picked.push_back(left[at]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return picked;
}

// Triples per kind: one each, the rest handed out at random.
std::vector<int> TriplesPerKind(int triples, int kinds, SeededRandom& random) {
    std::vector<int> counts(static_cast<std::size_t>(kinds), 1);
    // Starts at `kinds` because that many triples are already given out. The counts add up to
    // `triples` only when there are at least as many triples as kinds, which Generate makes sure
    // of.
    for (int t = kinds; t < triples; ++t) ++counts[static_cast<std::size_t>(random.Next(kinds))];
    return counts;
}

// A layer from 0 (the floor) to layers − 1; a buried item is kept to the lower half.
int DrawLayer(int layers, bool buried, SeededRandom& random) {
    if (!buried || layers < 2) return random.Next(layers);
    // Rounds up, so the middle layer of an odd count belongs to the lower half: 5 layers give 0 to
    // 2, 4 layers give 0 or 1.
    return random.Next((layers + 1) / 2);
}

// The bubble id the game places below the goals bar rather than at the timer.
constexpr int TRMGeneratorObjectivesBubbleId = 2;

// An empty list stands for no tutorial, and Generate then leaves the level's steps unset. The kind
// passed in must be the first objective's, the same one Generate tests for being free.
std::vector<TutorialStep> TutorialFor(TRMLevelRecipe::Tutorial tutorial, TRMGameItemType firstObjective) {
    std::vector<TutorialStep> steps;
    if (tutorial == TRMLevelRecipe::Tutorial::Collect) {
        TutorialStep collect;
        collect.isFadeIn = true;
        collect.isBlocking = true;
        collect.bubbleText = "Tap the glowing items: three alike in the tray clear away.";
        collect.bubbleTarget = BubbleTarget::Top;
        // Level 1's bubbles sit just under the goals bar, so the goals stay in view.
        collect.bubbleId = TRMGeneratorObjectivesBubbleId;
        collect.handTarget = {static_cast<int>(firstObjective), 1, 1};
        steps.push_back(collect);
        TutorialStep goals;
        goals.isFadeIn = true;
        goals.bubbleText = "The goals show what is left to collect. Keep the tray from filling up!";
        goals.bubbleTarget = BubbleTarget::Top;
        goals.bubbleId = TRMGeneratorObjectivesBubbleId;
        goals.handTarget = {0, 1, 2};
        steps.push_back(goals);
    } else if (tutorial == TRMLevelRecipe::Tutorial::Timer) {
        TutorialStep timer;
        timer.isFadeIn = true;
        timer.bubbleText = "Collect the goals before the time runs out.";
        timer.bubbleTarget = BubbleTarget::Top;
        timer.handTarget = {0, 2, 1};
        steps.push_back(timer);
    }
    return steps;
}

}  // namespace

TRMLevelGenerator::TRMLevelGenerator(Options options)
    : TRMLevelGenerator(std::move(options),
                        TRMGameItemsEditorConfig::Load(std::filesystem::path(PARLOR_TRM_ASSETS_DIR) / TRMGameItemsEditorConfig::AssetPath)) {}

std::optional<GeneratedTRMLevel> TRMLevelGenerator::Generate(const TRMLevelRecipe& recipe, int seed, int levelNumber) const {
    SeededRandom random(seed ^ 0x7A1E3);
    auto level = std::make_shared<TRMLevelData>(LevelId(levelNumber));
    level->SetLevelName(fmt::format("Triple {}", levelNumber));
    level->SetSeed(seed);
    level->TimeLimit = recipe.TimeLimit;
    level->Categories = recipe.Categories;
    // Has to run before the reads below: nothing else here sets DistinctTypes, TotalItemCount,
    // TargetCount or LayerDepth.
    TRMDifficultyCalculator::Apply(*level, recipe.ItemsMin, recipe.ItemsMax, recipe.Targets, recipe.Difficulty, recipe.Types);

    const std::vector<GameItemEditorData> pool = _items.KindsIn(recipe.Categories);
    const int triples = level->TotalItemCount / 3;
    // Guards both helpers: PickKinds needs enough kinds to draw from, and TriplesPerKind needs a
    // triple for each kind.
    if (static_cast<int>(pool.size()) < level->DistinctTypes || triples < level->DistinctTypes)
        throw std::invalid_argument(fmt::format("{} kinds of {} items from {} in the database's {} kinds of {}", level->DistinctTypes,
                                                level->TotalItemCount, TRMItemCategoryText(recipe.Categories), pool.size(),
                                                TRMItemCategoryText(recipe.Categories)));
    const std::vector<GameItemEditorData> kinds = PickKinds(pool, *level, random);
    const std::vector<int> perKind = TriplesPerKind(triples, level->DistinctTypes, random);

    // The objectives: the first kinds, every item of each (whole triples, so the tray ends clear).
    for (int k = 0; k < level->TargetCount; ++k)
        level->ObjectiveDtos.push_back({kinds[static_cast<std::size_t>(k)].ItemType, 3 * perKind[static_cast<std::size_t>(k)]});

    TRMConfig field;
    const auto [depth, width] = field.GenerateSpawnRect();
    // Half extents around the centre: a width of 4 gives 4 * 0.8 / 2 = 1.6 to each side.
    const float halfX = width * UsedShare / 2, halfZ = depth * UsedShare / 2;
    // The settings count in tenths, so a TripletSpread of 3 becomes 0.3.
    const float spread = static_cast<float>(level->TripletSpread) / 10.0f;
    const float burial = static_cast<float>(level->TargetBurial) / 10.0f;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const bool objective = static_cast<int>(k) < level->TargetCount;
        const float radius = kinds[k].ItemRadius;
        for (int t = 0; t < perKind[k]; ++t) {
            const float cx = Uniform(random, -halfX, halfX), cz = Uniform(random, -halfZ, halfZ);
            for (int i = 0; i < 3; ++i) {
                // Decided per item, not per triple: a burial setting of 4 sends about four in ten
                // objective items to the lower half. Other kinds skip this draw altogether, so
                // swapping the two operands would change every later number.
                const bool buried = objective && random.NextDouble() < static_cast<double>(burial);
                const int layer = DrawLayer(level->LayerDepth, buried, random);
                ItemDto item;
                item.ItemType = kinds[k].ItemType;
                item.Layer = layer;
                // Items of one layer do not start inside each other: a few draws for a clear spot.
                for (int draw = 0; draw < ClearSpotDraws; ++draw) {
                    const float nearX = std::clamp(cx + Uniform(random, -TripleJitter, TripleJitter), -halfX, halfX);
                    const float nearZ = std::clamp(cz + Uniform(random, -TripleJitter, TripleJitter), -halfZ, halfZ);
                    // Drawn even when the spread is 0, so each try uses the same count of numbers.
                    const float farX = Uniform(random, -halfX, halfX), farZ = Uniform(random, -halfZ, halfZ);
                    // Moves from the spot near the triple's centre towards the far one by the
                    // spread: near 0.2, far 1.2 and spread 0.3 give 0.5. Both ends lie in the used
                    // rectangle, so any spread from 0 to 1 stays inside it.
                    item.Position = {Rounded(nearX + (farX - nearX) * spread), Rounded(static_cast<float>(layer) * LayerStep + radius),
                                     Rounded(nearZ + (farZ - nearZ) * spread)};
                    // Compares only with items already placed in the same layer, and asks for a
                    // fifth more than touching distance: radii 0.1 and 0.15 need 0.3 between
                    // centres. If no try is clear, the last position stands.
                    const bool clear = std::ranges::none_of(level->ItemDtos, [&](const ItemDto& other) {
                        if (other.Layer != layer) return false;
                        const float dx = other.Position.X - item.Position.X, dz = other.Position.Z - item.Position.Z;
                        return std::sqrt(dx * dx + dz * dz) < 1.2f * (radius + _items.GetItemRadius(other.ItemType));
                    });
                    if (clear) break;
                }
                level->ItemDtos.push_back(item);
            }
        }
    }
    // Spawned floor first, each layer in random order.
    leveltools::Shuffle(level->ItemDtos, random);
    // The sort must be stable to keep the shuffled order within a layer. It also settles the item
    // indices: the proof's moves refer to them, so ItemDtos must not be reordered after this.
    std::ranges::stable_sort(level->ItemDtos, [](const ItemDto& a, const ItemDto& b) { return a.Layer < b.Layer; });
    // front() needs at least one objective, so the recipe must lead to a TargetCount of 1 or more.
    if (auto steps = TutorialFor(recipe.Steps, level->ObjectiveDtos.front().ItemType); !steps.empty())
        level->SetTutorialSteps(std::move(steps));

    TRMPileBoard board(*level, _items);
    if (recipe.Steps == TRMLevelRecipe::Tutorial::Collect) {
        // The first step lets only the highlighted kind be taken: every one of them must be free.
        for (int item = 0; item < board.ItemCount(); ++item)
            if (board.KindOf(item) == level->ObjectiveDtos.front().ItemType && !board.IsFree(item)) return std::nullopt;
    }
    GeneratedTRMLevel generated;
    generated.Proof = TRMPileSolver::Solve(board, _options.Solver);
    // A search that stopped at a limit is dropped like an unsolvable pile, since neither is a
    // proof.
    if (generated.Proof.Outcome != TRMPileSolver::Status::Solved || generated.Proof.Moves.size() < 2) return std::nullopt;
    generated.Level = std::move(level);
    // Tenths, rounded to the nearest: 0.36 becomes 3.6 and is stored as 4.
    generated.Difficulty = static_cast<int>(std::lround(recipe.Difficulty * 10));
    generated.Label = recipe.Label;
    return generated;
}

std::vector<GeneratedTRMLevel> TRMLevelGenerator::GenerateSequence(int count) const {
    return leveltools::PickSequence<GeneratedTRMLevel>(
        TRMLevelRecipe::Sequence(), count, _options.BaseSeed, _options.Attempts, [](const TRMLevelRecipe&) { return 1; },
        [&](const TRMLevelRecipe& recipe, int seed, int number) { return Generate(recipe, seed, number); });
}

LevelSequenceData TRMLevelGenerator::Sequence(const std::vector<GeneratedTRMLevel>& levels, const LevelSequenceData* previous) {
    return leveltools::SequenceOf(levels, SequenceName, MiniGameType::TripleMatch, LoopFrom, GeneratedIdPrefix, previous);
}

// Items 4, 0 and 7 give "4 0 7"; no moves give an empty text.
std::string TRMLevelGenerator::MovesText(const std::vector<TRMPileSolver::Move>& moves) {
    std::string text;
    for (const auto& move : moves) text += fmt::format("{}{}", text.empty() ? "" : " ", move.Item);
    return text;
}

Guid TRMLevelGenerator::LevelId(int levelNumber) { return leveltools::GeneratedLevelId(GeneratedIdPrefix, levelNumber); }

bool TRMLevelGenerator::IsGeneratedId(const Guid& id) { return leveltools::IsGeneratedLevelId(GeneratedIdPrefix, id); }

}  // namespace parlor::triplematch
