#pragma once

#include <cstdint>

#include "Framework/Vantor/Models/VTModel.h"
#include "Vantor/VTTimestamp.h"

namespace parlor {

// The daily login streak: on how many consecutive local calendar days the player came back.
class DailyLoginModel : public VTModel {
public:
    // Game-clock UTC time of the last counted login; the epoch before the first.
    VTTimestamp LastLoginTime;
    std::int32_t CurrentLoginStreak = 0;

    template <class V>
    void Fields(V& v) {
        v("LastLoginTime", LastLoginTime);
        v("CurrentLoginStreak", CurrentLoginStreak);
    }
    // A negative streak reads as none.
    void OnAfterDeserialize();
};

}  // namespace parlor
