/*
 * Takes a snapshot of one pour's colour, timing and direction from its two bottles, so later
 * changes to either bottle don't alter these values.
 */
#include "Game/Minigames/LiquidSort/Bottle/PourSession.h"

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace parlor::liquidsort {

// Members initialise in declaration order, so DrainFillDuration must stay declared before
// FlowRate, which reads it. Three units over 1.5 seconds give 2 units a second; a duration of zero
// gives 0 instead of a division by zero.
PourSession::PourSession(BottleController& source, BottleController& destination, int pourCount)
    : Id(PourSessionId::Create()),
      Source(&source),
      Destination(&destination),
      PourCount(pourCount),
      PourColor(source.GetTopColorIncludingPending()),
      StartTime(static_cast<float>(source.GetEngine().GetTime().TimeSinceStart())),
      TotalPourDuration(destination.GetPourDuration(pourCount)),
      DrainDuration(destination.GetDrainDuration(pourCount)),
      StreamTravelDuration(destination.GetStreamTravelDuration()),
      DrainFillDuration(destination.GetDrainFillDuration(pourCount)),
      StreamRecedeDuration(destination.GetStreamRecedeDuration(pourCount)),
      IsLeftDirection(source.GetTransform().Position().x >= destination.GetTransform().Position().x),
      FlowRate(DrainFillDuration > 0 ? static_cast<float>(pourCount) / DrainFillDuration : 0) {}

}  // namespace parlor::liquidsort
