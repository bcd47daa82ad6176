#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace parlor {

// The analytics facade every subsystem reports through.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    // A free-form event: its name, an optional value and a JSON object of fields.
    virtual void TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue,
                                  const nlohmann::json& fields) = 0;
};

}  // namespace parlor
