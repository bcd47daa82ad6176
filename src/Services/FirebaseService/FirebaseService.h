#pragma once

#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/FirebaseService/AppAnalyticsSdk.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {

class IStorageService;

// Starts the app-analytics and crash-reporting SDK and tells the rest of the game when it is
// ready; hands out its instance id. A failed dependency check leaves it not ready for the run.
class FirebaseService final : public VTService<> {
public:
    static constexpr const char* InstanceIdKey = "Firebase_AppInstanceId";
    static constexpr const char* InitFailedMessage = "Firebase Initialization failed";
    static constexpr const char* DependenciesMissingMessage = "Firebase dependencies are not available: ";

    FirebaseService() { _receivesUpdates = false; }

    void Init(ContextBase& context) override;
    void Activate() override {}
    void UpdateService(float dt) override;

    // Starts the SDK's check; readiness follows when it answers.
    void Setup();
    bool IsReady() const { return _isReady; }
    // Raised once, when the SDK becomes ready.
    engine::Signal<>& OnReady() { return _onReady; }
    // Empty (none) at once while not ready, and when the SDK's request fails.
    engine::Task<std::string> GetAnalyticsInstanceIdAsync();
    // An empty id is ignored.
    void SetUserId(const std::string& userId);

    AppAnalyticsSdk& Sdk() { return _sdk; }

private:
    void HandleCheck(const AppAnalyticsSdk::CheckAnswer& answer);

    AppAnalyticsSdk _sdk;
    bool _isSetUp = false;
    bool _isReady = false;
    engine::Signal<> _onReady;
};

}  // namespace parlor
