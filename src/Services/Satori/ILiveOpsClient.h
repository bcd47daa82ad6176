#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Services/RemoteConfigService/RemoteConfigFlag.h"
#include "Services/Satori/ExponentialBackoffAndJitter.h"
#include "Services/Satori/LiveOpsSession.h"
#include "Services/Satori/SatoriEvent.h"
#include "Services/Satori/SatoriExperiment.h"
#include "Services/Satori/SatoriLiveEvent.h"
#include "engine/async/Task.h"

namespace parlor {

// The client of the live-operations back end, as the live-ops service uses it. A request that
// fails throws LiveOpsRequestException of one of its four kinds. The client applies its own
// time-out and retry policy to every request; restoring a session makes no request.
class ILiveOpsClient {
public:
    using Properties = std::map<std::string, std::string>;

    virtual ~ILiveOpsClient() = default;

    virtual void SetTimeout(std::int32_t seconds) = 0;
    virtual void SetRetryPolicy(std::shared_ptr<const ExponentialBackoffAndJitter> policy) = 0;

    // A session object from the two tokens, or none when they do not make one.
    virtual std::optional<LiveOpsSession> RestoreSession(const std::string& authToken, const std::string& refreshToken) = 0;

    virtual engine::Task<LiveOpsSession> AuthenticateAsync(std::string id, Properties defaultProperties) = 0;
    virtual engine::Task<LiveOpsSession> SessionRefreshAsync(LiveOpsSession session) = 0;
    virtual engine::Task<void> SessionLogoutAsync(LiveOpsSession session) = 0;
    // Every flag: no name or label filter.
    virtual engine::Task<std::vector<RemoteConfigFlag>> GetFlagsAsync(LiveOpsSession session) = 0;
    // The player's live events and those the player may join; the window as Unix seconds in text.
    virtual engine::Task<std::vector<SatoriLiveEvent>> GetLiveEventsAsync(LiveOpsSession session, std::int32_t pastRunCount,
                                                                          std::int32_t futureRunCount, std::string startTimeSec,
                                                                          std::string endTimeSec) = 0;
    virtual engine::Task<void> EventsAsync(LiveOpsSession session, std::vector<SatoriEvent> events) = 0;
    virtual engine::Task<void> UpdatePropertiesAsync(LiveOpsSession session, Properties defaultProperties, Properties customProperties,
                                                     bool recompute) = 0;
    // None when the back end sends no list.
    virtual engine::Task<std::optional<std::vector<SatoriExperiment>>> GetAllExperimentsAsync(LiveOpsSession session) = 0;
};

}  // namespace parlor
