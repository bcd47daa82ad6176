#include "Services/AnalyticsService/AnalyticsService.h"

#include <deque>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Schemas/GeneratedCode/AppLaunchStarted.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/Engine.h"
#include "engine/storage/LineJournal.h"

namespace parlor {

struct AnalyticsService::Dispatch {
    explicit Dispatch(std::unique_ptr<engine::LineJournal> j) : journal(std::move(j)) {}
    void Drain() {
        while (!pending.empty()) {
            journal->Append(pending.front());
            pending.pop_front();
        }
    }
    std::unique_ptr<engine::LineJournal> journal;
    std::deque<std::string> pending;
};

AnalyticsService::AnalyticsService() { _receivesUpdates = false; }

AnalyticsService::~AnalyticsService() {
    if (!_dispatch) return;
    _dispatch->Drain();
    _dispatch->journal->Flush();
}

void AnalyticsService::SetDataDirectory(std::filesystem::path dataDirectory, std::uintmax_t maxJournalBytes) {
    if (_dispatch) _dispatch->Drain();
    _dataDirectory = std::move(dataDirectory);
    _dispatch = std::make_shared<Dispatch>(std::make_unique<engine::LineJournal>(
        *_dataDirectory / EventsFile, maxJournalBytes,
        [](const std::string& message) { ELog::LogError("[AnalyticsService] AnalyticsWriteError: " + message); }));
}

void AnalyticsService::Flush() {
    if (_dispatch) _dispatch->journal->Flush();
}

void AnalyticsService::UpdateService(float) { Flush(); }

void AnalyticsService::Init(ContextBase& context) { _storageService = context.TryGetService<IStorageService>(); }

bool AnalyticsService::SetAttributionAuthorization(bool isAuthorized) {
    // No provider adapters exist yet: the consent is only noted with the events.
    AppendLine({{"name", "analytics_initialized"}, {"fields", {{"is_authorized", isAuthorized}}}, {"value", nullptr}});
    return true;
}

void AnalyticsService::StartSession() {
    std::string previous = _storageService ? _storageService->Get<std::string>(SessionIdKey, "") : std::string();
    _isFirstSession = previous.empty() && _sessionId.empty();
    _sessionId = Guid::NewGuid().ToString('D');
    if (_storageService) {
        _storageService->Set<std::string>(SessionIdKey, _sessionId);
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

std::optional<std::filesystem::path> AnalyticsService::EventsPath() const {
    if (!_dataDirectory) return std::nullopt;
    return *_dataDirectory / EventsFile;
}

void AnalyticsService::TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue,
                                        const nlohmann::json& fields) {
    nlohmann::json line = {{"name", eventName}, {"fields", fields.is_null() ? nlohmann::json::object() : fields}};
    line["value"] = eventValue ? nlohmann::json(*eventValue) : nlohmann::json(nullptr);
    AppendLine(line);
}

void AnalyticsService::TrackEvent(const IGeneratedDataSchema& eventData, std::optional<Guid> eventIdOverride) {
    if (!EventsPath()) return;
    try {
        Guid eventId = eventIdOverride.value_or(Guid::NewGuid());
        AppendLine({{"name", eventData.GetName()},
                    {"event_id", eventId.ToString('D')},
                    {"record", nlohmann::json::parse(eventData.ToJson())}});
    } catch (const std::exception& e) {
        ELog::LogError(std::string("[AnalyticsService] AnalyticsWriteError: ") + e.what());
    }
}

void AnalyticsService::AppendLine(const nlohmann::json& line) const {
    if (!_dispatch) return;
    // Made now, written when the main thread next drains its queue.
    _dispatch->pending.push_back(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    MainThreadHelper::QueueOnMainThread([dispatch = _dispatch] { dispatch->Drain(); });
}

}  // namespace parlor
