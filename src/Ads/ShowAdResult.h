#pragma once

#include <optional>
#include <string>

#include "Ads/AdError.h"
#include "Ads/AdInfo.h"
#include "Ads/AdReference.h"
#include "Ads/ShowAdOutcome.h"

namespace parlor {

// How one rewarded show ended. The impression id is set only on a rewarded show.
struct ShowAdResult {
    AdReference Reference;
    ShowAdOutcome Outcome = ShowAdOutcome::Disabled;
    std::optional<AdInfo> Info;
    std::optional<AdError> Error;
    std::string ImpressionId;

    bool IsRewarded() const { return Outcome == ShowAdOutcome::Rewarded; }
};

}  // namespace parlor
