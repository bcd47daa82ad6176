#pragma once

#include <cstdint>

namespace parlor {

// Which gift of infinite lives a gift popup grants.
enum class GiftKind : std::int32_t { OneTimeRefill = 0, EndOfTutorialGrant = 1 };

}  // namespace parlor
