#pragma once

#include "Game/Minigames/LiquidSort/Bottle/PourSessionId.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace parlor::liquidsort {

class BottleController;
class PooledSplashVFX;
class PourStreamController;

// Ties one pour to the destination's receiver, which may run several at once. The durations are
// seconds, from the destination's timing in its state when the session was made.
class PourSession {
public:
    PourSession(BottleController& source, BottleController& destination, int pourCount);

    PourSessionId Id;
    // Null once that bottle is gone.
    engine::Ref<BottleController> Source;
    engine::Ref<BottleController> Destination;
    int PourCount;
    // The source's top colour at creation, the colour on its way in when the source is itself still filling.
    engine::Color PourColor;
    float StartTime;
    // Lent by the receiver; none when its pool could make none.
    engine::Ref<PourStreamController> Stream;
    engine::Ref<PooledSplashVFX> SplashVFX;
    bool IsDrainComplete = false;
    bool IsFillComplete = false;
    float TotalPourDuration;
    float DrainDuration;
    float StreamTravelDuration;
    float DrainFillDuration;
    float StreamRecedeDuration;
    // Leftwards when the source's x is not less than the destination's.
    bool IsLeftDirection;
    // Units a second into the destination.
    float FlowRate;
    float ContributedUnits = 0;
    bool IsFlowing = false;
    // The destination's first layer filled by this session; -1 until the flow begins.
    int StartLayerIndex = -1;

    int GetPendingFillUnits() const { return IsFillComplete ? 0 : PourCount; }
};

}  // namespace parlor::liquidsort
