/*
 * Carries one pour's two bottles, unit count and colour to event handlers, read through getters
 * after construction.
 */
#pragma once

#include "engine/core/Math.h"

namespace parlor::liquidsort {

class BottleController;

// What one pour hands to the handlers of its two bottles' events.
class PourEventArgs {
public:
    // The bottles come in as references, so neither pointer starts null, but they are plain
    // pointers that don't notice a destroyed bottle; use them while both bottles live.
    PourEventArgs(BottleController& source, BottleController& destination, int unitsTransferred, engine::Color pourColor)
        : _source(&source), _destination(&destination), _unitsTransferred(unitsTransferred), _pourColor(pourColor) {}
    virtual ~PourEventArgs() = default;

    BottleController& Source() const { return *_source; }
    BottleController& Destination() const { return *_destination; }
    int UnitsTransferred() const { return _unitsTransferred; }
    engine::Color PourColor() const { return _pourColor; }

private:
    BottleController* _source;
    BottleController* _destination;
    int _unitsTransferred;
    engine::Color _pourColor;
};

}  // namespace parlor::liquidsort
