/*
 * Turns a recipe, seed and level number into a level of the extended game, or into nothing when a
 * check fails. Generate borrows column sort's board set-up and validator, then builds the board by
 * this game's own set-up and has the solver prove it. GenerateSequence hands Generate to the
 * shared picker, which supplies the seeds and chooses among the results.
 */
#include "ColumnSortExtLevelGenerator.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "ColumnSortDifficulty.h"
#include "ColumnSortLevelGenerator.h"
#include "LevelSequencePicker.h"
#include "MovesText.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelValidator.h"

namespace parlor::columnsortext {

namespace {

using columnsort::ColumnSortLevelRecipe;

constexpr const char* SequenceName = "ColumnSortExtLevelsSequence";
// Past its end the sequence repeats from this level on, so the teaching levels do not come back.
constexpr int LoopFrom = 11;
// LevelId, IsGeneratedId and Sequence must agree on this prefix: with another one, the generated
// entries of an older sequence file would pass for hand-made levels and stay listed beside the new
// ones.
constexpr std::string_view GeneratedIdPrefix = "c5e70000-0000-4000-8000-";

}  // namespace

std::optional<GeneratedColumnSortExtLevel> ColumnSortExtLevelGenerator::Generate(const ColumnSortLevelRecipe& recipe, int seed,
                                                                                 int levelNumber) const {
    // The id depends on the level number alone, so candidates from different seeds share it and
    // whichever is picked keeps the level's GUID.
    auto level = std::make_shared<columnsort::ColumnSortLevelData>(LevelId(levelNumber));
    level->SetMinigame(MiniGameType::ColumnSortExt);
    level->SetLevelName(fmt::format("Column Plus {}", levelNumber));
    level->SetSeed(seed);
    columnsort::ColumnSortLevelGenerator::SetUpBoard(*level, recipe, seed);
    if (!columnsort::ColumnSortLevelValidator::Validate(*level).empty()) return std::nullopt;

    std::string reason;
    const std::optional<ColumnSortExtBoard> board = ColumnSortExtBoard::FromLevel(*level, reason);
    // A rod sorted from the start gives the player nothing to do there.
    if (!board || board->IsLevelSolved() || board->IsLevelFailed() ||
        std::ranges::any_of(board->Rods, [](const RodModel& rod) { return rod.IsCompleted; }))
        return std::nullopt;

    GeneratedColumnSortExtLevel generated;
    generated.Proof = ColumnSortExtSolver::Solve(*board, _options.Solver);
    // A search that ends without an answer drops the board just as a proof that it can't be won
    // does, so a smaller StateBudget can lose solvable boards.
    if (generated.Proof.Outcome != ColumnSortExtSolver::Status::Solved) return std::nullopt;
    // The score comes from column sort's model of the level, not from this game's board. It reads
    // *level, so it has to come before the move below empties the pointer.
    generated.Difficulty = columnsort::ColumnSortDifficulty::Of(columnsort::ColumnSortLevelModel::CreateForLevel(*level, true)).Score();
    generated.Level = std::move(level);
    generated.Label = recipe.Label;
    return generated;
}

std::vector<GeneratedColumnSortExtLevel> ColumnSortExtLevelGenerator::GenerateSequence(int count) const {
    // The first-move recipe has a hand-made board, so one candidate is enough; other recipes
    // gather up to Candidates.
    return leveltools::PickSequence<GeneratedColumnSortExtLevel>(
        ColumnSortExtLevelRecipe::Sequence(), count, _options.BaseSeed, _options.Attempts,
        [&](const ColumnSortLevelRecipe& recipe) { return recipe.Steps == ColumnSortLevelRecipe::Tutorial::FirstMove ? 1 : _options.Candidates; },
        [&](const ColumnSortLevelRecipe& recipe, int seed, int number) { return Generate(recipe, seed, number); });
}

LevelSequenceData ColumnSortExtLevelGenerator::Sequence(const std::vector<GeneratedColumnSortExtLevel>& levels,
                                                        const LevelSequenceData* previous) {
    return leveltools::SequenceOf(levels, SequenceName, MiniGameType::ColumnSortExt, LoopFrom, GeneratedIdPrefix, previous);
}

std::string ColumnSortExtLevelGenerator::MovesText(const std::vector<ColumnSortExtSolver::Move>& moves) {
    return leveltools::MovesText(moves);
}

Guid ColumnSortExtLevelGenerator::LevelId(int levelNumber) { return leveltools::GeneratedLevelId(GeneratedIdPrefix, levelNumber); }

bool ColumnSortExtLevelGenerator::IsGeneratedId(const Guid& id) { return leveltools::IsGeneratedLevelId(GeneratedIdPrefix, id); }

}  // namespace parlor::columnsortext
