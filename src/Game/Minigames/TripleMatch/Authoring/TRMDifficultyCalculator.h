#pragma once

namespace parlor::triplematch {

class TRMLevelData;

// Turns a difficulty from 0 to 10 into the generation parameters of a level file. Authoring
// only: play never reads what it writes. Rounding is to the nearest integer, ties to even.
class TRMDifficultyCalculator {
public:
    static constexpr float ColorSimilarityCurve = 0.7f;
    static constexpr float ShapeSimilarityCurve = 1.4f;
    static constexpr float TargetBurialCurve = 1.0f;
    static constexpr float TripletSpreadCurve = 1.3f;
    static constexpr float TotalItemsCurve = 0.8f;

    // Writes TotalItemCount (a multiple of 3 from max(3, min) towards max), DistinctTypes,
    // TargetCount, the four similarity/burial/spread curves and LayerDepth (1..8).
    static void Apply(TRMLevelData& levelData, int totalItemsMin, int totalItemsMax, int targetCount, float difficulty,
                      int distinctTypes);
    // round(normalized^power × 10), kept to 0..10.
    static int CurveValue(float normalized, float power);
};

}  // namespace parlor::triplematch
