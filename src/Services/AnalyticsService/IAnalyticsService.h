#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Utilities/Guid.h"

namespace parlor {

class IGeneratedDataSchema;

// The analytics facade every subsystem reports through.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    // A free-form event: its name, an optional value and a JSON object of fields.
    virtual void TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue,
                                  const nlohmann::json& fields) = 0;
    // A typed record. With `eventIdOverride` the record carries that event id, so that the
    // free-form and the typed form of one occurrence share it; otherwise a new id is drawn.
    virtual void TrackEvent(const IGeneratedDataSchema& eventData, std::optional<Guid> eventIdOverride = std::nullopt) = 0;
    // The free-form events "screen_open" and "screen_close" with value 0.
    virtual void TrackScreenOpenEvent(const nlohmann::json& fields) { TrackCustomEvent("screen_open", 0.0f, fields); }
    virtual void TrackScreenCloseEvent(const nlohmann::json& fields) { TrackCustomEvent("screen_close", 0.0f, fields); }
};

}  // namespace parlor
