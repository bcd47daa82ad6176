#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "Services/AnalyticsService/Wrappers/IAnalyticsWrapper.h"

namespace engine {
class LineJournal;
}

namespace parlor {

// The adapter that stands in for the providers: every report becomes one JSON line of the
// journal `path`, {"name","value","fields"} for a free-form event, {"name","event_id","record",
// "metadata"} for a typed record (the metadata's event id), and the progression, resource and
// ad-impression reports under the names "progression_event", "resource_event" and
// "ad_impression". Lines reach the disk on Flush; the journal is rotated past its bound.
class JournalAnalyticsWrapper final : public IAnalyticsWrapper {
public:
    static constexpr const char* WrapperName = "Journal";

    explicit JournalAnalyticsWrapper(std::filesystem::path path, std::uintmax_t maxBytes);
    ~JournalAnalyticsWrapper() override;

    std::string GetWrapperName() const override { return WrapperName; }
    void TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue, nlohmann::json& fields) override;
    void TrackResourceEvent(IAnalyticsService::ResourceFlow flowType, const std::string& currency, float amount,
                            const std::string& itemType, const std::string& itemId, nlohmann::json& fields) override;
    void TrackProgressionEvent(IAnalyticsService::ProgressionStatus progressionStatus, const std::string& progression01,
                               const std::string& progression02, const std::string& progression03, std::int32_t score,
                               std::int32_t currentLives, nlohmann::json& fields) override;
    // Fails like the record's or the metadata's ToJson, writing nothing.
    void TrackEvent(const IGeneratedDataSchema& eventData, const IGeneratedDataSchema& sharedMetadata) override;
    void TrackAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adFormat,
                           const std::string& adUnitName, const std::string& currency, double value) override;
    void Init() override {}

    void Flush();
    const std::filesystem::path& Path() const;

private:
    void Append(const nlohmann::json& line);

    std::unique_ptr<engine::LineJournal> _journal;
};

}  // namespace parlor
