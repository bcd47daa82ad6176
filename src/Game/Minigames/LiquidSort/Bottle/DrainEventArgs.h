#pragma once

#include "Game/Minigames/LiquidSort/Bottle/PourEventArgs.h"

namespace parlor::liquidsort {

// A pour's drain, with the source's fill ratio as it began.
class DrainEventArgs : public PourEventArgs {
public:
    DrainEventArgs(const PourEventArgs& pour, float sourceFillRatio) : PourEventArgs(pour), _sourceFillRatio(sourceFillRatio) {}
    float SourceFillRatio() const { return _sourceFillRatio; }

private:
    float _sourceFillRatio;
};

}  // namespace parlor::liquidsort
