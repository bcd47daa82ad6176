#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Framework/Vantor/Services/VTService.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/AnalyticsService/IAnalyticsService.h"

namespace parlor::test {

// Keeps every analytics event in memory, free-form and typed, in the order sent.
class RecordingAnalyticsService final : public VTService<IAnalyticsService> {
public:
    struct CustomEvent {
        std::string name;
        std::optional<float> value;
        nlohmann::json fields;
    };
    struct TypedEvent {
        std::string name;
        nlohmann::json record;
        std::optional<Guid> eventId;
    };

    RecordingAnalyticsService() { _receivesUpdates = false; }
    void Init(ContextBase&) override {}
    void Activate() override {}

    void TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue,
                          const nlohmann::json& fields) override {
        custom.push_back({eventName, eventValue, fields});
    }
    void TrackEvent(const IGeneratedDataSchema& eventData, std::optional<Guid> eventIdOverride) override {
        typed.push_back({eventData.GetName(), nlohmann::json::parse(eventData.ToJson()), eventIdOverride});
    }

    // The events with this name, oldest first.
    std::vector<CustomEvent> Custom(const std::string& name) const {
        std::vector<CustomEvent> found;
        for (const auto& e : custom)
            if (e.name == name) found.push_back(e);
        return found;
    }
    std::vector<TypedEvent> Typed(const std::string& name) const {
        std::vector<TypedEvent> found;
        for (const auto& e : typed)
            if (e.name == name) found.push_back(e);
        return found;
    }
    void Clear() {
        custom.clear();
        typed.clear();
    }

    std::vector<CustomEvent> custom;
    std::vector<TypedEvent> typed;
};

}  // namespace parlor::test
