#include "LiquidSortLevelGenerator.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "FirstMoveTutorial.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"
#include "LevelSequencePicker.h"
#include "MovesText.h"
#include "LiquidSortDifficulty.h"
#include "SeededShuffle.h"
#include "Utilities/SeededRandom.h"

namespace parlor::liquidsort {

namespace {

using columnsort::RodData;
using columnsort::RodElement;
using columnsort::RodElementType;
using columnsort::RodItem;
using columnsort::RodItemColor;
using columnsort::RodItemData;
using columnsort::RodType;

constexpr int Capacity = 4;
constexpr const char* SequenceName = "LiquidSortLevelsSequence";
// Past its end the sequence repeats from this level on: the teaching levels do not come back, and
// the repeated stretch is a whole number of tens, so a level's number keeps its difficulty.
constexpr int LoopFrom = 11;
constexpr std::string_view GeneratedIdPrefix = "c1060000-0000-4000-8000-";

RodElement Unit(RodItemColor color) { return {RodElementType::Item, {RodItem::Donut, color}}; }

RodData EmptyBottle() { return RodData(RodType::Normal, RodItemData{}, std::vector<RodElement>(Capacity)); }

// The hand-made first level: the pour the hand shows (blue onto the blues completes them), then
// the one the player finds (the last red onto the reds).
std::vector<RodData> FirstMoveBottles() {
    const RodElement red = Unit(RodItemColor::Red);
    const RodElement blue = Unit(RodItemColor::Blue);
    return {RodData(RodType::Normal, {}, {red, red, red, blue}), RodData(RodType::Normal, {}, {blue, blue, blue, {}}),
            RodData(RodType::Normal, {}, {red, {}, {}, {}})};
}

// Which slots hold units, which are hidden, which bottles are veiled or frozen; the colours are
// the set-up's.
std::vector<RodData> BuildBottles(const LiquidSortLevelRecipe& recipe, int seed) {
    SeededRandom random(seed ^ 0x5EED);
    std::vector<RodData> full;
    for (int b = 0; b < recipe.Colors; ++b)
        full.emplace_back(RodType::Normal, RodItemData{}, std::vector<RodElement>(Capacity, Unit(RodItemColor::Random)));

    // Hidden units stand below a bottle's top, where a pour can bring them up.
    std::vector<std::pair<int, int>> slots;
    for (int b = 0; b < recipe.Colors; ++b)
        for (int s = 0; s < Capacity - 1; ++s) slots.emplace_back(b, s);
    leveltools::Shuffle(slots, random);
    for (int h = 0; h < std::min<int>(recipe.HiddenUnits, static_cast<int>(slots.size())); ++h) {
        const auto [b, s] = slots[static_cast<std::size_t>(h)];
        full[static_cast<std::size_t>(b)].Items[static_cast<std::size_t>(s)].ElementType = RodElementType::HiddenItem;
    }

    // Veils and frost go to different full bottles.
    std::vector<int> order(static_cast<std::size_t>(recipe.Colors));
    for (int b = 0; b < recipe.Colors; ++b) order[static_cast<std::size_t>(b)] = b;
    leveltools::Shuffle(order, random);
    const int veiled = std::min(recipe.VeiledBottles, recipe.Colors);
    for (int v = 0; v < veiled; ++v) {
        RodData& bottle = full[static_cast<std::size_t>(order[static_cast<std::size_t>(v)])];
        bottle.Type = RodType::Covered;
        bottle.SetCoverData({RodItem::Donut, RodItemColor::Random});
    }
    for (int f = veiled; f < std::min(veiled + recipe.FrozenBottles, recipe.Colors); ++f)
        full[static_cast<std::size_t>(order[static_cast<std::size_t>(f)])].Type = RodType::Frozen;

    leveltools::Shuffle(full, random);
    for (int e = 0; e < recipe.EmptyBottles; ++e) full.push_back(EmptyBottle());
    return full;
}

// The rows as a layout id ("5;4"): the game's default distribution, written into the file so the
// rows, and with them what a completed bottle thaws, are the level's own.
std::string LayoutIdFor(int bottles) {
    const std::vector<int> rows = LiquidSortLayoutConfig::ComputeDefaultDistribution(bottles, LiquidSortLayoutConfig::DefaultMostPerRow,
                                                                                    LiquidSortLayoutConfig::DefaultMostRows);
    std::string id;
    for (const int row : rows) id += (id.empty() ? "" : ";") + std::to_string(row);
    return id;
}

// A bottle full of one colour from the start could never be completed by a pour.
bool StartsWithAFullBottle(const LiquidSortBoard& board) {
    for (const auto& bottle : board.Bottles) {
        const auto& items = bottle->Items;
        if (items.empty() || items.front().IsEmpty()) continue;
        if (std::ranges::all_of(items, [&](const BottleItemModel& item) { return item.SameColor(items.front()); })) return true;
    }
    return false;
}

}  // namespace

std::optional<GeneratedLiquidSortLevel> LiquidSortLevelGenerator::Generate(const LiquidSortLevelRecipe& recipe, int seed,
                                                                           int levelNumber) const {
    auto level = std::make_shared<LiquidSortLevelData>(LevelId(levelNumber));
    level->SetLevelName(fmt::format("Liquid {}", levelNumber));
    level->SetSeed(seed);
    if (recipe.Steps == LiquidSortLevelRecipe::Tutorial::FirstMove) {
        level->Rods = FirstMoveBottles();
        level->SetTutorialSteps(leveltools::FirstMoveSteps(0, 1, "Tap a bottle to pick it up.",
                                                           "Tap a bottle with the same colour on top to pour into it.",
                                                           "Ticks show where the picked bottle can pour. Sort every colour into a bottle of its own."));
    } else {
        level->Rods = BuildBottles(recipe, seed);
        if (recipe.Steps == LiquidSortLevelRecipe::Tutorial::PossibleTargets)
            level->SetTutorialSteps(std::vector<TutorialStep>{
                leveltools::PossibleTargetsStep("Tap a bottle to pick it up: ticks show the bottles it can pour into.")});
    }
    level->LayoutId = LayoutIdFor(static_cast<int>(level->Rods.size()));

    std::string reason;
    const std::optional<LiquidSortBoard> board = LiquidSortBoard::FromLevel(*level, reason);
    if (!board || StartsWithAFullBottle(*board) || board->IsLevelSolved() || board->IsLevelFailed()) return std::nullopt;

    GeneratedLiquidSortLevel generated;
    generated.Proof = LiquidSortSolver::Solve(*board, _options.Solver);
    if (generated.Proof.Outcome != LiquidSortSolver::Status::Solved) return std::nullopt;
    generated.Level = std::move(level);
    generated.Difficulty = LiquidSortDifficulty::Of(*board).Score();
    generated.Label = recipe.Label;
    return generated;
}

std::vector<GeneratedLiquidSortLevel> LiquidSortLevelGenerator::GenerateSequence(int count) const {
    return leveltools::PickSequence<GeneratedLiquidSortLevel>(
        LiquidSortLevelRecipe::Sequence(), count, _options.BaseSeed, _options.Attempts,
        [&](const LiquidSortLevelRecipe& recipe) { return recipe.Steps == LiquidSortLevelRecipe::Tutorial::FirstMove ? 1 : _options.Candidates; },
        [&](const LiquidSortLevelRecipe& recipe, int seed, int number) { return Generate(recipe, seed, number); });
}

LevelSequenceData LiquidSortLevelGenerator::Sequence(const std::vector<GeneratedLiquidSortLevel>& levels, const LevelSequenceData* previous) {
    return leveltools::SequenceOf(levels, SequenceName, MiniGameType::LiquidSort, LoopFrom, GeneratedIdPrefix, previous);
}

std::string LiquidSortLevelGenerator::MovesText(const std::vector<LiquidSortSolver::Move>& moves) { return leveltools::MovesText(moves); }

Guid LiquidSortLevelGenerator::LevelId(int levelNumber) { return leveltools::GeneratedLevelId(GeneratedIdPrefix, levelNumber); }

bool LiquidSortLevelGenerator::IsGeneratedId(const Guid& id) { return leveltools::IsGeneratedLevelId(GeneratedIdPrefix, id); }

}  // namespace parlor::liquidsort
