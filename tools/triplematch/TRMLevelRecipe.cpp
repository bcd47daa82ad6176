#include "TRMLevelRecipe.h"

#include <array>

namespace parlor::triplematch {

namespace {

using Step = TRMLevelRecipe::Tutorial;
constexpr LevelDifficulty N = LevelDifficulty::Normal;
constexpr LevelDifficulty H = LevelDifficulty::Hard;
constexpr LevelDifficulty S = LevelDifficulty::SuperHard;
constexpr TRMItemCategory F = TRMItemCategory::Food;
constexpr TRMItemCategory V = TRMItemCategory::VegetablesAndFruits;
constexpr TRMItemCategory T = TRMItemCategory::Toys;

// The first two levels teach (a small untimed pile, then the clock on one layer); levels 3 and 4
// keep a small pile of one layer; from level 3
// the difficulty climbs evenly from 0.36 to 10 while kinds and objectives grow. Past six kinds a
// level draws from two categories. Every fifth level from the tenth is labelled hard (super hard
// on every tenth from the twentieth).
constexpr std::array Recipes{
    // difficulty, items min, max, kinds, objectives, categories, seconds, label, tutorial
    TRMLevelRecipe{0.0f, 9, 9, 2, 2, F, 0, N, Step::Collect},
    TRMLevelRecipe{0.0f, 12, 12, 3, 1, V, 90, N, Step::Timer},
    TRMLevelRecipe{0.36f, 15, 60, 3, 1, F, 120, N},
    TRMLevelRecipe{0.71f, 15, 60, 3, 1, V, 120, N},
    TRMLevelRecipe{1.07f, 30, 60, 3, 1, T, 120, N},
    TRMLevelRecipe{1.43f, 30, 60, 3, 1, F, 120, N},
    TRMLevelRecipe{1.79f, 30, 60, 4, 1, V, 120, N},
    TRMLevelRecipe{2.14f, 30, 60, 4, 1, T, 120, N},
    TRMLevelRecipe{2.5f, 30, 60, 4, 1, F, 120, N},
    TRMLevelRecipe{2.86f, 30, 60, 4, 2, V, 120, H},
    TRMLevelRecipe{3.21f, 30, 60, 5, 2, T, 120, N},
    TRMLevelRecipe{3.57f, 30, 60, 5, 2, F, 150, N},
    TRMLevelRecipe{3.93f, 30, 60, 5, 2, V, 150, N},
    TRMLevelRecipe{4.29f, 30, 60, 5, 2, T, 150, N},
    TRMLevelRecipe{4.64f, 30, 60, 6, 2, F, 150, H},
    TRMLevelRecipe{5.0f, 30, 60, 6, 2, V, 150, N},
    TRMLevelRecipe{5.36f, 30, 60, 6, 3, T, 150, N},
    TRMLevelRecipe{5.71f, 30, 60, 6, 3, F, 150, N},
    TRMLevelRecipe{6.07f, 30, 60, 7, 3, V | T, 150, N},
    TRMLevelRecipe{6.43f, 30, 60, 7, 3, T | F, 150, S},
    TRMLevelRecipe{6.79f, 30, 60, 7, 3, F | V, 150, N},
    TRMLevelRecipe{7.14f, 30, 60, 7, 3, V | T, 180, N},
    TRMLevelRecipe{7.5f, 30, 60, 8, 3, T | F, 180, N},
    TRMLevelRecipe{7.86f, 30, 60, 8, 4, F | V, 180, N},
    TRMLevelRecipe{8.21f, 30, 60, 8, 4, V | T, 180, H},
    TRMLevelRecipe{8.57f, 30, 60, 8, 4, T | F, 180, N},
    TRMLevelRecipe{8.93f, 30, 60, 9, 4, F | V, 180, N},
    TRMLevelRecipe{9.29f, 30, 60, 9, 4, V | T, 180, N},
    TRMLevelRecipe{9.64f, 30, 60, 9, 4, T | F, 180, N},
    TRMLevelRecipe{10.0f, 30, 60, 9, 4, F | V, 180, S},};

}  // namespace

std::span<const TRMLevelRecipe> TRMLevelRecipe::Sequence() { return Recipes; }

}  // namespace parlor::triplematch
