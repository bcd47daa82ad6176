#pragma once

#include <cstdint>

namespace parlor {

// What leaving a scene does with it.
enum class RetentionPolicy : std::int32_t {
    Unload = 0,   // leaving unloads it
    Standby = 1,  // leaving only hides it
};

}  // namespace parlor
