/*
 * Carries the idle hint's tuning values from the config asset to the code that plays hints. The
 * values arrive either through the long constructor or through Fields, and are read back through
 * plain getters. No range is checked on either path, so code that uses a value has to cope with
 * zero and negative numbers itself.
 */
#pragma once

#include <cstdint>

namespace parlor::triplematch {

// The idle hint's timings (seconds of game time, frames at 60 per second) and pool sizes, set in
// the config asset.
class TRMHintConfig {
public:
    TRMHintConfig() = default;
    // Most parameters are neighbouring numbers of the same type, so two swapped arguments still
    // compile. Keep the order here equal to the order of the fields.
    TRMHintConfig(float idleSeconds, float cycleIntervalSeconds, std::int32_t scaleUpStaggerFrames,
                  std::int32_t scaleUpDurationFrames, std::int32_t setHoldFrames, std::int32_t scaleDownStaggerFrames,
                  std::int32_t scaleDownDurationFrames, std::int32_t outlineOffDelayFrames, float hintScaleMultiplier,
                  std::int32_t earlyLevelThreshold, std::int32_t earlyPoolSize, std::int32_t latePoolSize)
        : _idleSeconds(idleSeconds),
          _cycleIntervalSeconds(cycleIntervalSeconds),
          _scaleUpStaggerFrames(scaleUpStaggerFrames),
          _scaleUpDurationFrames(scaleUpDurationFrames),
          _setHoldFrames(setHoldFrames),
          _scaleDownStaggerFrames(scaleDownStaggerFrames),
          _scaleDownDurationFrames(scaleDownDurationFrames),
          _outlineOffDelayFrames(outlineOffDelayFrames),
          _hintScaleMultiplier(hintScaleMultiplier),
          _earlyLevelThreshold(earlyLevelThreshold),
          _earlyPoolSize(earlyPoolSize),
          _latePoolSize(latePoolSize) {}

    float IdleSeconds() const { return _idleSeconds; }
    float CycleIntervalSeconds() const { return _cycleIntervalSeconds; }
    std::int32_t ScaleUpStaggerFrames() const { return _scaleUpStaggerFrames; }
    std::int32_t ScaleUpDurationFrames() const { return _scaleUpDurationFrames; }
    std::int32_t SetHoldFrames() const { return _setHoldFrames; }
    std::int32_t ScaleDownStaggerFrames() const { return _scaleDownStaggerFrames; }
    std::int32_t ScaleDownDurationFrames() const { return _scaleDownDurationFrames; }
    std::int32_t OutlineOffDelayFrames() const { return _outlineOffDelayFrames; }
    float HintScaleMultiplier() const { return _hintScaleMultiplier; }
    // A level number: levels up to it start with the small pool that is not refilled.
    std::int32_t EarlyLevelThreshold() const { return _earlyLevelThreshold; }
    // The pool target while TRMHintEngine is in its EarlyReduction mode. With zero, no board sets
    // are dealt at the start.
    std::int32_t EarlyPoolSize() const { return _earlyPoolSize; }
    // The pool target in Replenishing mode, both for levels that start there and for early levels
    // once their first pool has run dry.
    std::int32_t LatePoolSize() const { return _latePoolSize; }

    // Shows the visitor each member by reference, so the same list can serve for reading and for
    // writing. The strings are independent of the member names: changing one stops it matching
    // data stored under the old key.
    template <class V>
    void Fields(V& v) {
        v("IdleSeconds", _idleSeconds);
        v("CycleIntervalSeconds", _cycleIntervalSeconds);
        v("ScaleUpStaggerFrames", _scaleUpStaggerFrames);
        v("ScaleUpDurationFrames", _scaleUpDurationFrames);
        v("SetHoldFrames", _setHoldFrames);
        v("ScaleDownStaggerFrames", _scaleDownStaggerFrames);
        v("ScaleDownDurationFrames", _scaleDownDurationFrames);
        v("OutlineOffDelayFrames", _outlineOffDelayFrames);
        v("HintScaleMultiplier", _hintScaleMultiplier);
        v("EarlyLevelThreshold", _earlyLevelThreshold);
        v("EarlyPoolSize", _earlyPoolSize);
        v("LatePoolSize", _latePoolSize);
    }

private:
    float _idleSeconds = 0;
    float _cycleIntervalSeconds = 0;
    std::int32_t _scaleUpStaggerFrames = 0;
    std::int32_t _scaleUpDurationFrames = 0;
    std::int32_t _setHoldFrames = 0;
    std::int32_t _scaleDownStaggerFrames = 0;
    std::int32_t _scaleDownDurationFrames = 0;
    std::int32_t _outlineOffDelayFrames = 0;
    // The neutral factor: a pulse multiplies the item's own scale by it, so 1 leaves the size as
    // it is, where 0 would shrink the item to nothing.
    float _hintScaleMultiplier = 1;
    // With 0 no level counts as early, since the engine compares the one-based number: index 0
    // gives 1 > 0. With 3, indexes 0 to 2 are early and index 3 is not.
    std::int32_t _earlyLevelThreshold = 0;
    std::int32_t _earlyPoolSize = 0;
    std::int32_t _latePoolSize = 0;
};

}  // namespace parlor::triplematch
