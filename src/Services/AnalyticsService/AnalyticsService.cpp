/*
 * Turns app, session and gameplay events into queued deliveries that later run on the main thread
 * and pass every event to the started analytics adapters. What a typed record needs from the game
 * and the device is read when it is tracked, not when it is delivered. Adapters are inserted
 * first, SetAttributionAuthorization then starts them, and StartSession reports ends left by an
 * earlier run before it opens a new session. The current session is checkpointed in storage from
 * the update, so a run that stops without notice can still be closed by the next one.
 */
#include "Services/AnalyticsService/AnalyticsService.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "DevOps/BuildProperties.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Core/Views/TouchInput.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Schemas/GeneratedCode/AppFocusChanged.h"
#include "Schemas/GeneratedCode/AppLaunchStarted.h"
#include "Schemas/GeneratedCode/AppQuitted.h"
#include "Schemas/GeneratedCode/SessionEnded.h"
#include "Schemas/GeneratedCode/SessionStarted.h"
#include "Schemas/GeneratedCode/SharedAnalyticsMetadata.h"
#include "Plugins/AudioOutputDetector/AudioOutputDetector.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/AnalyticsService/FirstSessionRetentionTracker.h"
#include "Services/AnalyticsService/Wrappers/IAnalyticsWrapper.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/GameStateService/GameStateTypeExtensions.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/PlayerSettings/IPlayerSettingsService.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SystemClock.h"
#include "engine/input/EventSystem.h"
#include "engine/world/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/platform/DeviceStatus.h"

namespace parlor {

namespace {

// A type text that matches none of the detector's three names, an empty one included, is reported
// as Unknown.
SharedAnalyticsMetadata::AudioOutput AudioOutputOf(const std::string& type) {
    if (type == AudioOutputDetector::WiredHeadset) return SharedAnalyticsMetadata::AudioOutput::WiredHeadset;
    if (type == AudioOutputDetector::Bluetooth) return SharedAnalyticsMetadata::AudioOutput::Bluetooth;
    if (type == AudioOutputDetector::Speaker) return SharedAnalyticsMetadata::AudioOutput::Speaker;
    return SharedAnalyticsMetadata::AudioOutput::Unknown;
}

// Unknown leaves the switch and shares the last return with a value outside the enum.
SharedAnalyticsMetadata::NetworkType NetworkTypeOf(engine::NetworkReachability reachability) {
    switch (reachability) {
        case engine::NetworkReachability::NotReachable: return SharedAnalyticsMetadata::NetworkType::NotReachable;
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return SharedAnalyticsMetadata::NetworkType::ReachableViaCarrierDataNetwork;
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return SharedAnalyticsMetadata::NetworkType::ReachableViaLocalAreaNetwork;
        case engine::NetworkReachability::Unknown: break;
    }
    return SharedAnalyticsMetadata::NetworkType::Unknown;
}

// An exception_ptr can only be looked into by throwing it again, hence the local try. The pointer
// must not be null; ForEachWrapper passes the exception it is just handling.
std::string AnalyticsFailureMessage(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

// Deliveries wait here in queue order; each closure queued on the main thread runs the oldest,
// so a delivery still waiting when the service goes can be run then.
struct AnalyticsService::Deliveries {
    // The queue may be empty here: RunAll can have run deliveries whose main-thread closures are
    // still to come, and those closures then find nothing. The delivery is moved out and popped
    // before it runs, so one that queues more work or throws is not run a second time.
    void RunNext() {
        if (pending.empty()) return;
        auto delivery = std::move(pending.front());
        pending.pop_front();
        delivery();
    }
    // Also runs what a delivery adds while this loop is going.
    void RunAll() {
        while (!pending.empty()) RunNext();
    }
    // Queue adds at the back and RunNext takes from the front, which keeps the order of the calls.
    std::deque<std::function<void()>> pending;
};

// The queue is shared so that closures on the main thread can hold it weakly and notice that the
// service has gone. _sessionId stays the same for the life of this object, unlike
// _analyticsSessionId, which MintSession replaces.
AnalyticsService::AnalyticsService() : _deliveries(std::make_shared<Deliveries>()), _sessionId(Guid::NewGuid().ToString('D')) {
    _receivesUpdates = false;
    _pauseConnection = engine::Application::PauseChanged().Connect([this](bool paused) { OnApplicationPause(paused); });
    _quitConnection = engine::Application::Quitting().Connect([this] { OnApplicationQuit(); });
}

// The signals are cut first so that no callback can enter a half-destroyed service. The waiting
// deliveries use `this` and the adapters, so they must run here, while the members still exist;
// closures that come later can no longer lock the queue and do nothing.
AnalyticsService::~AnalyticsService() {
    _stateExitedConnection.Disconnect();
    _pauseConnection.Disconnect();
    _quitConnection.Disconnect();
    _deliveries->RunAll();
}

// Either clock may be left empty; NowUnixMs and SecondsSinceStart then fall back to the engine's
// time.
void AnalyticsService::SetClocks(Clocks clocks) { _clocks = std::move(clocks); }

// Takes the injected clock first, then the running engine's, then the system's, so it also works
// before an engine exists.
std::int64_t AnalyticsService::NowUnixMs() const {
    if (_clocks.unixMsNow) return _clocks.unixMsNow();
    engine::Engine* running = engine::Engine::TryCurrent();
    const auto now = running ? running->Clock().UtcNow() : std::chrono::system_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

// Real seconds, not scaled by game time; 0 when there is neither an injected clock nor a running
// engine.
double AnalyticsService::SecondsSinceStart() const {
    if (_clocks.secondsSinceStart) return _clocks.secondsSinceStart();
    engine::Engine* running = engine::Engine::TryCurrent();
    return running ? running->GetTime().UnscaledTime() : 0.0;
}

// A negative level gives -1 instead of a percentage. In the default rounding mode 0.125 becomes
// 12.5 and then 12, while 0.375 becomes 37.5 and then 38.
std::int64_t AnalyticsService::BatteryPercent(float level) {
    if (level < 0.0f) return -1;
    // Halves go to the even neighbour, as the device's own figures do.
    return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(level) * 100.0));
}

// False until SetAttributionAuthorization has made the tracker, so ask only after that call.
bool AnalyticsService::IsFirstSession() const { return _retentionTracker && _retentionTracker->IsFirstSession(); }

// Takes ownership of the adapter. A position past the end appends: with two adapters waiting,
// position 9 is cut to 2.
void AnalyticsService::InsertWrapper(std::size_t position, std::unique_ptr<IAnalyticsWrapper> wrapper) {
    // By then the waiting list has been moved away and started, so an adapter added now would not
    // be initialised.
    if (_isAuthorizationSet) throw std::logic_error("The analytics adapters are fixed once SetAttributionAuthorization ran");
    if (!wrapper) throw std::invalid_argument("An analytics adapter must not be null");
    position = std::min(position, _wrappersToAdd.size());
    _wrappersToAdd.insert(_wrappersToAdd.begin() + static_cast<std::ptrdiff_t>(position), std::move(wrapper));
}

void AnalyticsService::UpdateService(float) {
    if (_retentionTracker) _retentionTracker->Tick();
    const std::int64_t now = NowUnixMs();
    // In whole milliseconds, "more than the interval less one" means "at least the interval". An
    // empty id means that no session has been minted yet, so there is nothing to checkpoint.
    if (!_analyticsSessionId.empty() && now - _lastCheckpointWriteUnixMs > CheckpointIntervalMs - 1) WriteCheckpoint();
    // Zero or less means that no delivery window is open. ClearPendingEnd sets the time back to
    // -1, so this happens once per window.
    if (_pendingEndClearAtUnixMs > 0 && now >= _pendingEndClearAtUnixMs) ClearPendingEnd();
    SampleLevelTouch();
}

// Without started adapters neither the event nor the time of leaving is recorded, so a pause
// before SetAttributionAuthorization has no effect on the session.
void AnalyticsService::OnApplicationPause(bool paused) {
    if (_wrappers.empty()) return;
    const double elapsed = SecondsSinceStart();
    if (paused) {
        _backgroundedAt = NowUnixMs();
        TrackEvent(AppFocusChanged(std::nullopt, elapsed, AppFocusChanged::EventType::Backgrounded));
        return;
    }
    // Stays empty when no time of leaving was noted, so the event tells "unknown" from "zero
    // seconds".
    std::optional<double> timeAwaySec;
    if (_backgroundedAt > 0) {
        const std::int64_t backgroundedAt = _backgroundedAt;
        timeAwaySec = static_cast<double>(NowUnixMs() - backgroundedAt) / 1000.0;
        // Reset so that a second return without a pause in between does not count the same absence
        // again.
        _backgroundedAt = -1;
        // The old session ends when the app was left, not when the player came back. This runs
        // before the Foregrounded event below, which therefore already carries the new session's
        // id.
        if (*timeAwaySec >= ReturnThresholdSec) EndForInactivity(backgroundedAt);
    }
    TrackEvent(AppFocusChanged(timeAwaySec, elapsed, AppFocusChanged::EventType::Foregrounded));
}

// No session end is reported here. The checkpoint carries the session's last moment over to the
// next run, where StartSession reports the end.
void AnalyticsService::OnApplicationQuit() {
    if (_wrappers.empty()) return;
    WriteCheckpoint();
    TrackEvent(AppQuitted(SecondsSinceStart(), SessionLevelsPlayed(), SessionLevelsCompleted()));
    // Now, while the providers' services are still there to take them.
    _deliveries->RunAll();
}

// Gives 0 without a store, for a missing key, and for text that is not wholly a number or does not
// fit: "12x" reads as 0, not 12. Callers treat a start of 0 as no valid session.
std::int64_t AnalyticsService::ReadInt64(const char* key) const {
    if (!_storageService) return 0;
    // Kept as decimal text: the store has no 64-bit numbers, and a Unix time in milliseconds
    // does not fit 32 bits.
    const std::string text = _storageService->Get<std::string>(key, "");
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Needs a store; both callers check for one first.
void AnalyticsService::WriteInt64(const char* key, std::int64_t value) {
    _storageService->Set<std::string>(key, std::to_string(value));
}

// Stores the id, the start and the time last seen, which are what a later run needs to report the
// end of this session.
void AnalyticsService::WriteCheckpoint() {
    if (_analyticsSessionId.empty()) return;
    const std::int64_t now = NowUnixMs();
    if (_storageService) {
        _storageService->Set<std::string>(CheckpointSessionIdKey, _analyticsSessionId);
        WriteInt64(CheckpointSessionStartKey, _sessionStartUnixMs);
        WriteInt64(CheckpointLastSeenKey, now);
        _storageService->Save();
    }
    // Set even without a store, or UpdateService would come back here on every update.
    _lastCheckpointWriteUnixMs = now;
}

// Moves an ended session from the checkpoint keys to the pending-end keys. Both changes go into
// one Save, so that the saved store holds the session under one set of keys. There is room for one
// pending end; a second call overwrites the first.
void AnalyticsService::PromoteToPendingEnd(const std::string& id, std::int64_t start, std::int64_t lastSeen) {
    if (_storageService) {
        _storageService->Set<std::string>(PendingEndSessionIdKey, id);
        WriteInt64(PendingEndSessionStartKey, start);
        WriteInt64(PendingEndSessionLastSeenKey, lastSeen);
        for (const char* key : {CheckpointSessionIdKey, CheckpointSessionStartKey, CheckpointLastSeenKey}) _storageService->DeleteKey(key);
        _storageService->Save();
    }
    // Nothing confirms that a provider received the end, so the keys are kept for this window. If
    // the run stops before it is over, StartSession finds them and reports the end again.
    _pendingEndClearAtUnixMs = NowUnixMs() + PendingEndDeliveryWindowMs;
}

// Closes the window even without a store, so the update stops checking for it.
void AnalyticsService::ClearPendingEnd() {
    if (_storageService) {
        for (const char* key : {PendingEndSessionIdKey, PendingEndSessionStartKey, PendingEndSessionLastSeenKey})
            _storageService->DeleteKey(key);
        _storageService->Save();
    }
    _pendingEndClearAtUnixMs = -1;
}

// Drops only the stored copy; the session id in memory is untouched. StartSession uses it for a
// checkpoint that cannot be reported.
void AnalyticsService::ClearCheckpoint() {
    if (!_storageService) return;
    for (const char* key : {CheckpointSessionIdKey, CheckpointSessionStartKey, CheckpointLastSeenKey}) _storageService->DeleteKey(key);
    _storageService->Save();
}

// The id and the start must be set before WriteCheckpoint, which stores both and returns early on
// an empty id. Saving before tracking means the session can be closed by a later run even if this
// one stops right after.
void AnalyticsService::MintSession() {
    const Guid id = Guid::NewGuid();
    _analyticsSessionId = id.ToString('D');
    _sessionStartUnixMs = NowUnixMs();
    WriteCheckpoint();
    TrackEventWithSessionId(SessionStarted(id), _analyticsSessionId, std::nullopt);
}

// False, with nothing tracked, for an unreadable id, a missing start or an end before the start.
// The length is cut to whole seconds: a start of 1000 and an end of 62999 give 61. The stored id
// goes along as the override so that the record belongs to the session that ended.
bool AnalyticsService::ReportStoredEnd(const std::string& id, std::int64_t start, std::int64_t end) {
    const std::optional<Guid> guid = Guid::TryParse(id);
    if (!guid || start <= 0 || end < start) return false;
    TrackEventWithSessionId(SessionEnded((end - start) / 1000, *guid), id, std::nullopt);
    return true;
}

// Closes the current session at the given time and opens the next one; does nothing before the
// first session.
void AnalyticsService::EndForInactivity(std::int64_t endUnixMs) {
    if (_analyticsSessionId.empty()) return;
    if (const std::optional<Guid> guid = Guid::TryParse(_analyticsSessionId)) {
        // The clock may have been set back since the start, so a negative length becomes 0. A
        // start of 10000 and an end of 70900 give 60 seconds.
        const std::int64_t length = std::max<std::int64_t>(0, (endUnixMs - _sessionStartUnixMs) / 1000);
        const std::string ending = _analyticsSessionId;
        // Must come before MintSession: promoting deletes the checkpoint keys, and would otherwise
        // delete those of the new session.
        PromoteToPendingEnd(ending, _sessionStartUnixMs, endUnixMs);
        TrackEventWithSessionId(SessionEnded(length, *guid), ending, std::nullopt);
    }
    MintSession();
}

// Any of these may be absent; the code that uses them checks for null, so the service also works
// in a context without storage or game state.
void AnalyticsService::Init(ContextBase& context) {
    _storageService = context.TryGetService<IStorageService>();
    _gameStateService = context.TryGetService<IGameStateService>();
    _crashlyticsService = context.TryGetService<ICrashlyticsService>();
    _playerSettings = context.TryGetService<IPlayerSettingsService>();
}

// Leaving a mini-game state clears the level context, so that records tracked afterwards are not
// stamped with a level that is over.
void AnalyticsService::Activate() {
    if (!_gameStateService) return;
    _stateExitedConnection = _gameStateService->StateExited().Connect([this](GameStateType exited) {
        if (GameStateTypeExtensions::IsMiniGameState(exited)) ResetLevelContext();
    });
}

// Starts the waiting adapters once; a later call returns true without starting them again.
bool AnalyticsService::SetAttributionAuthorization(bool) {
    if (_isAuthorizationSet) return true;
    _isAuthorizationSet = true;
    _wrappers = std::move(_wrappersToAdd);
    _wrappersToAdd.clear();
    // One adapter that cannot start must not cost the others, nor the session after this; it
    // leaves the list, since its provider never started.
    std::vector<std::unique_ptr<IAnalyticsWrapper>> started;
    for (auto& wrapper : _wrappers) {
        try {
            wrapper->Init();
            // Moved only after Init has returned. When Init throws, the pointer is still set, so
            // the handler can ask the adapter for its name, and the adapter is destroyed when the
            // list is replaced below.
            started.push_back(std::move(wrapper));
        } catch (...) {
            ReportError(WrapperInitFailedTitle, "[Analytics] Init failed for " + wrapper->GetWrapperName(), std::current_exception());
        }
    }
    _wrappers = std::move(started);
    // Made after the adapters have started, so what the tracker reports can reach them. Its first
    // clock counts seconds since the start, its second Unix time in seconds, not milliseconds.
    _retentionTracker = std::make_unique<FirstSessionRetentionTracker>(
        *this, _storageService,
        FirstSessionRetentionTracker::Clocks{[this] { return SecondsSinceStart(); }, [this] { return NowUnixMs() / 1000; }});
    // A store from before the retention flag existed has seen a run already: that run was the
    // first, not this one.
    if (_storageService && _storageService->HasKey(SessionIdKey)) {
        // Must be in the store before the tracker's Initialize below. Deleting the old key in the
        // same save makes this happen once per store.
        _storageService->Set<bool>(FirstSessionRetentionTracker::FirstSessionStartedKey, true);
        _storageService->DeleteKey(SessionIdKey);
        _storageService->Save();
    }
    _retentionTracker->Initialize();
    return true;
}

// The order matters: the pending end is cleared before the checkpoint is promoted into the same
// keys, and the new session is minted last because its checkpoint overwrites the old one.
void AnalyticsService::StartSession() {
    if (_storageService) {
        // An end the last run reported but may have died before delivering goes again.
        const std::string pendingId = _storageService->Get<std::string>(PendingEndSessionIdKey, "");
        if (!pendingId.empty()) {
            ReportStoredEnd(pendingId, ReadInt64(PendingEndSessionStartKey), ReadInt64(PendingEndSessionLastSeenKey));
            // Cleared whether or not the end could be reported, so unreadable values are not tried
            // again on the next start.
            ClearPendingEnd();
        }
        // The session the last run left behind ends at its last checkpoint.
        const std::string checkpointId = _storageService->Get<std::string>(CheckpointSessionIdKey, "");
        if (!checkpointId.empty()) {
            const std::int64_t start = ReadInt64(CheckpointSessionStartKey);
            const std::int64_t lastSeen = ReadInt64(CheckpointLastSeenKey);
            const std::optional<Guid> guid = Guid::TryParse(checkpointId);
            // The same tests as in ReportStoredEnd, made before promoting so that a damaged
            // checkpoint does not become a pending end.
            if (guid && start > 0 && lastSeen >= start) {
                PromoteToPendingEnd(checkpointId, start, lastSeen);
                ReportStoredEnd(checkpointId, start, lastSeen);
            } else {
                ClearCheckpoint();
            }
        }
    }
    MintSession();
}

// The custom event and the typed record share one event id, so the two can be matched as the same
// launch. The time is cut to whole milliseconds: 1.2345 seconds give 1234.
void AnalyticsService::TrackAppLaunchStarted() {
    auto elapsedMs = static_cast<std::int64_t>(SecondsSinceStart() * 1000.0);
    Guid eventId = Guid::NewGuid();
    const bool isFirstSession = IsFirstSession();
    TrackCustomEvent("app_launch_started", std::nullopt,
                     {{"elapsed_since_engine_start_ms", elapsedMs},
                      {"is_first_session", isFirstSession},
                      {"event_id", eventId.ToString('D')}});
    TrackEvent(AppLaunchStarted(isFirstSession, elapsedMs), eventId);
}

// Call it on the main thread: the deque has no lock, and the closures that empty it run there. One
// closure is queued per delivery; which delivery it runs is decided by the order in the deque.
void AnalyticsService::Queue(std::function<void()> delivery) {
    _deliveries->pending.push_back(std::move(delivery));
    // The closure holds the queue weakly because the deliveries capture the service itself; a
    // strong hold would let them run after it is destroyed.
    MainThreadHelper::QueueOnMainThread([deliveries = std::weak_ptr<Deliveries>(_deliveries)] {
        if (auto alive = deliveries.lock()) alive->RunNext();
    });
}

// An adapter that throws is logged and the next one is still called. The detail goes in front of
// the failure text, so a caller brings its own separator, as the typed event does with " : ".
void AnalyticsService::ForEachWrapper(const char* what, const std::string& detail,
                                      const std::function<void(IAnalyticsWrapper&)>& call) {
    for (auto& wrapper : _wrappers) {
        try {
            call(*wrapper);
        } catch (...) {
            ELog::LogError(std::string("[Analytics] Error tracking ") + what + " with " + wrapper->GetWrapperName() + ": " +
                           detail + AnalyticsFailureMessage(std::current_exception()));
        }
    }
}

// The arguments are copied into the closure because the caller's references may be gone when it
// runs. Null fields become an empty object, so adapters are handed an object by default.
void AnalyticsService::TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue,
                                        const nlohmann::json& fields) {
    Queue([this, eventName, eventValue, fields = fields.is_null() ? nlohmann::json::object() : fields]() mutable {
        ForEachWrapper("custom event", "", [&](IAnalyticsWrapper& wrapper) { wrapper.TrackCustomEvent(eventName, eventValue, fields); });
    });
}

void AnalyticsService::TrackProgressionEvent(ProgressionStatus progressionStatus, const std::string& progression01,
                                             const std::string& progression02, const std::string& progression03,
                                             std::int32_t value, const nlohmann::json& fields) {
    // Taken now, like a typed record's metadata: the lives when the level's step was reported,
    // and no provider is read while the service goes.
    const std::int32_t lives = ReportedAttemptLives();
    Queue([this, progressionStatus, progression01, progression02, progression03, value, lives,
           fields = fields.is_null() ? nlohmann::json::object() : fields]() mutable {
        ForEachWrapper("progression event", "", [&](IAnalyticsWrapper& wrapper) {
            wrapper.TrackProgressionEvent(progressionStatus, progression01, progression02, progression03, value, lives, fields);
        });
    });
}

void AnalyticsService::TrackResourceEvent(ResourceFlow flowType, const std::string& currency, float amount,
                                          const std::string& itemType, const std::string& itemId, const nlohmann::json& fields) {
    Queue([this, flowType, currency, amount, itemType, itemId, fields = fields.is_null() ? nlohmann::json::object() : fields]() mutable {
        ForEachWrapper("resource event", "", [&](IAnalyticsWrapper& wrapper) {
            wrapper.TrackResourceEvent(flowType, currency, amount, itemType, itemId, fields);
        });
    });
}

void AnalyticsService::TrackAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adFormat,
                                         const std::string& adUnitName, const std::string& currency, double value) {
    Queue([this, adPlatform, adSource, adFormat, adUnitName, currency, value] {
        ForEachWrapper("ad impression", "", [&](IAnalyticsWrapper& wrapper) {
            wrapper.TrackAdImpression(adPlatform, adSource, adFormat, adUnitName, currency, value);
        });
    });
}

// Without an override the record gets the id of the session that is current at this call.
void AnalyticsService::TrackEvent(const IGeneratedDataSchema& eventData, std::optional<Guid> eventIdOverride) {
    TrackEventWithSessionId(eventData, std::nullopt, eventIdOverride);
}

// The session override is for records about a session other than the current one, such as an end
// reported after a restart.
void AnalyticsService::TrackEventWithSessionId(const IGeneratedDataSchema& eventData, std::optional<std::string> sessionIdOverride,
                                               std::optional<Guid> eventIdOverride) {
    // Level-editor runs are no play: their records would skew the game's numbers.
    if (BootGameState::IsUsingLevelEditor) return;
    // Shared pointers because std::function needs a copyable closure; the adapters read the same
    // record and metadata.
    std::shared_ptr<IGeneratedDataSchema> record;
    std::shared_ptr<SharedAnalyticsMetadata> metadata;
    try {
        record = eventData.Clone();
        // Taken now: by the drain the game state or the level may be another.
        metadata = std::make_shared<SharedAnalyticsMetadata>(BuildSharedMetadata(sessionIdOverride, eventIdOverride));
    } catch (...) {
        ReportError(MetadataFailedTitle, "[Analytics] No metadata for " + eventData.GetName() + "; the record is dropped",
                    std::current_exception());
        return;
    }
    Queue([this, record, metadata] {
        ForEachWrapper("event", record->GetName() + " : ", [&](IAnalyticsWrapper& wrapper) { wrapper.TrackEvent(*record, *metadata); });
    });
}

void AnalyticsService::SampleLevelTouch() {
    // Without the event system there is no input to look at (and no count to lose).
    if (!engine::EventSystem::Current()) return;
    // The press is taken before the level is checked, so one made in a menu is used up there and
    // not counted when a level begins.
    if (!_presses.TakePress() || !IsPlayingLevel()) return;
    engine::Engine* running = engine::Engine::TryCurrent();
    engine::Camera* camera = running ? engine::Camera::Main(*running) : nullptr;
    const engine::Vector2 screen = camera ? camera->ScreenSize() : engine::Canvas::DefaultScreenSize;
    // A screen without an area would make the division below meaningless.
    if (screen.x <= 0 || screen.y <= 0) return;
    // Input positions are window pixels from the top left already.
    const engine::Vector2 at = TouchInput::LastPressedPosition();
    // Stored as fractions of the screen, so touches compare across devices: x 270 on a width of
    // 1080 is 0.25.
    RecordScreenTouch(at.x / screen.x, at.y / screen.y, NowUnixMs());
}

// Collects what a record says about its surroundings. A source that is absent leaves its fields at
// their defaults or gives a stated stand-by value, such as "Unknown" for the game state.
SharedAnalyticsMetadata AnalyticsService::BuildSharedMetadata(const std::optional<std::string>& sessionIdOverride,
                                                              std::optional<Guid> eventIdOverride) const {
    SharedAnalyticsMetadata metadata;
    metadata.EventId = eventIdOverride.value_or(Guid::NewGuid());
    if (sessionIdOverride)
        metadata.SessionId = *sessionIdOverride;
    else if (!_analyticsSessionId.empty())
        metadata.SessionId = _analyticsSessionId;
    metadata.GameState = _gameStateService ? std::string(EnumName(_gameStateService->CurrentState())) : std::string("Unknown");
    // Nothing of the meta-game is loaded while booting.
    const bool booting = _gameStateService && _gameStateService->CurrentState() == GameStateType::Boot;
    if (booting) {
        metadata.CoinsBalance = 0;
        metadata.LivesCount = 0;
    } else if (engine::Engine::TryCurrent()) {
        // Reached only with a running engine. The providers may still be missing from the locator,
        // and a missing inventory counts as 0 coins.
        const auto* inventory = ServiceLocator::Global().TryGet<InventoryDataProvider>();
        metadata.CoinsBalance = inventory ? inventory->GetResourceAmount(ResourceConfigConstants::Coins) : 0;
        metadata.LivesCount = ReportedAttemptLives();
        if (const auto* lives = ServiceLocator::Global().TryGet<LivesDataProvider>(); lives && lives->IsInfiniteLivesModeActive()) {
            // Whole seconds, cut down: 90.7 seconds left give 90, and an end that has just passed
            // gives 0 instead of a negative number.
            if (const auto left = lives->GetTimeUntilInfiniteLivesEnd())
                metadata.InfiniteLivesTtl = std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::seconds>(*left).count());
        }
    }
    ApplyLevelContext(metadata, CurrentLevelContext());
    if (_playerSettings) {
        metadata.IsMusicMuted = _playerSettings->IsMusicMuted();
        metadata.IsSfxMuted = _playerSettings->IsSoundsMuted();
    }
    // The build's properties are an asset: without a running engine there is none to read.
    if (engine::Engine::TryCurrent()) {
        metadata.AppVersion = BuildProperties::ApplicationVersion();
        metadata.BuildNumber = BuildProperties::Default().BuildNumber;
    }
    metadata.AudioOutputValue = AudioOutputOf(AudioOutputDetector::GetAudioOutputType());
    metadata.VolumeLevel = AudioOutputDetector::GetDeviceVolumeLevel();
    metadata.BatteryLevel = BatteryPercent(engine::DeviceStatus::BatteryLevel());
    metadata.BatteryStatus = std::string(engine::BatteryStateName(engine::DeviceStatus::Battery()));
    metadata.NetworkTypeValue = NetworkTypeOf(engine::DeviceStatus::Reachability());
    metadata.ScreenOrientation = std::string(engine::ScreenOrientationName(engine::DeviceStatus::Orientation()));
    // 1048576 is 1024 * 1024, so 157286400 bytes are reported as 150.
    metadata.MemoryUsedMb = engine::DeviceStatus::ProcessMemoryBytes() / 1048576;
    metadata.GcHeapMb = engine::DeviceStatus::HeapBytesInUse() / 1048576;
    metadata.GraphicsQuality = std::string(engine::DeviceStatus::GraphicsQualityName());
    return metadata;
}

// Outside a level nothing is written, so the level fields stay as the metadata was made, not
// filled with zeros that would look like a real level.
void AnalyticsService::ApplyLevelContext(SharedAnalyticsMetadata& metadata, const LevelContext& context) {
    if (!context.IsActive) return;
    metadata.Gameplay = context.Gameplay;
    // Attempts count from 1; a lower number means there is none to report and the field is left
    // alone.
    if (context.LevelAttemptNumber >= 1) metadata.LevelAttemptNumber = context.LevelAttemptNumber;
    metadata.LevelGameplayNumber = context.LevelGameplayNumber;
    metadata.LevelGlobalNumber = context.LevelGlobalNumber;
    // TryParse gives no value for an unreadable id, so bad level data costs this one field and not
    // the whole record.
    if (!context.LevelId.empty()) metadata.LevelId = Guid::TryParse(context.LevelId);
    if (!context.LevelLayoutId.empty()) metadata.LevelLayoutId = Guid::TryParse(context.LevelLayoutId);
    metadata.LevelSequenceName = context.LevelSequenceName;
    metadata.LevelSequenceNumber = context.LevelSequenceNumber;
    metadata.LevelSessionNumber = context.LevelSessionNumber;
}

// Falls back to the log when the context had no crash reporter, so the failure is still written
// somewhere.
void AnalyticsService::ReportError(const std::string& title, const std::string& message, std::exception_ptr failure) const {
    if (_crashlyticsService)
        _crashlyticsService->LogError(title, message, failure);
    else
        ELog::LogError("<b>" + title + "</b>\n" + message + "\n" + ExceptionText(failure));
}

}  // namespace parlor
