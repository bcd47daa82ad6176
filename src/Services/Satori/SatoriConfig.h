#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTConfig.h"

namespace parlor {

// Settings of the live-operations client. Timeout and the retry values are read once, when the
// client is built at start-up, and the event-queue values when the queue is built, so a remote
// override of those changes this object only; SessionAutoRefreshSecs is read at every session
// request.
class SatoriConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    // Seconds in the background after which a resume drops the session; no override reaches it.
    static constexpr std::int32_t SessionInactivityThresholdSec = 1800;

    std::int32_t Timeout = 10;                       // seconds a request may take
    std::int32_t SessionAutoRefreshSecs = 300;       // a session expiring within this is refreshed
    std::int32_t RetryBaseDelayMs = 500;             // base delay of the retry policy
    std::int32_t RetryMaxCount = 5;                  // most retries of one request
    std::int32_t EventQueueBatchSize = 10;           // most events in one batch
    std::int32_t EventQueueMaxSize = 200;            // capacity of the stored event queue
    std::int32_t EventQueuePersistThrottleMs = 2000; // least time between two stores of the queue

    template <class V>
    void Fields(V& v) {
        v("Timeout", Timeout);
        v("SessionAutoRefreshSecs", SessionAutoRefreshSecs);
        v("RetryBaseDelayMs", RetryBaseDelayMs);
        v("RetryMaxCount", RetryMaxCount);
        v("EventQueueBatchSize", EventQueueBatchSize);
        v("EventQueueMaxSize", EventQueueMaxSize);
        v("EventQueuePersistThrottleMs", EventQueuePersistThrottleMs);
    }

    void ReadJson(const nlohmann::json& asset) override;
    // Members named like the fields set them; others ("$id") are ignored. A value that is no
    // integer throws and leaves the config as it was.
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
