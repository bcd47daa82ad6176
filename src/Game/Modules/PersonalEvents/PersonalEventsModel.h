#pragma once

#include <cstdint>
#include <vector>

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Modules/PersonalEvents/PersonalEventData.h"

namespace parlor {

// The player's timed events. Event windows are compared with the UTC time plus the device's
// offset from UTC taken when the save was created, so a run published for 00:00 to 24:00 runs
// from the player's local midnight to the next, wherever the device is now.
class PersonalEventsModel : public VTModel {
public:
    // Set by the new-save command (a game reset carries it over); nothing else changes it.
    std::int32_t UtcOffsetSeconds = 0;
    // The events the player takes part in, in joining order; at most one per config type.
    std::vector<PersonalEventData> ParticipatingEvents;

    template <class V>
    void Fields(V& v) {
        v("UtcOffsetSeconds", UtcOffsetSeconds);
        v("ParticipatingEvents", ParticipatingEvents);
    }
};

}  // namespace parlor
