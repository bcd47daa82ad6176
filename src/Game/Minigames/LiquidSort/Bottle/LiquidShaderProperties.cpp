/*
 * Resolves the property names of a layer's drawing values to integer ids on the first call and
 * returns that same set by reference afterwards.
 */
#include "Game/Minigames/LiquidSort/Bottle/LiquidShaderProperties.h"

#include "engine/world/MaterialPropertyBlock.h"

namespace parlor::liquidsort {

const LiquidShaderProperties& LiquidShaderProperties::Ids() {
    using engine::MaterialPropertyBlock;
    // The initialiser fills the struct by position, so its order must follow the fields in the
    // header. Since the ids are all ints, two swapped entries would still compile and cross two
    // values.
    static const LiquidShaderProperties ids{
        MaterialPropertyBlock::PropertyToId("_FillAmount"),
        MaterialPropertyBlock::PropertyToId("_SpriteHeight"),
        MaterialPropertyBlock::PropertyToId("_SpriteWidth"),
        MaterialPropertyBlock::PropertyToId("_Color"),
        MaterialPropertyBlock::PropertyToId("_CurveDepth"),
        MaterialPropertyBlock::PropertyToId("_ShowEllipse"),
        MaterialPropertyBlock::PropertyToId("_SameColorAbove"),
        MaterialPropertyBlock::PropertyToId("_RotationAngle"),
        MaterialPropertyBlock::PropertyToId("_WaveOffset"),
        MaterialPropertyBlock::PropertyToId("_WavePhase"),
        MaterialPropertyBlock::PropertyToId("_WaveMinRotationScale"),
        MaterialPropertyBlock::PropertyToId("_WaveFrequency"),
        MaterialPropertyBlock::PropertyToId("_WaveFrequency2"),
        MaterialPropertyBlock::PropertyToId("_WaveAmplitudeRatio"),
    };
    return ids;
}

}  // namespace parlor::liquidsort
