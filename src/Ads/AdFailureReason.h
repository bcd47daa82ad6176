#pragma once

#include <cstdint>

namespace parlor {

// NetworkError is part of the reported vocabulary; nothing here produces it.
enum class AdFailureReason : std::int32_t { NoFill = 0, Timeout = 1, SdkError = 2, NetworkError = 3 };

}  // namespace parlor
