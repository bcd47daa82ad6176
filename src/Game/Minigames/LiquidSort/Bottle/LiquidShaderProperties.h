#pragma once

namespace parlor::liquidsort {

// The ids of the fourteen per-layer values a liquid layer hands its drawing, resolved once for
// the whole game.
struct LiquidShaderProperties {
    int fillAmount;
    int spriteHeight;
    int spriteWidth;
    int color;
    int curveDepth;
    int showEllipse;
    int sameColorAbove;
    int rotationAngle;
    int waveOffset;
    int wavePhase;
    int waveMinRotationScale;
    int waveFrequency;
    int waveFrequency2;
    int waveAmplitudeRatio;

    static const LiquidShaderProperties& Ids();
};

}  // namespace parlor::liquidsort
