/*
 * Waits through the engine's Delay, passing the token on for cancellation.
 */
#include "Ads/TaskAdsScheduler.h"

#include "engine/async/Awaitables.h"

namespace parlor {

engine::Task<void> TaskAdsScheduler::Delay(double seconds, engine::CancellationToken token) {
    co_await engine::Delay(seconds, true, token);
}

}  // namespace parlor
