/*
 * Turns each analytics report into one JSON object and appends it to a list shared with the test.
 * Every line has a "name"; the other keys depend on the kind of report, with custom events and
 * typed events named by the event and the rest by a fixed name. Typed events also carry their
 * shared metadata, which goes through flat strings and is rebuilt by Unflattened.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/AnalyticsService/Wrappers/IAnalyticsWrapper.h"

namespace parlor::test {

// An adapter for fixtures without the providers' queues: it keeps every report in memory as the
// reader of the queues gives it (AnalyticsJournal.h), in the order delivered. The lines outlive
// the adapter, which the facade owns.
class RecordingAnalyticsWrapper final : public IAnalyticsWrapper {
public:
    using Lines = std::vector<nlohmann::json>;

    // The list must not be null, since every tracking method dereferences it unchecked. The test
    // keeps its own pointer to read the lines.
    explicit RecordingAnalyticsWrapper(std::shared_ptr<Lines> lines) : _lines(std::move(lines)) {}

    std::string GetWrapperName() const override { return "Recording"; }
    void TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue, nlohmann::json& fields) override {
        // A missing value is written as 0, so in the line it looks the same as a value of 0 that
        // was sent.
        _lines->push_back({{"name", eventName}, {"value", eventValue.value_or(0.0f)}, {"fields", FieldsOrEmpty(fields)}});
    }
    void TrackResourceEvent(IAnalyticsService::ResourceFlow flowType, const std::string& currency, float amount, const std::string& itemType,
                            const std::string& itemId, nlohmann::json& fields) override {
        // Any flow other than Sink is written as "Source".
        _lines->push_back({{"name", "resource_event"},
                           {"flow", flowType == IAnalyticsService::ResourceFlow::Sink ? "Sink" : "Source"},
                           {"currency", currency},
                           {"amount", amount},
                           {"item_type", itemType},
                           {"item_id", itemId},
                           {"fields", FieldsOrEmpty(fields)}});
    }
    // The unnamed number after the score is left out of the line.
    void TrackProgressionEvent(IAnalyticsService::ProgressionStatus progressionStatus, const std::string& progression01,
                               const std::string& progression02, const std::string& progression03, std::int32_t score, std::int32_t,
                               nlohmann::json& fields) override {
        // Any status other than Complete and Fail reads "Start".
        const char* status = progressionStatus == IAnalyticsService::ProgressionStatus::Complete ? "Complete"
                             : progressionStatus == IAnalyticsService::ProgressionStatus::Fail  ? "Fail"
                                                                                                 : "Start";
        _lines->push_back({{"name", "progression_event"},
                           {"status", status},
                           {"progression", {progression01, progression02, progression03}},
                           {"score", score},
                           {"fields", FieldsOrEmpty(fields)}});
    }
    // The metadata flattened, as the live-ops back end receives it, and read back.
    void TrackEvent(const IGeneratedDataSchema& eventData, const IGeneratedDataSchema& sharedMetadata) override {
        const nlohmann::json metadata = Unflattened(sharedMetadata.GetStringDictionary(false));
        nlohmann::json line = {{"name", eventData.GetName()}, {"record", nlohmann::json::parse(eventData.ToJson())}};
        // The id is lifted out of the metadata to the top of the line, as null when absent, so the
        // key can be relied on. It has to be read before the metadata is moved away in the next
        // step.
        line["event_id"] = metadata.contains("event_id") ? metadata["event_id"] : nlohmann::json(nullptr);
        line["metadata"] = std::move(metadata);
        _lines->push_back(std::move(line));
    }
    void TrackAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adFormat, const std::string& adUnitName,
                           const std::string& currency, double value) override {
        _lines->push_back({{"name", "ad_impression"},
                           {"ad_platform", adPlatform},
                           {"ad_source", adSource},
                           {"ad_format", adFormat},
                           {"ad_unit_name", adUnitName},
                           {"currency", currency},
                           {"value", value}});
    }
    void Init() override {}

    // Flattened texts as values again: "" null, a number, boolean, list or object as such, any
    // other text as text.
    static nlohmann::json Unflattened(const std::map<std::string, std::string>& flat) {
        // Starting from an object makes an empty map come out as {} and not as null.
        nlohmann::json values = nlohmann::json::object();
        for (const auto& [key, text] : flat) {
            // With exceptions switched off, text that is not JSON yields a discarded value instead
            // of throwing. So "12" becomes the number 12 and "true" a boolean, while "abc" is
            // discarded and kept as text below.
            nlohmann::json value = text.empty() ? nlohmann::json(nullptr) : nlohmann::json::parse(text, nullptr, false);
            // Text that parses as a JSON string is kept raw, quotes included. An id made of digits
            // alone turns into a number, but "007" stays text because JSON allows no leading
            // zeros.
            values[key] = value.is_discarded() || value.is_string() ? nlohmann::json(text) : value;
        }
        return values;
    }

private:
    // Null fields, or any other value that is not an object, become {}, so readers can look up
    // members without checking the type first.
    static nlohmann::json FieldsOrEmpty(const nlohmann::json& fields) { return fields.is_object() ? fields : nlohmann::json::object(); }

    std::shared_ptr<Lines> _lines;
};

}  // namespace parlor::test
