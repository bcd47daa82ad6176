#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "Services/AnalyticsService/Wrappers/IAnalyticsWrapper.h"
#include "Services/FirebaseService/AppAnalyticsSdk.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {

class CrashlyticsService;
class FirebaseService;

// The app-analytics adapter: custom, resource, progression and ad-impression reports become
// named events with typed parameters; a typed record becomes a breadcrumb of the crash log, its
// name and JSON (the identity record's without its ids). Events made before the SDK is ready wait in a bounded buffer (the oldest
// dropped, counted) and go out in their order the moment it is.
class FirebaseAnalyticsWrapper final : public IAnalyticsWrapper {
public:
    static constexpr const char* WrapperName = "FirebaseAnalytics";
    static constexpr std::size_t MaxWaiting = 256;
    // The record whose breadcrumb leaves out the player's and the device's ids.
    static constexpr const char* IdentityRecordName = "UserIdentified";
    static constexpr const char* IdentityKeys[] = {"adjust_adid", "firebase_app_instance_id", "ga_custom_user_id", "ga_internal_user_id", "google_ad_id",
                                                   "idfa", "idfv", "satori_identity_id", "satori_player_id"};

    ~FirebaseAnalyticsWrapper() override;

    std::string GetWrapperName() const override { return WrapperName; }
    void TrackCustomEvent(const std::string& eventName, std::optional<float> eventValue, nlohmann::json& fields) override;
    void TrackResourceEvent(IAnalyticsService::ResourceFlow flowType, const std::string& currency, float amount,
                            const std::string& itemType, const std::string& itemId, nlohmann::json& fields) override;
    void TrackProgressionEvent(IAnalyticsService::ProgressionStatus progressionStatus, const std::string& progression01,
                               const std::string& progression02, const std::string& progression03, std::int32_t score,
                               std::int32_t currentLives, nlohmann::json& fields) override;
    // Without the readiness check: the crash reporter holds breadcrumbs back itself.
    void TrackEvent(const IGeneratedDataSchema& eventData, const IGeneratedDataSchema& sharedMetadata) override;
    void TrackAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adFormat,
                           const std::string& adUnitName, const std::string& currency, double value) override;
    // Finds the app-analytics service and the crash reporter in the global locator; throws
    // without them.
    void Init() override;

    // "a", "a/b" or "a/b/c": the trailing empty names are left out, an inner one is kept.
    static std::string JoinProgression(const std::string& progression01, const std::string& progression02,
                                       const std::string& progression03);
    // The custom fields as parameters, in the object's order: null skipped, booleans 1 or 0,
    // arrays and objects as their JSON text.
    static void AppendFields(const nlohmann::json& fields, AppAnalyticsSdk::Parameters& parameters);

    std::size_t Waiting() const { return _waiting.size(); }
    // Events that fell out of the full buffer before the SDK was ready.
    std::size_t DroppedBeforeReady() const { return _droppedBeforeReady; }

private:
    void Log(std::string name, AppAnalyticsSdk::Parameters parameters);
    void SendWaiting();

    engine::Ref<FirebaseService> _firebaseService;
    engine::Ref<CrashlyticsService> _crashlyticsService;
    engine::Connection _readyConnection;
    std::deque<std::pair<std::string, AppAnalyticsSdk::Parameters>> _waiting;
    std::size_t _droppedBeforeReady = 0;
};

}  // namespace parlor
