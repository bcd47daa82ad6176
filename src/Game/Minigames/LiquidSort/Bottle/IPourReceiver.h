#pragma once

#include "engine/core/Math.h"

namespace parlor::liquidsort {

// What a bottle asks of the side that takes pours into it: while sessions run, the receiver
// drives the bottle's layers, and the units on their way count as the bottle's top.
class IPourReceiver {
public:
    virtual ~IPourReceiver() = default;
    virtual bool HasActiveSessions() const = 0;
    virtual int PendingFillUnits() const = 0;
    // Colour of the pour most recently started; clear when none runs.
    virtual engine::Color CurrentIncomingColor() const = 0;
};

}  // namespace parlor::liquidsort
