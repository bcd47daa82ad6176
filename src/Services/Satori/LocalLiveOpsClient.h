#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DevOps/BuildProperties.h"
#include "Services/Satori/ILiveOpsClient.h"
#include "Services/Satori/LiveOpsOperation.h"
#include "Utilities/SeededRandom.h"
#include "engine/async/CancellationToken.h"

namespace parlor {

class LocalLiveOpsBackend;

// The live-operations client over the in-process back end. Like the back end's own client it
// gives every request the time-out (a request without an answer by then fails as timed out, at
// once) and the retry policy: transport failures only are retried, up to the policy's most
// retries, waiting its jitter of base × 2^n before retry n; then the request fails as cancelled
// with the last failure inside. Waits run on the engine's unscaled time.
class LocalLiveOpsClient final : public ILiveOpsClient {
public:
    LocalLiveOpsClient(BuildProperties::SatoriConfiguration connection, std::shared_ptr<LocalLiveOpsBackend> backend);

    void SetTimeout(std::int32_t seconds) override { _state->timeoutSeconds = seconds; }
    void SetRetryPolicy(std::shared_ptr<const ExponentialBackoffAndJitter> policy) override { _state->retryPolicy = std::move(policy); }
    std::int32_t TimeoutSeconds() const { return _state->timeoutSeconds; }
    const ExponentialBackoffAndJitter* RetryPolicy() const { return _state->retryPolicy.get(); }
    const BuildProperties::SatoriConfiguration& Connection() const { return _state->connection; }
    // What each retry waited, in milliseconds, since the client was built.
    const std::vector<std::int32_t>& RetryDelaysMs() const { return _state->retryDelaysMs; }

    std::optional<LiveOpsSession> RestoreSession(const std::string& authToken, const std::string& refreshToken) override;
    engine::Task<LiveOpsSession> AuthenticateAsync(std::string id, Properties defaultProperties) override;
    engine::Task<LiveOpsSession> SessionRefreshAsync(LiveOpsSession session) override;
    engine::Task<void> SessionLogoutAsync(LiveOpsSession session) override;
    engine::Task<std::vector<RemoteConfigFlag>> GetFlagsAsync(LiveOpsSession session) override;
    engine::Task<std::vector<SatoriLiveEvent>> GetLiveEventsAsync(LiveOpsSession session, std::int32_t pastRunCount, std::int32_t futureRunCount,
                                                                  std::string startTimeSec, std::string endTimeSec) override;
    engine::Task<void> EventsAsync(LiveOpsSession session, std::vector<SatoriEvent> events) override;
    engine::Task<void> UpdatePropertiesAsync(LiveOpsSession session, Properties defaultProperties, Properties customProperties,
                                             bool recompute) override;
    engine::Task<std::optional<std::vector<SatoriExperiment>>> GetAllExperimentsAsync(LiveOpsSession session) override;

private:
    struct State {
        BuildProperties::SatoriConfiguration connection;
        std::shared_ptr<LocalLiveOpsBackend> backend;
        std::int32_t timeoutSeconds = 0;
        std::shared_ptr<const ExponentialBackoffAndJitter> retryPolicy;
        SeededRandom random;
        std::vector<std::int32_t> retryDelaysMs;
    };
    template <class T>
    using Attempt = std::function<engine::Task<T>(engine::CancellationToken)>;

    // The request with its retries.
    template <class T>
    static engine::Task<T> Send(std::shared_ptr<State> state, LiveOpsOperation operation, Attempt<T> attempt);
    // One attempt under the time-out.
    template <class T>
    static engine::Task<T> WithTimeout(std::shared_ptr<State> state, LiveOpsOperation operation, Attempt<T> attempt);
    static engine::Task<void> Done(engine::Task<bool> request);

    std::shared_ptr<State> _state;
};

}  // namespace parlor
