#include "Services/AnalyticsService/AnalyticsService.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Schemas/GeneratedCode/AppLaunchStarted.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/Engine.h"
#include "engine/storage/RegularFile.h"

namespace parlor {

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
    TrackEvent(AppLaunchStarted(elapsedMs, _isFirstSession), eventId);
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
    auto path = EventsPath();
    if (!path) return;
    try {
        std::error_code ignored;
        // The journal carries the player's ids: its folder and file are the owner's only.
        if (std::filesystem::create_directories(path->parent_path(), ignored))
            std::filesystem::permissions(path->parent_path(), std::filesystem::perms::owner_all, ignored);
        const std::string error = engine::RegularFile::Append(
            *path, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n',
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        if (!error.empty())
            ELog::LogError("[AnalyticsService] AnalyticsWriteError: cannot append to " + path->string() + ": " + error);
    } catch (const std::exception& e) {
        ELog::LogError(std::string("[AnalyticsService] AnalyticsWriteError: ") + e.what());
    }
}

}  // namespace parlor
