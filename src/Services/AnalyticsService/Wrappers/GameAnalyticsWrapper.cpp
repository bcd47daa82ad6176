/*
 * Forwards custom, resource and progression reports to the game-analytics SDK, translating the
 * facade's enums into the SDK's. Init settles the player's id, starts the SDK and only then stores
 * the service reference. The Track methods test that reference, so a report made earlier is
 * dropped rather than queued.
 */
#include "Services/AnalyticsService/Wrappers/GameAnalyticsWrapper.h"

#include <nlohmann/json.hpp>

#include "Services/GameAnalyticsService/GameAnalyticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Guid.h"

namespace parlor {

void GameAnalyticsWrapper::Init() {
    ServiceLocator& locator = ServiceLocator::Global();
    GameAnalyticsService& service = locator.Get<GameAnalyticsService>();
    IStorageService& storage = locator.Get<IStorageService>();
    std::string userId = storage.Get<std::string>(GA_PlayerID, "");
    // An empty id means none is stored yet. The new one is saved before the SDK gets it, so the
    // next run finds the same id and the player is not counted as someone new.
    if (userId.empty()) {
        userId = Guid::NewGuid().ToString('D');
        storage.Set<std::string>(GA_PlayerID, userId);
        storage.Save();
    }
    // The SDK takes its custom id only before it starts.
    service.Sdk().SetCustomId(userId);
    service.Sdk().Initialize();
    // Read back after Initialize and kept in a static member, so InternalUserId works without an
    // adapter instance.
    _internalUserId = service.Sdk().UserId();
    // Assigned last: if a step above throws, the reference stays empty and the Track methods do
    // nothing.
    _service = engine::Ref<GameAnalyticsService>(&service);
}

std::string GameAnalyticsWrapper::InternalUserId() { return _internalUserId; }

void GameAnalyticsWrapper::TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue, nlohmann::json& fields) {
    if (!_service) return;
    // A missing value is sent as 0, so the two cannot be told apart in the design event.
    _service->Sdk().AddDesignEvent(eventName, eventValue.value_or(0.0f), fields);
}

void GameAnalyticsWrapper::TrackResourceEvent(IAnalyticsService::ResourceFlow flowType, const std::string& currency, float amount,
                                              const std::string& itemType, const std::string& itemId, nlohmann::json& fields) {
    if (!_service) return;
    const auto flow = flowType == IAnalyticsService::ResourceFlow::Sink ? GameAnalyticsSdk::ResourceFlow::Sink : GameAnalyticsSdk::ResourceFlow::Source;
    _service->Sdk().AddResourceEvent(flow, currency, amount, itemType, itemId, fields);
}

void GameAnalyticsWrapper::TrackProgressionEvent(IAnalyticsService::ProgressionStatus progressionStatus, const std::string& progression01,
                                                 const std::string& progression02, const std::string& progression03, std::int32_t score,
                                                 std::int32_t, nlohmann::json& fields) {
    if (!_service) return;
    // Start is the fallback: a status that is neither Fail nor Complete is sent as a start.
    GameAnalyticsSdk::ProgressionStatus status = GameAnalyticsSdk::ProgressionStatus::Start;
    if (progressionStatus == IAnalyticsService::ProgressionStatus::Fail) status = GameAnalyticsSdk::ProgressionStatus::Fail;
    if (progressionStatus == IAnalyticsService::ProgressionStatus::Complete) status = GameAnalyticsSdk::ProgressionStatus::Complete;
    _service->Sdk().AddProgressionEvent(status, progression01, progression02, progression03, score, fields);
}

}  // namespace parlor
