#include "Services/AnalyticsService/AnalyticsService.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Schemas/GeneratedCode/AppLaunchStarted.h"
#include "Schemas/GeneratedCode/SharedAnalyticsMetadata.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/AnalyticsService/Wrappers/IAnalyticsWrapper.h"
#include "Services/AnalyticsService/Wrappers/JournalAnalyticsWrapper.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/Engine.h"

namespace parlor {

namespace {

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
    void RunNext() {
        if (pending.empty()) return;
        auto delivery = std::move(pending.front());
        pending.pop_front();
        delivery();
    }
    void RunAll() {
        while (!pending.empty()) RunNext();
    }
    std::deque<std::function<void()>> pending;
};

AnalyticsService::AnalyticsService() : _deliveries(std::make_shared<Deliveries>()), _sessionId(Guid::NewGuid().ToString('D')) {
    _receivesUpdates = false;
}

AnalyticsService::~AnalyticsService() {
    _deliveries->RunAll();
    Flush();
}

void AnalyticsService::SetDataDirectory(std::filesystem::path dataDirectory, std::uintmax_t maxJournalBytes) {
    if (_isAuthorizationSet) throw std::logic_error("The analytics adapters are fixed once SetAttributionAuthorization ran");
    _dataDirectory = std::move(dataDirectory);
    auto journal = std::make_unique<JournalAnalyticsWrapper>(*_dataDirectory / EventsFile, maxJournalBytes);
    JournalAnalyticsWrapper* created = journal.get();
    auto previous = std::find_if(_wrappersToAdd.begin(), _wrappersToAdd.end(),
                                 [this](const auto& wrapper) { return _journal && wrapper.get() == _journal; });
    if (previous != _wrappersToAdd.end())
        *previous = std::move(journal);
    else
        _wrappersToAdd.push_back(std::move(journal));
    _journal = created;
}

std::optional<std::filesystem::path> AnalyticsService::EventsPath() const {
    if (!_dataDirectory) return std::nullopt;
    return *_dataDirectory / EventsFile;
}

void AnalyticsService::InsertWrapper(std::size_t position, std::unique_ptr<IAnalyticsWrapper> wrapper) {
    if (_isAuthorizationSet) throw std::logic_error("The analytics adapters are fixed once SetAttributionAuthorization ran");
    if (!wrapper) throw std::invalid_argument("An analytics adapter must not be null");
    position = std::min(position, _wrappersToAdd.size());
    _wrappersToAdd.insert(_wrappersToAdd.begin() + static_cast<std::ptrdiff_t>(position), std::move(wrapper));
}

void AnalyticsService::Flush() {
    if (_journal) _journal->Flush();
}

void AnalyticsService::UpdateService(float) { Flush(); }

void AnalyticsService::Init(ContextBase& context) {
    _storageService = context.TryGetService<IStorageService>();
    _gameStateService = context.TryGetService<IGameStateService>();
    _crashlyticsService = context.TryGetService<ICrashlyticsService>();
}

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
            started.push_back(std::move(wrapper));
        } catch (...) {
            ReportError(WrapperInitFailedTitle, "[Analytics] Init failed for " + wrapper->GetWrapperName(), std::current_exception());
            if (wrapper.get() == _journal) _journal = nullptr;
        }
    }
    _wrappers = std::move(started);
    return true;
}

void AnalyticsService::StartSession() {
    std::string previous = _storageService ? _storageService->Get<std::string>(SessionIdKey, "") : std::string();
    _isFirstSession = previous.empty() && _analyticsSessionId.empty();
    _analyticsSessionId = Guid::NewGuid().ToString('D');
    if (_storageService) {
        _storageService->Set<std::string>(SessionIdKey, _analyticsSessionId);
        _storageService->Save();
    }
}

void AnalyticsService::TrackAppLaunchStarted() {
    auto elapsedMs = static_cast<std::int64_t>(GetEngine().GetTime().UnscaledTime() * 1000.0);
    Guid eventId = Guid::NewGuid();
    TrackCustomEvent("app_launch_started", std::nullopt,
                     {{"elapsed_since_engine_start_ms", elapsedMs},
                      {"is_first_session", _isFirstSession},
                      {"event_id", eventId.ToString('D')}});
    TrackEvent(AppLaunchStarted(_isFirstSession, elapsedMs), eventId);
}

void AnalyticsService::Queue(std::function<void()> delivery) {
    _deliveries->pending.push_back(std::move(delivery));
    MainThreadHelper::QueueOnMainThread([deliveries = std::weak_ptr<Deliveries>(_deliveries)] {
        if (auto alive = deliveries.lock()) alive->RunNext();
    });
}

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
    const std::int32_t lives = CurrentLives();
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

void AnalyticsService::TrackEvent(const IGeneratedDataSchema& eventData, std::optional<Guid> eventIdOverride) {
    TrackEventWithSessionId(eventData, std::nullopt, eventIdOverride);
}

void AnalyticsService::TrackEventWithSessionId(const IGeneratedDataSchema& eventData, std::optional<std::string> sessionIdOverride,
                                               std::optional<Guid> eventIdOverride) {
    // Level-editor runs are no play: their records would skew the game's numbers.
    if (BootGameState::IsUsingLevelEditor) return;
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

std::int32_t AnalyticsService::CurrentLives() const {
    // Until levels keep the lives their attempt started with, the lives held now.
    const auto* lives = ServiceLocator::Global().TryGet<LivesDataProvider>();
    return lives ? lives->GetCurrentLives() : 0;
}

SharedAnalyticsMetadata AnalyticsService::BuildSharedMetadata(const std::optional<std::string>& sessionIdOverride,
                                                              std::optional<Guid> eventIdOverride) const {
    SharedAnalyticsMetadata metadata;
    metadata.EventId = eventIdOverride.value_or(Guid::NewGuid());
    metadata.SessionId = sessionIdOverride.value_or(_sessionId);
    metadata.GameState = _gameStateService ? std::string(EnumName(_gameStateService->CurrentState())) : std::string("Unknown");
    return metadata;
}

void AnalyticsService::ResourceChange(const ResourceData& delta, std::int32_t previousAmount, ResourceChanged::Source source,
                                      const std::optional<std::string>& sourceId) {
    IAnalyticsService::ResourceChange(delta, previousAmount, source, sourceId);
    const std::string resourceId = delta.Config.ToStringId();
    TrackResourceEvent(delta.Amount < 1 ? ResourceFlow::Sink : ResourceFlow::Source, "consumable",
                       static_cast<float>(std::abs(delta.Amount)), "resource", resourceId,
                       {{"resource_id", resourceId},
                        {"previous_amount", previousAmount},
                        {"new_amount", previousAmount + delta.Amount}});
}

void AnalyticsService::ReportError(const std::string& title, const std::string& message, std::exception_ptr failure) const {
    if (_crashlyticsService)
        _crashlyticsService->LogError(title, message, failure);
    else
        ELog::LogError("<b>" + title + "</b>\n" + message + "\n" + ExceptionText(failure));
}

}  // namespace parlor
