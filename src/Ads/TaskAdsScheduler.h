#pragma once

#include "Ads/IAdsScheduler.h"

namespace parlor {

// Real time on the frame loop: the game's time scale does not stretch ad waits.
class TaskAdsScheduler final : public IAdsScheduler {
public:
    engine::Task<void> Delay(double seconds, engine::CancellationToken token) override;
};

}  // namespace parlor
