#pragma once

#include "Game/Minigames/LiquidSort/Bottle/PourEventArgs.h"

namespace parlor::liquidsort {

// A pour's fill of its destination, with the destination's fill ratio where this pour's units begin.
class FillEventArgs : public PourEventArgs {
public:
    FillEventArgs(const PourEventArgs& pour, float destinationFillRatio) : PourEventArgs(pour), _destinationFillRatio(destinationFillRatio) {}
    float DestinationFillRatio() const { return _destinationFillRatio; }

private:
    float _destinationFillRatio;
};

}  // namespace parlor::liquidsort
