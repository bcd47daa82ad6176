#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Services/AnalyticsService/Wrappers/TypedRecordAnalyticsWrapper.h"
#include "engine/core/Ref.h"

namespace parlor {

class AdjustService;

// The attribution adapter: a few typed records become attribution events under their tokens
// (completed levels and their milestones, unlocks, coins spent, the out-of-lives prompt, completed
// daily goals) and ad revenue an ad-revenue report, all handed to the attribution SDK. Every other
// report returns at once.
class AdjustAnalyticsWrapper final : public TypedRecordAnalyticsWrapper {
public:
    static constexpr const char* WrapperName = "Adjust";
    // The coins resource's id as the facade writes a record's "resource_id".
    static const std::string& CoinsResourceId();

    std::string GetWrapperName() const override { return WrapperName; }
    void TrackEvent(const IGeneratedDataSchema& eventData, const IGeneratedDataSchema& sharedMetadata) override;
    // Finds the attribution service in the global locator; without one nothing is sent.
    void Init() override;

private:
    engine::Ref<AdjustService> _service;
};

}  // namespace parlor
