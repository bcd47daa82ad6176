#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DevOps/BuildProperties.h"
#include "Framework/Vantor/Services/VTService.h"
#include "Services/Satori/ILiveOpsClient.h"
#include "Services/Satori/SatoriRequestGate.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class CredentialStore;
}

namespace parlor {

class ConfigService;
class ICrashlyticsService;
class IDateService;
class IStorageService;
class LocalLiveOpsBackend;
class SatoriAnalytics;
class SatoriConfig;
class SessionManager;

// The game's one door to the live-operations back end. Connect (once, at start-up) builds the
// client from the build's connection settings and the start config's SatoriConfig, and the
// session manager; afterwards every request passes through the one request gate. The client
// comes from the client factory; by default it answers from the in-process back end
// (LocalBackend). The session tokens are kept in the credential store, the player id in the
// key-value store.
class SatoriService final : public VTService<> {
public:
    using ClientFactory = std::function<std::shared_ptr<ILiveOpsClient>(const BuildProperties::SatoriConfiguration&)>;
    using Properties = ILiveOpsClient::Properties;
    static constexpr const char* QueueFileName = "queues.db";

    SatoriService();
    ~SatoriService() override;

    void Init(ContextBase& context) override;
    void Activate() override {}

    // Before Connect: how the client is made, the connection it is made with (the build's by
    // default) and where the tokens are kept (in memory by default).
    void SetClientFactory(ClientFactory factory) { _clientFactory = std::move(factory); }
    void SetConnection(BuildProperties::SatoriConfiguration connection) { _connection = std::move(connection); }
    void SetCredentialStore(std::shared_ptr<engine::CredentialStore> credentials);
    // The database file the analytics event queue is kept in; none (the default): in memory.
    void SetQueueFile(std::optional<std::filesystem::path> file) { _queueFile = std::move(file); }
    // The in-process back end the default factory's clients answer from.
    LocalLiveOpsBackend& LocalBackend() { return *_localBackend; }

    // Makes the player id when missing, builds the client and the session manager; makes no
    // request. Throws std::logic_error without a SatoriConfig or connection settings. Then opens
    // the analytics event queue and starts sending what earlier runs left in it. A second call
    // changes nothing.
    void Connect();
    bool IsConnected() const { return _client != nullptr; }
    const std::shared_ptr<ILiveOpsClient>& Client() const { return _client; }
    SessionManager* GetSessionManager() const { return _sessionManager.get(); }
    // The analytics event queue and its sender; none before Connect.
    SatoriAnalytics* GetSatoriAnalytics() const { return _satoriAnalytics.get(); }
    // A session from the session manager; none before Connect or when none can be had.
    engine::Task<std::optional<LiveOpsSession>> GetSessionAsync();

    // The stored player id, made and stored (and flushed) first when missing or empty.
    std::string EnsurePlayerId();
    // The stored player id; none when missing or empty. Never makes one.
    std::optional<std::string> GetPlayerId() const;
    // Deletes the stored player id (not flushed).
    void ForgetPlayerId();

    // The gated requests: one at a time, each started on the main thread; results and failures
    // pass through. Before Connect they fail with std::logic_error.
    engine::Task<void> RunExclusiveAsync(std::function<engine::Task<void>()> clientCall) { return _requestGate.RunExclusiveAsync(std::move(clientCall)); }
    template <class T>
    engine::Task<T> RunExclusiveAsync(std::function<engine::Task<T>()> clientCall) {
        return _requestGate.RunExclusiveAsync<T>(std::move(clientCall));
    }
    engine::Task<LiveOpsSession> AuthenticateAsync(std::string id, Properties defaultProperties);
    engine::Task<LiveOpsSession> SessionRefreshAsync(LiveOpsSession session);
    engine::Task<void> AuthenticateLogoutAsync(LiveOpsSession session);
    // None at once, with no request, for no session.
    engine::Task<std::optional<std::vector<RemoteConfigFlag>>> GetFlagsAsync(std::optional<LiveOpsSession> session);
    engine::Task<std::vector<SatoriLiveEvent>> GetLiveEventsAsync(LiveOpsSession session, std::int32_t pastRunCount, std::int32_t futureRunCount,
                                                                  std::string startTimeSec, std::string endTimeSec);
    engine::Task<void> SendEventsAsync(LiveOpsSession session, std::vector<SatoriEvent> events);
    // Hands one analytics event to the queue; before Connect it waits, a frame at a time, so
    // events tracked early enter in the order they were tracked.
    engine::Task<void> SendTrackingEventAsync(SatoriEvent satoriEvent);

    // Custom user properties; false without a session or on any failure, silently.
    engine::Task<bool> UpdateUserPropertiesAsync(Properties customProperties, bool recompute);
    // Experiment name to phase variant name ("" without one), a later experiment of a name
    // replacing an earlier; empty before Connect, without a session or a list. A failed request
    // fails the task.
    engine::Task<std::map<std::string, std::string>> GetUserExperimentsAsync();
    // Logs the session out; false before Connect or on failure.
    engine::Task<bool> LogoutAsync();
    // Logs out and deletes the player id; false before Connect or on failure.
    engine::Task<bool> LogoutAndForgetUserAsync();

    // The engine's pause and resume: a pause folds the event queue's journal into its file; a
    // resume after SessionInactivityThresholdSec or more in the
    // background drops the session and its tokens. Nothing before Connect.
    void OnApplicationPause(bool paused);

    // The current UTC time the sessions are judged by: the game clock when there is one.
    std::chrono::system_clock::time_point UtcNow() const;

private:
    engine::Task<void> GatedVoid(std::function<engine::Task<void>(ILiveOpsClient&)> call);
    template <class T>
    engine::Task<T> Gated(std::function<engine::Task<T>(ILiveOpsClient&)> call);
    engine::Task<bool> UpdateUserProperties(Properties customProperties, bool recompute);
    engine::Task<std::map<std::string, std::string>> GetUserExperiments();
    static engine::Task<void> TrackWhenConnected(engine::Ref<SatoriService> self, SatoriEvent satoriEvent);
    void ReportProblem(const std::string& title, const std::string& message);

    std::int64_t _backgroundedAtUnixMs = -1;
    ConfigService* _configService = nullptr;
    IStorageService* _storageService = nullptr;
    IDateService* _dateService = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
    std::shared_ptr<ILiveOpsClient> _client;
    std::shared_ptr<SessionManager> _sessionManager;
    std::shared_ptr<SatoriAnalytics> _satoriAnalytics;
    SatoriRequestGate _requestGate;

    ClientFactory _clientFactory;
    std::optional<BuildProperties::SatoriConfiguration> _connection;
    std::shared_ptr<engine::CredentialStore> _credentials;
    std::optional<std::filesystem::path> _queueFile;
    std::shared_ptr<LocalLiveOpsBackend> _localBackend;
    engine::Connection _pauseConnection;
};

}  // namespace parlor
