#pragma once

#include "engine/core/Component.h"

namespace parlor {

// Stretches a rect back out to the root canvas's edges on the enabled sides, past the safe area
// its parent keeps. Runs once, when it starts.
class ExtendToScreenEdges : public engine::Component {
public:
    ExtendToScreenEdges() { _receivesUpdates = false; }

    bool Top = true;
    bool Bottom = true;
    bool Right = true;
    bool Left = true;

    void ApplyScreenEdgeExtend();

protected:
    void Start() override { ApplyScreenEdgeExtend(); }
};

}  // namespace parlor
