/*
 * Builds column-sort levels from recipes and seeds. Generate lets SetUpBoard write the rods and
 * tutorial steps into a level record, has the validator check that record, then creates the
 * playing board from it and asks the solver for a proof. GenerateSequence runs Generate through
 * the shared picker. Unlike the rods, the colours are not chosen here: generated pieces are stored
 * as Random, so difficulty and proof are taken from the created board and not from the record.
 */
#include "ColumnSortLevelGenerator.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "ColumnSortDifficulty.h"
#include "FirstMoveTutorial.h"
#include "LevelSequencePicker.h"
#include "MovesText.h"
#include "SeededShuffle.h"
#include "Game/Core/Tutorial/TutorialStep.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelValidator.h"
#include "Utilities/SeededRandom.h"

namespace parlor::columnsort {

namespace {

// The size of every rod built here, full, empty or frozen. The hand-made rods below spell out four
// slots each and have to be changed along with it.
constexpr int RodSlots = 4;
constexpr const char* SequenceName = "ColumnSortLevelsSequence";
// Past its end the sequence repeats from this level on, so the teaching levels do not come back.
constexpr int LoopFrom = 11;
// Links LevelId, IsGeneratedId and Sequence, which recognise a generated level by this prefix.
// With another prefix, regenerated levels would no longer keep their ids.
constexpr std::string_view GeneratedIdPrefix = "c0150000-0000-4000-8000-";

RodElement Piece(RodElementType type, RodItemColor color) { return {type, {RodItem::Donut, color}}; }

// The slots are default elements, which stand for free places, as {} does in the hand-made rods.
RodData EmptyRod(RodType type) { return RodData(type, RodItemData{}, std::vector<RodElement>(RodSlots)); }

// The hand-made first level: one move the hand shows (blue onto the blues completes them), then
// one the player finds (the last red onto the reds).
std::vector<RodData> FirstMoveRods() {
    // A rod is listed from bottom to top, so the blue lies on three reds. Moving it from rod 0 to
    // rod 1 completes the blues and bares the reds, and the single red of rod 2 then completes rod
    // 0.
    const RodElement red = Piece(RodElementType::Item, RodItemColor::Red);
    const RodElement blue = Piece(RodElementType::Item, RodItemColor::Blue);
    return {RodData(RodType::Normal, {}, {red, red, red, blue}), RodData(RodType::Normal, {}, {blue, blue, blue, {}}),
            RodData(RodType::Normal, {}, {red, {}, {}, {}})};
}

std::vector<TutorialStep> FirstMoveSteps() {
    // 0 and 1 are the indices of the rods in FirstMoveRods that the shown move goes from and to,
    // so reordering those rods means changing these numbers.
    return leveltools::FirstMoveSteps(0, 1, "Tap a rod to pick up its top pieces.",
                                      "Tap a rod with the same colour on top to put them there.",
                                      "Ticks show where the lifted pieces fit. Sort every colour onto a rod of its own.");
}

// Which slots hold pieces, which are hidden, which rods are veiled or frozen; the colours are
// the set-up's.
std::vector<RodData> BuildRods(const ColumnSortLevelRecipe& recipe, int seed) {
    // Starts with one full rod per colour, then marks hidden pieces and veiled rods, and adds the
    // empty and frozen rods last.
    SeededRandom random(seed ^ 0x5EED);
    std::vector<RodData> full;
    for (int r = 0; r < recipe.Colors; ++r)
        full.emplace_back(RodType::Normal, RodItemData{},
                          std::vector<RodElement>(RodSlots, Piece(RodElementType::Item, RodItemColor::Random)));

    // Hidden pieces stand below a rod's top, where a move can bring them up.
    std::vector<std::pair<int, int>> slots;
    // Leaves out slot RodSlots - 1, the top one, so each rod offers 3 places for a hidden piece.
    for (int r = 0; r < recipe.Colors; ++r)
        for (int p = 0; p < RodSlots - 1; ++p) slots.emplace_back(r, p);
    leveltools::Shuffle(slots, random);
    // A recipe asking for more hidden pieces than there are places gets them all hidden and does
    // not throw: with 3 colours the limit is 9. Veiled rods are capped in the same way below, at
    // one per colour.
    for (int h = 0; h < std::min<int>(recipe.HiddenPieces, static_cast<int>(slots.size())); ++h) {
        const auto [r, p] = slots[static_cast<std::size_t>(h)];
        full[static_cast<std::size_t>(r)].Items[static_cast<std::size_t>(p)].ElementType = RodElementType::HiddenItem;
    }

    std::vector<int> rods(static_cast<std::size_t>(recipe.Colors));
    for (int r = 0; r < recipe.Colors; ++r) rods[static_cast<std::size_t>(r)] = r;
    // Shuffling the indices and taking the first ones picks different rods each time, so no rod is
    // veiled twice.
    leveltools::Shuffle(rods, random);
    for (int v = 0; v < std::min(recipe.VeiledRods, recipe.Colors); ++v) {
        RodData& rod = full[static_cast<std::size_t>(rods[static_cast<std::size_t>(v)])];
        rod.Type = RodType::Covered;
        // The cover's colour is left as Random too, like that of the pieces.
        rod.SetCoverData({RodItem::Donut, RodItemColor::Random});
    }

    // The shuffle has to come after the hidden and veiled marks, which address rods by index, and
    // before the empty rods, which therefore stay behind the full ones.
    leveltools::Shuffle(full, random);
    for (int e = 0; e < recipe.EmptyRods; ++e) full.push_back(EmptyRod(RodType::Normal));
    for (int f = 0; f < recipe.FrozenRods; ++f) {
        // The + 1 lets a frozen rod also go at the very end: 5 rods offer 6 places, 0 to 5. The
        // size is read anew each round, as every insertion adds a place.
        const auto at = static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(full.size() + 1)));
        full.insert(full.begin() + static_cast<std::ptrdiff_t>(at), EmptyRod(RodType::Frozen));
    }
    return full;
}

}  // namespace

// Returns nothing when the record is not valid, a rod is complete from the start or the solver
// finds no solution; the caller can then try another seed.
std::optional<GeneratedColumnSortLevel> ColumnSortLevelGenerator::Generate(const ColumnSortLevelRecipe& recipe, int seed,
                                                                           int levelNumber) const {
    auto level = std::make_shared<ColumnSortLevelData>(LevelId(levelNumber));
    level->SetLevelName(fmt::format("Column {}", levelNumber));
    level->SetSeed(seed);
    SetUpBoard(*level, recipe, seed);
    // The record is checked before the model is created from it, so the steps below work on valid
    // levels only.
    if (!ColumnSortLevelValidator::Validate(*level).empty()) return std::nullopt;

    // The level needs its seed and rods by now, since the board is created from the record.
    const ColumnSortLevelModel board = ColumnSortLevelModel::CreateForLevel(*level, true);
    // A rod sorted from the start gives the player nothing to do there.
    for (const RodDataModel& rod : board.Rods())
        if (!rod.IsEmpty() && rod.IsComplete()) return std::nullopt;

    GeneratedColumnSortLevel generated;
    generated.Proof = ColumnSortSolver::Solve(board, _options.Solver);
    // Running out of search budget counts as a refusal too, so the solver options influence which
    // seeds pass.
    if (generated.Proof.Outcome != ColumnSortSolver::Status::Solved) return std::nullopt;
    generated.Level = std::move(level);
    // Measured on the same starting board that the solver was given, so the proof and the
    // difficulty belong together.
    generated.Difficulty = ColumnSortDifficulty::Of(board).Score();
    generated.Label = recipe.Label;
    return generated;
}

// Fills only the rods and the tutorial steps; Generate sets the id, name and seed.
void ColumnSortLevelGenerator::SetUpBoard(ColumnSortLevelData& level, const ColumnSortLevelRecipe& recipe, int seed) {
    if (recipe.Steps == ColumnSortLevelRecipe::Tutorial::FirstMove) {
        level.Rods = FirstMoveRods();
        level.SetTutorialSteps(FirstMoveSteps());
        // The hand-made board ignores the seed and the recipe's counts, so changing those numbers
        // has no effect on it.
        return;
    }
    level.Rods = BuildRods(recipe, seed);
    // This tutorial only adds a hint to a board generated in the ordinary way.
    if (recipe.Steps == ColumnSortLevelRecipe::Tutorial::PossibleRods)
        level.SetTutorialSteps(std::vector<TutorialStep>{
            leveltools::PossibleTargetsStep("Tap a rod to lift its top pieces: ticks show the rods where they fit.")});
}

// Every recipe gathers the same number of candidates. The lambdas use this generator's options by
// reference, and they are needed only during the call.
std::vector<GeneratedColumnSortLevel> ColumnSortLevelGenerator::GenerateSequence(int count) const {
    return leveltools::PickSequence<GeneratedColumnSortLevel>(
        ColumnSortLevelRecipe::Sequence(), count, _options.BaseSeed, _options.Attempts,
        [&](const ColumnSortLevelRecipe&) { return _options.Candidates; },
        [&](const ColumnSortLevelRecipe& recipe, int seed, int number) { return Generate(recipe, seed, number); });
}

// The prefix lets entries of an earlier sequence that were generated be told from the others.
LevelSequenceData ColumnSortLevelGenerator::Sequence(const std::vector<GeneratedColumnSortLevel>& levels,
                                                      const LevelSequenceData* previous) {
    return leveltools::SequenceOf(levels, SequenceName, MiniGameType::ColumnSort, LoopFrom, GeneratedIdPrefix, previous);
}

std::string ColumnSortLevelGenerator::MovesText(const std::vector<ColumnSortSolver::Move>& moves) { return leveltools::MovesText(moves); }

Guid ColumnSortLevelGenerator::LevelId(int levelNumber) { return leveltools::GeneratedLevelId(GeneratedIdPrefix, levelNumber); }

// Goes by the prefix, so it needs no list of the levels made so far.
bool ColumnSortLevelGenerator::IsGeneratedId(const Guid& id) { return leveltools::IsGeneratedLevelId(GeneratedIdPrefix, id); }

}  // namespace parlor::columnsort
