#pragma once

#include <optional>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/AdjustService/AttributionData.h"
#include "Services/AdjustService/AttributionSdk.h"
#include "engine/async/Task.h"

namespace parlor {

class GlimmerandContextService;
class IStorageService;

// Starts the attribution SDK, hands its deferred deep link and attribution to the user-acquisition
// context on the main thread, and answers the device ids the SDK knows. Our SDK is an in-process
// stand-in answering a fixture: an organic install unless the game is given one.
class AdjustService final : public VTService<> {
public:
    static constexpr const char* AdidKey = "Adjust_Adid";

    AdjustService() { _receivesUpdates = false; }

    void Init(ContextBase& context) override;
    void Activate() override {}
    void UpdateService(float dt) override;

    void Setup();
    bool IsStarted() const { return _sdk.IsStarted(); }
    // SDK callbacks, on the main thread.
    void HandleDeferredDeepLink(const std::optional<std::string>& url);
    void HandleAttributionChanged(const AttributionData& attribution);
    // No time limit of their own: callers bound their waits.
    engine::Task<std::string> GetAdidAsync();
    engine::Task<std::string> GetGoogleAdIdAsync();
    // No vendor id and no iOS advertising id are read: empty at once.
    engine::Task<std::string> GetIdfvAsync();
    engine::Task<std::string> GetIdfaAsync();

    // We never run inside an authoring editor: always the production environment.
    static bool Sandbox() { return false; }
    static AttributionSdk::LogLevel LogLevel() { return AttributionSdk::LogLevel::Error; }
    // Deployment settings of the boot scene.
    void SetAppToken(std::string appToken) { _appToken = std::move(appToken); }
    void SetFbAppId(std::string fbAppId) { _fbAppId = std::move(fbAppId); }

    AttributionSdk& Sdk() { return _sdk; }

private:
    AttributionSdk _sdk;
    IStorageService* _storageService = nullptr;
    std::string _appToken;
    std::string _fbAppId;
};

}  // namespace parlor
