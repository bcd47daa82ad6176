/*
 * Turns one difficulty from 0 to 10 into the numbers that shape a level. Apply cleans its inputs,
 * scales the difficulty to 0..1, and sends it through a separate power curve for each setting,
 * writing the results into the level data. CurveValue and Apply share RoundHalfEven, so ties
 * resolve the same way throughout.
 */
#include "Game/Minigames/TripleMatch/Authoring/TRMDifficultyCalculator.h"

#include <algorithm>
#include <cmath>

#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"

namespace parlor::triplematch {

namespace {

// Nearest integer, ties to even (std::nearbyint under the default rounding mode would depend on
// the caller's floating-point environment).
int RoundHalfEven(double value) {
    // 2.5 has an even floor and gives 2; 3.5 has an odd one and gives 4.
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5) return static_cast<int>(down) + 1;
    if (rest < 0.5) return static_cast<int>(down);
    const auto even = static_cast<long long>(down);
    return static_cast<int>(even % 2 == 0 ? even : even + 1);
}

}  // namespace

int TRMDifficultyCalculator::CurveValue(float normalized, float power) {
    // The clamp lets NaN through, so Apply replaces it beforehand.
    const float n = std::clamp(normalized, 0.0f, 1.0f);
    // A higher power keeps the value low for longer: at 0.5, power 1 gives 5 and power 2 gives 2,
    // from 2.5.
    return std::clamp(RoundHalfEven(static_cast<double>(std::pow(n, power) * 10.0f)), 0, 10);
}

void TRMDifficultyCalculator::Apply(TRMLevelData& levelData, int totalItemsMin, int totalItemsMax, int targetCount, float difficulty,
                                    int distinctTypes) {
    const int least = std::max(3, totalItemsMin);
    const int most = std::max(least, totalItemsMax);
    // NaN counts as the easiest.
    const float d = std::isnan(difficulty) ? 0.0f : std::clamp(difficulty, 0.0f, 10.0f);
    const float n = d / 10.0f;
    const int span = RoundHalfEven(static_cast<double>(std::pow(n, TotalItemsCurve) * static_cast<float>(most - least)));
    // Integer division drops to a multiple of three: 20 becomes 18. The floor of 3 on `least`
    // keeps the result from reaching 0.
    levelData.TotalItemCount = (least + span) / 3 * 3;
    levelData.DistinctTypes = std::max(1, distinctTypes);
    // Needs DistinctTypes set first: 5 targets with 3 types become 3.
    levelData.TargetCount = std::max(1, std::min(targetCount, levelData.DistinctTypes));
    levelData.ColorSimilarity = CurveValue(n, ColorSimilarityCurve);
    levelData.ShapeSimilarity = CurveValue(n, ShapeSimilarityCurve);
    levelData.TargetBurial = CurveValue(n, TargetBurialCurve);
    levelData.TripletSpread = CurveValue(n, TripletSpreadCurve);
    // Runs from 1 at difficulty 0 to 8 at 10; difficulty 5 gives 4.5, which rounds to 4.
    levelData.LayerDepth = std::clamp(RoundHalfEven(static_cast<double>(d * 0.7f + 1.0f)), 1, 8);
}

}  // namespace parlor::triplematch
