#pragma once

#include <cstdint>

namespace parlor::triplematch {

// Why hints are held back; they come back only when none is left.
enum class TRMHintPauseReason : std::uint8_t {
    Popup = 0,
    Tutorial = 1,
    Shuffle = 2,
    Background = 3,
};

}  // namespace parlor::triplematch
