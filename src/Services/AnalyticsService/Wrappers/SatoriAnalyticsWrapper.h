#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Services/AnalyticsService/Wrappers/TypedRecordAnalyticsWrapper.h"
#include "engine/core/Ref.h"

namespace parlor {

class ICrashlyticsService;
class SatoriService;

// The live-ops adapter: every typed record becomes one event of the live-ops event queue (its
// name, the device's UTC time, its JSON and the flattened metadata); the other reports are not
// its business. A record that does not serialise or metadata that does not flatten is reported
// to the crash reporter and not queued.
class SatoriAnalyticsWrapper final : public TypedRecordAnalyticsWrapper {
public:
    static constexpr const char* WrapperName = "SatoriAnalytics";
    static constexpr const char* EventValidationFailedTitle = "AnalyticsEventValidationFailed";
    static constexpr const char* MetadataValidationFailedTitle = "AnalyticsMetadataValidationFailed";

    std::string GetWrapperName() const override { return WrapperName; }
    void TrackEvent(const IGeneratedDataSchema& eventData, const IGeneratedDataSchema& sharedMetadata) override;
    // Finds the live-ops service and the crash reporter in the global locator; throws without them.
    void Init() override;

private:
    // The services outlive the adapter at boot, not necessarily at shut-down, when the facade
    // still delivers what it had queued.
    engine::Ref<SatoriService> _satoriService;
    ICrashlyticsService* _crashlyticsService = nullptr;
};

}  // namespace parlor
