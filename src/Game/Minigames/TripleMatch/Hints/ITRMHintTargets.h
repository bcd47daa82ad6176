#pragma once

#include <optional>

#include "Game/Minigames/TripleMatch/Hints/TRMHintTarget.h"

namespace parlor::triplematch {

class GameItemModel;

// Finds the on-screen item of a hint member, on the field or in the tray.
class ITRMHintTargets {
public:
    virtual ~ITRMHintTargets() = default;
    // None when the member has no item on screen (merged away, say).
    virtual std::optional<TRMHintTarget> Find(const GameItemModel& member) const = 0;
};

}  // namespace parlor::triplematch
