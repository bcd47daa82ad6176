#pragma once

#include <cstdint>
#include <string_view>

namespace parlor {

// Why a level was lost.
enum class MiniGameFailReason : std::int32_t { OutOfAttempts = 0, OutOfTime = 1 };

constexpr std::string_view MiniGameFailReasonName(MiniGameFailReason reason) {
    return reason == MiniGameFailReason::OutOfTime ? "OutOfTime" : "OutOfAttempts";
}

}  // namespace parlor
