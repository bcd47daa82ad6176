/*
 * Numbers the stages of SDK start-up; Failed need not be final.
 */
#pragma once

#include <cstdint>

namespace parlor {

enum class AdInitState : std::int32_t { NotInitialized = 0, Initializing = 1, Initialized = 2, Failed = 3 };

}  // namespace parlor
