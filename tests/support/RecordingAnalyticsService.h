/*
 * Stands in for the analytics service and turns each tracking call into a plain struct appended to
 * the list for its kind of event. Tests run the code under test, then read the public lists
 * directly or filter the first two by name through Custom and Typed. Order is kept within a list,
 * but nothing records how events of different lists were interleaved.
 */
#pragma once

#include <cstdint>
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
        // Empty when the event was sent without a value, which stays distinct from a value of 0.
        std::optional<float> value;
        nlohmann::json fields;
    };
    struct ProgressionEvent {
        ProgressionStatus status;
        // Holds three entries, one for each level of the call; a level passed as "" keeps its
        // place as an empty string.
        std::vector<std::string> progression;
        std::int32_t value;
        nlohmann::json fields;
    };
    struct AdImpression {
        std::string adPlatform, adSource, adFormat, adUnitName, currency;
        double value;
    };
    struct TypedEvent {
        std::string name;
        nlohmann::json record;
        // The override given by the caller, empty when there was none; an id inside the record
        // itself is not copied here.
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
        // Parsing the text lets tests compare single members, and a schema that produces malformed
        // JSON throws here, at the moment of sending.
        typed.push_back({eventData.GetName(), nlohmann::json::parse(eventData.ToJson()), eventIdOverride});
    }

    void TrackProgressionEvent(ProgressionStatus progressionStatus, const std::string& progression01,
                               const std::string& progression02, const std::string& progression03, std::int32_t value,
                               const nlohmann::json& fields) override {
        progression.push_back({progressionStatus, {progression01, progression02, progression03}, value, fields});
    }
    void TrackAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adFormat,
                           const std::string& adUnitName, const std::string& currency, double value) override {
        adImpressions.push_back({adPlatform, adSource, adFormat, adUnitName, currency, value});
    }

    // The events with this name, oldest first.
    std::vector<CustomEvent> Custom(const std::string& name) const {
        // The matches are copied, so a result stays valid after Clear or after further events
        // arrive.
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
    // Empties all four lists together, so a test can drop the events of its set-up and look only
    // at what a later step sends.
    void Clear() {
        custom.clear();
        typed.clear();
        progression.clear();
        adImpressions.clear();
    }

    std::vector<CustomEvent> custom;
    std::vector<TypedEvent> typed;
    std::vector<ProgressionEvent> progression;
    std::vector<AdImpression> adImpressions;
};

}  // namespace parlor::test
