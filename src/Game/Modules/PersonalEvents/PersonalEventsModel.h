#pragma once

#include <cstdint>

#include "Framework/Vantor/Models/VTModel.h"

namespace parlor {

// The player's timed events. For now only the device's offset from UTC, stored with a new save.
class PersonalEventsModel : public VTModel {
public:
    std::int32_t UtcOffsetSeconds = 0;

    template <class V>
    void Fields(V& v) {
        v("UtcOffsetSeconds", UtcOffsetSeconds);
    }
};

}  // namespace parlor
