#pragma once

#include <optional>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/FacebookService/SocialSdk.h"
#include "engine/async/Task.h"

namespace parlor {

// Starts the social SDK, tells it the player's tracking consent as an app event, and passes its
// deferred app link to the user-acquisition context.
class FacebookService final : public VTService<> {
public:
    static constexpr const char* MobileSkippedMessage = "FB.Mobile skipped in Editor";

    FacebookService() { _receivesUpdates = false; }

    void Init(ContextBase& /*context*/) override {}
    void Activate() override {}
    void UpdateService(float dt) override;

    // Completes when the SDK's start has been answered; there is no time limit of its own.
    engine::Task<void> Setup(bool isAuthorized);
    bool IsInitialized() const { return _sdk.IsInitialized(); }
    bool IsTrackingAuthorized() const { return _isAuthorized; }
    int Activations() const { return _sdk.Activations(); }

    // The app-link source data: {"target_url","url","ref","error","cancelled"}, compact.
    static std::string BuildSourceData(const SocialSdk::AppLinkResult& result);

    SocialSdk& Sdk() { return _sdk; }

private:
    void OnInitComplete();
    void OnHideUnity(bool isGameShown);
    void HandleAppLink(const std::optional<SocialSdk::AppLinkResult>& result);
    void SendDeviceConsent();

    SocialSdk _sdk;
    bool _isAuthorized = false;
    std::optional<engine::TaskCompletionSource<void>> _initCompletionSource;
};

}  // namespace parlor
