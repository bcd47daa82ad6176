#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Services/AnalyticsService/Wrappers/IAnalyticsWrapper.h"
#include "engine/core/Ref.h"

namespace parlor {

class GameAnalyticsService;

// The game-analytics adapter: custom events become design events, resource and progression
// reports the SDK's own; typed records and ad impressions are not its business. Init gives the
// SDK the player's stored game-analytics id (made on the first run) before starting it.
class GameAnalyticsWrapper final : public IAnalyticsWrapper {
public:
    static constexpr const char* WrapperName = "GameAnalytics";
    static constexpr const char* GA_PlayerID = "GA_UserId";

    std::string GetWrapperName() const override { return WrapperName; }
    void TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue, nlohmann::json& fields) override;
    void TrackResourceEvent(IAnalyticsService::ResourceFlow flowType, const std::string& currency, float amount,
                            const std::string& itemType, const std::string& itemId, nlohmann::json& fields) override;
    // The lives are not sent.
    void TrackProgressionEvent(IAnalyticsService::ProgressionStatus progressionStatus, const std::string& progression01,
                               const std::string& progression02, const std::string& progression03, std::int32_t score,
                               std::int32_t currentLives, nlohmann::json& fields) override;
    void TrackEvent(const IGeneratedDataSchema&, const IGeneratedDataSchema&) override {}
    void TrackAdImpression(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                           double) override {}
    // Finds the SDK's service and the key-value store in the global locator; throws without them.
    void Init() override;

    // The user id the SDK reports; empty before Init.
    static std::string InternalUserId();

private:
    engine::Ref<GameAnalyticsService> _service;
    static inline std::string _internalUserId;
};

}  // namespace parlor
