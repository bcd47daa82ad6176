/*
 * Numbers the steps that a rewarded show can report.
 */
#pragma once

#include <cstdint>

namespace parlor {

enum class AdFunnelPhase : std::int32_t { Requested = 0, Displayed = 1, Completed = 2, Dismissed = 3, Failed = 4 };

}  // namespace parlor
