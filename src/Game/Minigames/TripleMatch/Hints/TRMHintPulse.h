#pragma once

#include <cstdint>

#include "Game/Minigames/TripleMatch/Hints/TRMHintTarget.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace parlor::triplematch {

// The frames of one member's pulse (rendered frames, not game time).
struct TRMHintPulseTiming {
    std::int32_t StartDelayFrames = 0;
    std::int32_t ScaleUpDurationFrames = 0;
    std::int32_t HoldFrames = 0;
    std::int32_t ScaleDownDurationFrames = 0;
    std::int32_t OutlineOffDelayFrames = 0;
    float ScaleMultiplier = 1;
};

// One hint member's pulse: outline on, grow to the multiplier, hold, shrink back, and after the
// outline delay the outline goes off again. A cancelled pulse puts the scale back and the outline
// off before the cancellation goes on, so a collect mid-pulse leaves no item enlarged.
class TRMHintPulse {
public:
    static engine::Task<void> RunAsync(TRMHintTarget target, TRMHintPulseTiming timing, engine::CancellationToken token);
    // Linear in frames; below one frame the scale is set at once.
    static engine::Task<void> TweenScaleAsync(engine::Ref<engine::GameObject> visual, engine::Vector3 endScale,
                                              std::int32_t durationFrames, engine::CancellationToken token);
};

}  // namespace parlor::triplematch
