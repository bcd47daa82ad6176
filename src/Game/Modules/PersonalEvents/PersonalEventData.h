#pragma once

#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventConfigReference.h"
#include "Vantor/VTTimestamp.h"

namespace parlor {

// One run of a personal-event config: a scheduled run, or an event the player takes part in.
// The times are wall-clock times of the zone the save was created in (see PersonalEventsModel).
struct PersonalEventData : VTData {
    VTTimestamp StartTime;
    // Exclusive.
    VTTimestamp EndTime;
    AbstractPersonalEventConfigReference EventConfig;

    template <class V>
    void Fields(V& v) {
        v("StartTime", StartTime);
        v("EndTime", EndTime);
        v("EventConfig", EventConfig);
    }

    // Active from its start, inclusive, to its end, exclusive.
    bool IsActiveAt(VTTimestamp moment) const { return StartTime <= moment && moment < EndTime; }
    friend bool operator==(const PersonalEventData& a, const PersonalEventData& b) {
        return a.StartTime == b.StartTime && a.EndTime == b.EndTime && a.EventConfig.Id() == b.EventConfig.Id();
    }
};

}  // namespace parlor
