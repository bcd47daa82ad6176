/*
 * Ties the live-ops client, the session manager and the analytics queue to the game's own
 * services. Init looks services up and hooks the clock and the pause signal; Connect then builds
 * the session manager, the client and the analytics. The request methods wrap a client call in a
 * closure and pass it to Gated or GatedVoid, which queue it at the request gate. Control also runs
 * back: the session manager calls the authentication, refresh, logout and player id methods here,
 * so a session has to be fetched before entering the gate, not from inside a gated call.
 */
#include "Services/Satori/SatoriService.h"

#include <algorithm>
#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/DateService/IDateService.h"
#include "Services/Satori/LocalLiveOpsBackend.h"
#include "Services/Satori/LocalLiveOpsClient.h"
#include "Services/Satori/SatoriAnalytics.h"
#include "Services/Satori/SatoriConfig.h"
#include "Services/Satori/SatoriEventQueue.h"
#include "Services/Satori/SessionManager.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Guid.h"
#include "Utilities/Logging/ELog.h"
#include "Vantor/PlayerIdHelper.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SystemClock.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/SqliteQueue.h"
#include "engine/async/Awaitables.h"

namespace parlor {

namespace {

// Lifts the list into an optional, the result type GetFlagsAsync shares with its no-session
// answer. An empty list stays a present, empty value, distinct from none. The request is taken by
// value, so it lives in this coroutine's frame while awaited.
engine::Task<std::optional<std::vector<RemoteConfigFlag>>> SatoriFlagsOrNone(engine::Task<std::vector<RemoteConfigFlag>> request) {
    co_return co_await request;
}

// The port must lie in 1 to 65535: 0 and 65536 are both refused, as is any empty text field.
bool IsUsableSatoriConnection(const BuildProperties::SatoriConfiguration& connection) {
    return !connection.Scheme.empty() && !connection.Host.empty() && connection.Port > 0 && connection.Port <= 65535 &&
           !connection.ClientSdkKey.empty();
}

}  // namespace

SatoriService::SatoriService()
    : _credentials(std::make_shared<engine::CredentialStore>()), _localBackend(LocalLiveOpsBackend::Create()) {
    _receivesUpdates = false;
    // The factory captures the back end itself, not this service, so each client it makes shares
    // the one back end and keeps it alive.
    _clientFactory = [backend = _localBackend](const BuildProperties::SatoriConfiguration& connection) -> std::shared_ptr<ILiveOpsClient> {
        return std::make_shared<LocalLiveOpsClient>(connection, backend);
    };
}

SatoriService::~SatoriService() = default;

// Each lookup may come back null, so later code tests these pointers before use. What absence
// means differs by service: no date service falls back to the engine clock, no storage makes
// EnsurePlayerId throw, no config service makes Connect throw.
void SatoriService::Init(ContextBase& context) {
    _storageService = context.TryGetService<IStorageService>();
    _configService = context.TryGetService<ConfigService>();
    _dateService = context.TryGetService<IDateService>();
    _crashlyticsService = context.TryGetService<ICrashlyticsService>();
    // The back end's "today" follows the game clock, as the sessions do.
    _localBackend->SetClock([self = engine::Ref<SatoriService>(this)] {
        // A client can hold the back end longer than this service exists, so the reference is
        // tested on each call, with the engine clock as the fallback.
        return self ? self->UtcNow() : engine::Engine::Current().Clock().UtcNow();
    });
    _pauseConnection = engine::Application::PauseChanged().Connect([this](bool paused) { OnApplicationPause(paused); });
}

void SatoriService::SetCredentialStore(std::shared_ptr<engine::CredentialStore> credentials) {
    // Null is ignored, which keeps _credentials non-null from the constructor on. Connect hands
    // the session manager its own copy of the pointer, so a store set later does not reach it.
    if (credentials) _credentials = std::move(credentials);
}

std::chrono::system_clock::time_point SatoriService::UtcNow() const {
    // The cast brings the date service's time to the system clock's precision, the type that
    // session expiry and the pause arithmetic work with.
    if (_dateService) return std::chrono::time_point_cast<std::chrono::system_clock::duration>(_dateService->UtcNow());
    return engine::Engine::Current().Clock().UtcNow();
}

// _client doubles as the "already connected" mark. It is assigned only after the checks that
// throw, so a failed Connect leaves it null and can be called again.
void SatoriService::Connect() {
    // One client, one session manager, one store of tokens for the run.
    if (_client) return;
    // A fresh installation gets its player id here, before anything can ask for a session.
    EnsurePlayerId();
    const auto* start = _configService ? _configService->GetConfigSingleton<StartGameConfig>() : nullptr;
    SatoriConfig* config = start ? start->SatoriConfig.Get(_configService) : nullptr;
    if (!config) throw std::logic_error("[Satori] Connect: the start config references no SatoriConfig");
    // A connection given through SetConnection replaces the build's settings as a whole; the two
    // are not merged field by field.
    const BuildProperties::SatoriConfiguration connection = _connection.value_or(BuildProperties::Default().Satori);
    if (!IsUsableSatoriConnection(connection)) throw std::logic_error("[Satori] Connect: the build properties hold no live-ops connection");

    std::shared_ptr<ILiveOpsClient> client = _clientFactory(connection);
    if (!client) throw std::logic_error("[Satori] Connect: the client factory made no client");
    client->SetTimeout(config->Timeout);
    client->SetRetryPolicy(std::make_shared<ExponentialBackoffAndJitter>(config->RetryBaseDelayMs, config->RetryMaxCount));
    // The session manager keeps a pointer to this config, not a copy, so the config object must
    // stay alive as long as the manager is used.
    _sessionManager = std::make_shared<SessionManager>(*this, *config, _credentials);
    _client = std::move(client);

    // The lower bound is applied before the cast: a configured 0 or -5 becomes 1, whereas -5 cast
    // straight to size_t would turn into an enormous capacity.
    const auto capacity = static_cast<std::size_t>(std::max(config->EventQueueMaxSize, 1));
    // The callback is handed to the file-backed store and to the analytics, so it tests its
    // reference to the service before reporting.
    auto reporter = [self = engine::Ref<SatoriService>(this)](const std::string& title, const std::string& message) {
        if (self) self->ReportProblem(title, message);
    };
    auto store = _queueFile ? std::make_unique<engine::SqliteQueue>(*_queueFile, SatoriEventQueue::TableName, capacity, reporter)
                            : std::make_unique<engine::SqliteQueue>(SatoriEventQueue::TableName, capacity);
    _satoriAnalytics = SatoriAnalytics::Create(*this, std::make_shared<SatoriEventQueue>(std::move(store)), *config, reporter);
    // Connect does not wait for the launch flush; it returns while the sending may still be going
    // on.
    _satoriAnalytics->FlushOnLaunchAsync().Forget();
}

// The crash service takes the title separately, while the log gets one line: title "Queue" and
// message "full" give "[Satori] Queue: full".
void SatoriService::ReportProblem(const std::string& title, const std::string& message) {
    if (_crashlyticsService)
        _crashlyticsService->LogError(title, "[Satori] " + message);
    else
        ELog::LogError("[Satori] " + title + ": " + message);
}

// Once connected, the event is tracked before this returns and the task is already complete.
// Earlier, the returned task stays pending until Connect has made the analytics.
engine::Task<void> SatoriService::SendTrackingEventAsync(SatoriEvent satoriEvent) {
    if (_satoriAnalytics) {
        _satoriAnalytics->Track(satoriEvent);
        return engine::Task<void>::CompletedTask();
    }
    return TrackWhenConnected(engine::Ref<SatoriService>(this), std::move(satoriEvent));
}

// Static, with the service passed as a reference that is tested again after each frame: if the
// service goes away first, the loop ends and the event is dropped.
engine::Task<void> SatoriService::TrackWhenConnected(engine::Ref<SatoriService> self, SatoriEvent satoriEvent) {
    while (self && !self->_satoriAnalytics) co_await engine::NextFrame();
    if (self) self->_satoriAnalytics->Track(satoriEvent);
}

engine::Task<std::optional<LiveOpsSession>> SatoriService::GetSessionAsync() {
    if (!_sessionManager) return engine::Task<std::optional<LiveOpsSession>>::FromResult(std::nullopt);
    return _sessionManager->GetSessionAsync();
}

// Has a side effect on first use, unlike GetPlayerId. The new id is saved at once, since an id
// lost before the next flush would give the player a different identity on the next launch.
std::string SatoriService::EnsurePlayerId() {
    if (!_storageService) throw std::logic_error("[Satori] EnsurePlayerId: no key-value store is registered");
    std::string id = _storageService->Get<std::string>(PlayerIdHelper::PlayerIdKey, "");
    if (!id.empty()) return id;
    id = Guid::NewGuid().ToString('D');
    _storageService->Set<std::string>(PlayerIdHelper::PlayerIdKey, id);
    _storageService->Save();
    return id;
}

std::optional<std::string> SatoriService::GetPlayerId() const {
    std::string id = _storageService ? _storageService->Get<std::string>(PlayerIdHelper::PlayerIdKey, "") : std::string();
    if (id.empty()) return std::nullopt;
    return id;
}

// Forgetting the id also disqualifies the cached session: its identity no longer equals the stored
// id, so the next session request logs in again, and that login creates a new id.
void SatoriService::ForgetPlayerId() {
    if (_storageService) _storageService->DeleteKey(PlayerIdHelper::PlayerIdKey);
}

// Without a client the failure travels in the returned task rather than being thrown here. The
// closure shares ownership of the client, and the gate's coroutine holds the closure as a
// parameter, so the client and the captured arguments outlive both the wait and the request.
template <class T>
engine::Task<T> SatoriService::Gated(std::function<engine::Task<T>(ILiveOpsClient&)> call) {
    std::shared_ptr<ILiveOpsClient> client = _client;
    if (!client) return engine::Task<T>::FromException(std::make_exception_ptr(std::logic_error("[Satori] not connected")));
    return _requestGate.RunExclusiveAsync<T>([client, call = std::move(call)] { return call(*client); });
}

// A separate path from Gated because the gate's generic version stores its result in
// std::optional<T>, which cannot hold void.
engine::Task<void> SatoriService::GatedVoid(std::function<engine::Task<void>(ILiveOpsClient&)> call) {
    std::shared_ptr<ILiveOpsClient> client = _client;
    if (!client) return engine::Task<void>::FromException(std::make_exception_ptr(std::logic_error("[Satori] not connected")));
    return _requestGate.RunExclusiveAsync([client, call = std::move(call)] { return call(*client); });
}

// Called by the session manager's login. It returns the session without caching it; storing
// session and tokens is left to the manager.
engine::Task<LiveOpsSession> SatoriService::AuthenticateAsync(std::string id, Properties defaultProperties) {
    return Gated<LiveOpsSession>([id = std::move(id), defaultProperties = std::move(defaultProperties)](ILiveOpsClient& client) {
        return client.AuthenticateAsync(id, defaultProperties);
    });
}

engine::Task<LiveOpsSession> SatoriService::SessionRefreshAsync(LiveOpsSession session) {
    return Gated<LiveOpsSession>([session = std::move(session)](ILiveOpsClient& client) { return client.SessionRefreshAsync(session); });
}

engine::Task<void> SatoriService::AuthenticateLogoutAsync(LiveOpsSession session) {
    return GatedVoid([session = std::move(session)](ILiveOpsClient& client) { return client.SessionLogoutAsync(session); });
}

engine::Task<std::optional<std::vector<RemoteConfigFlag>>> SatoriService::GetFlagsAsync(std::optional<LiveOpsSession> session) {
    using Flags = std::optional<std::vector<RemoteConfigFlag>>;
    // Having no session is answered before the client check, so this gives none even before
    // Connect, while a call with a session would fail there.
    if (!session) return engine::Task<Flags>::FromResult(std::nullopt);
    return Gated<Flags>([session = std::move(*session)](ILiveOpsClient& client) { return SatoriFlagsOrNone(client.GetFlagsAsync(session)); });
}

engine::Task<std::vector<SatoriLiveEvent>> SatoriService::GetLiveEventsAsync(LiveOpsSession session, std::int32_t pastRunCount,
                                                                             std::int32_t futureRunCount, std::string startTimeSec,
                                                                             std::string endTimeSec) {
    return Gated<std::vector<SatoriLiveEvent>>(
        [session = std::move(session), pastRunCount, futureRunCount, startTimeSec = std::move(startTimeSec),
         endTimeSec = std::move(endTimeSec)](ILiveOpsClient& client) {
            return client.GetLiveEventsAsync(session, pastRunCount, futureRunCount, startTimeSec, endTimeSec);
        });
}

// The closure owns its copies of the session and the events, so the caller need not keep either
// alive while the request waits its turn.
engine::Task<void> SatoriService::SendEventsAsync(LiveOpsSession session, std::vector<SatoriEvent> events) {
    return GatedVoid([session = std::move(session), events = std::move(events)](ILiveOpsClient& client) {
        return client.EventsAsync(session, events);
    });
}

// The test belongs here because the coroutine behind it uses _sessionManager without checking.
engine::Task<bool> SatoriService::UpdateUserPropertiesAsync(Properties customProperties, bool recompute) {
    if (!_sessionManager) return engine::Task<bool>::FromResult(false);
    return UpdateUserProperties(std::move(customProperties), recompute);
}

engine::Task<bool> SatoriService::UpdateUserProperties(Properties customProperties, bool recompute) {
    // Fetched outside the gate on purpose: getting a session may itself send a refresh or a login
    // through the gate. Awaited from inside a gated call, that request would wait for a turn its
    // own caller holds.
    const std::optional<LiveOpsSession> session = co_await _sessionManager->GetSessionAsync();
    if (!session) co_return false;
    try {
        // Named first: the request is a task of its own, not a temporary of the await.
        std::function<engine::Task<void>(ILiveOpsClient&)> call = [session = *session, customProperties, recompute](ILiveOpsClient& client) {
            return client.UpdatePropertiesAsync(session, {}, customProperties, recompute);
        };
        engine::Task<void> request = GatedVoid(std::move(call));
        co_await request;
        co_return true;
    } catch (const std::exception&) {
        // The caller keeps what it sent for a later try; nothing to log here.
    }
    co_return false;
}

engine::Task<std::map<std::string, std::string>> SatoriService::GetUserExperimentsAsync() {
    if (!_client || !_sessionManager) return engine::Task<std::map<std::string, std::string>>::FromResult({});
    return GetUserExperiments();
}

// Relies on GetUserExperimentsAsync having checked the client and the session manager. The request
// has no try around it, so its failure reaches the caller, whereas a missing session or list
// yields an empty map.
engine::Task<std::map<std::string, std::string>> SatoriService::GetUserExperiments() {
    using Experiments = std::optional<std::vector<SatoriExperiment>>;
    std::map<std::string, std::string> byName;
    const std::optional<LiveOpsSession> session = co_await _sessionManager->GetSessionAsync();
    if (!session) co_return byName;
    std::function<engine::Task<Experiments>(ILiveOpsClient&)> call = [session = *session](ILiveOpsClient& client) {
        return client.GetAllExperimentsAsync(session);
    };
    engine::Task<Experiments> request = Gated<Experiments>(std::move(call));
    const Experiments list = co_await request;
    if (!list) co_return byName;
    // Entries X/"a", Y/none, X/"b" in that order give X = "b" and Y = "".
    for (const SatoriExperiment& experiment : *list) byName[experiment.Name] = experiment.PhaseVariantName.value_or("");
    co_return byName;
}

engine::Task<bool> SatoriService::LogoutAsync() {
    if (!_sessionManager) return engine::Task<bool>::FromResult(false);
    return _sessionManager->LogoutSessionAsync();
}

engine::Task<bool> SatoriService::LogoutAndForgetUserAsync() {
    if (!_sessionManager) return engine::Task<bool>::FromResult(false);
    return _sessionManager->LogoutAndForgetUserAsync();
}

// A pause stores the time and a resume measures from it. Pausing at 1,000,000 ms and resuming at
// 1,090,500 ms counts as 90.5 seconds away. A pause before Connect is not recorded, so the resume
// after it has nothing to measure.
void SatoriService::OnApplicationPause(bool paused) {
    if (!_sessionManager) return;
    const std::int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
    if (paused) {
        // Done on the way into the background, because the system may end a paused process without
        // another call.
        if (_satoriAnalytics) _satoriAnalytics->PersistQueue();
        _backgroundedAtUnixMs = nowMs;
        return;
    }
    // -1 means no pause is pending. Resetting it below makes each pause count once, so a second
    // resume in a row does nothing.
    if (_backgroundedAtUnixMs < 1) return;
    const double awaySeconds = static_cast<double>(nowMs - _backgroundedAtUnixMs) / 1000.0;
    _backgroundedAtUnixMs = -1;
    if (awaySeconds >= SatoriConfig::SessionInactivityThresholdSec) _sessionManager->ResetForInactivity();
}

}  // namespace parlor
