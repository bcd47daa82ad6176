#pragma once

#include "Utilities/Vector3Int.h"

namespace parlor::triplematch {

// The level tutorial as the touch widget sees it: whether a tap on a cell (item kind, 0) may go
// through, and the report that the step's tap was made.
class ITRMTouchTutorial {
public:
    virtual ~ITRMTouchTutorial() = default;
    virtual bool IsClickAllowed(const Vector3Int& cell) const = 0;
    virtual void FinishStep() = 0;
    // A tap the step does not take landed on the field: show the player what it wants instead.
    virtual void ClickRefused() {}
};

}  // namespace parlor::triplematch
