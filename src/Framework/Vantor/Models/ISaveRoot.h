#pragma once

#include "Vantor/VTTimestamp.h"

namespace parlor {

// The container that carries the save's own bookkeeping: it is stamped with the game clock at
// every save, and while it says the save is frozen only a forced save writes.
class ISaveRoot {
public:
    virtual ~ISaveRoot() = default;
    virtual void StampSave(VTTimestamp now) = 0;
    virtual bool IsSaveFrozen() const = 0;
};

}  // namespace parlor
