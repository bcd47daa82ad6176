#include "CtcLevelRecipe.h"

#include <array>

namespace parlor::capturecat {

namespace {

using D = LevelDifficulty;
using T = CtcLevelRecipe::Tutorial;

// Axis locks first come on level 6, cat boxes on level 10 and groups on level 14, each on a level
// where it is the only new thing; from level 17 they mix. Every fifth level is harder.
constexpr std::array Recipes{
    CtcLevelRecipe{5, 5, 2, 2, 1, 2, 0, 0, 0, D::Normal, T::Onboarding},
    CtcLevelRecipe{5, 5, 2, 2, 1, 2},
    CtcLevelRecipe{5, 6, 3, 2, 2, 2},
    CtcLevelRecipe{5, 6, 3, 3, 2, 2},
    CtcLevelRecipe{6, 6, 4, 3, 2, 3, 0, 0, 0, D::Hard},
    CtcLevelRecipe{6, 6, 3, 3, 2, 2, 1},
    CtcLevelRecipe{6, 6, 4, 3, 2, 3, 2},
    CtcLevelRecipe{6, 7, 4, 3, 3, 3, 2},
    CtcLevelRecipe{6, 7, 5, 3, 3, 3, 2},
    CtcLevelRecipe{6, 7, 4, 3, 3, 3, 0, 1, 0, D::Hard},
    CtcLevelRecipe{6, 7, 5, 3, 3, 3, 0, 1},
    CtcLevelRecipe{6, 7, 5, 4, 3, 3, 0, 2},
    CtcLevelRecipe{7, 7, 5, 4, 3, 3, 0, 2},
    CtcLevelRecipe{7, 7, 4, 3, 3, 3, 0, 0, 1},
    CtcLevelRecipe{7, 7, 5, 4, 3, 3, 0, 0, 1, D::Hard},
    CtcLevelRecipe{7, 8, 6, 4, 3, 3, 0, 0, 1},
    CtcLevelRecipe{7, 8, 6, 4, 3, 3, 1, 1, 0},
    CtcLevelRecipe{7, 8, 6, 4, 3, 3, 1, 1, 1},
    CtcLevelRecipe{7, 8, 6, 4, 4, 3, 2, 1, 1},
    CtcLevelRecipe{7, 8, 7, 4, 4, 3, 2, 2, 1, D::SuperHard},
    CtcLevelRecipe{7, 8, 6, 5, 4, 3, 1, 2, 1},
    CtcLevelRecipe{7, 9, 7, 5, 4, 3, 2, 1, 1},
    CtcLevelRecipe{7, 9, 7, 5, 4, 4, 2, 2, 1},
    CtcLevelRecipe{7, 9, 7, 5, 4, 4, 2, 2, 1},
    CtcLevelRecipe{7, 9, 8, 5, 4, 4, 2, 2, 1, D::Hard},
    CtcLevelRecipe{8, 9, 7, 5, 4, 4, 2, 2, 2},
    CtcLevelRecipe{8, 9, 8, 5, 4, 4, 2, 2, 2},
    CtcLevelRecipe{8, 9, 8, 6, 4, 4, 3, 2, 2},
    CtcLevelRecipe{8, 10, 8, 6, 4, 4, 3, 3, 2},
    CtcLevelRecipe{8, 10, 9, 6, 4, 4, 3, 3, 2, D::SuperHard},
};

}  // namespace

std::span<const CtcLevelRecipe> CtcLevelRecipe::Sequence() { return Recipes; }

}  // namespace parlor::capturecat
