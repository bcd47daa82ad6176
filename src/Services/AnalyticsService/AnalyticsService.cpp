#include "Services/AnalyticsService/AnalyticsService.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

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
        std::filesystem::create_directories(path->parent_path(), ignored);
        std::ofstream out(*path, std::ios::app | std::ios::binary);
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        out.flush();
        if (!out) ELog::LogError("[AnalyticsService] AnalyticsWriteError: cannot append to " + path->string());
    } catch (const std::exception& e) {
        ELog::LogError(std::string("[AnalyticsService] AnalyticsWriteError: ") + e.what());
    }
}

}  // namespace parlor
