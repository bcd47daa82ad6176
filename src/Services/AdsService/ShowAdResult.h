/*
 * Holds how a shown ad ended and its impression id; a default-made result is Disabled and so not
 * rewarded.
 */
#pragma once

#include <cstdint>
#include <string>

namespace parlor {

// How a shown ad ended.
enum class ShowAdOutcome : std::int32_t { Rewarded = 0, Skipped = 1, Failed = 2, Disabled = 3 };

struct ShowAdResult {
    ShowAdOutcome Outcome = ShowAdOutcome::Disabled;
    std::string ImpressionId;

    bool IsRewarded() const { return Outcome == ShowAdOutcome::Rewarded; }
};

}  // namespace parlor
