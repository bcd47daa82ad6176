#pragma once

#include <optional>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/AttService/IAttService.h"
#include "Services/AttService/ITrackingAuthorizationListener.h"
#include "Services/AttService/TrackingConsentPrompt.h"
#include "engine/async/Task.h"

namespace parlor {

class IAnalyticsService;
class IStorageService;

// Tracking consent: asks the platform's prompt once (a short wait before it, a time limit after),
// and reports the prompt and the answer once per installation. Where the platform has no prompt
// (our desktop builds) the request answers Unavailable at once and nothing is reported.
class AttService final : public VTService<IAttService>, public ITrackingAuthorizationListener {
public:
    static constexpr const char* RequestedKey = "AttService_Requested";
    static constexpr const char* RespondedKey = "AttService_Responded";
    static constexpr int AttPromptWaitFrames = 5;
    static constexpr double AttRequestTimeoutSeconds = 5.0;
    static constexpr const char* PlatformIos = "ios";

    AttService() { _receivesUpdates = false; }

    void Init(ContextBase& context) override;
    void Activate() override {}
    void UpdateService(float dt) override;

    bool IsAuthorized() const override { return _isAuthorized; }
    // Callers during one request share its answer.
    engine::Task<AdTrackingStatus> RequestAttAsync() override;
    void SetAuthorization(bool authorized) override { _isAuthorized = authorized; }
    void EmitConsentAnalytics(const std::optional<std::string>& choice) override;

    // Any thread: the answer is set on the main thread.
    void GameAnalyticsATTListenerNotDetermined() override { Answer(AdTrackingStatus::NotDetermined); }
    void GameAnalyticsATTListenerRestricted() override { Answer(AdTrackingStatus::Restricted); }
    void GameAnalyticsATTListenerDenied() override { Answer(AdTrackingStatus::Denied); }
    void GameAnalyticsATTListenerAuthorized() override { Answer(AdTrackingStatus::Authorized); }

    TrackingConsentPrompt& Prompt() { return _prompt; }
    bool IsRequestActive() const { return _attRequestActive; }

private:
    engine::Task<AdTrackingStatus> RunRequest();
    void Answer(AdTrackingStatus status);
    void EndRequest();

    TrackingConsentPrompt _prompt;
    IStorageService* _storage = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    std::optional<engine::TaskCompletionSource<AdTrackingStatus>> _attTcs;
    engine::Task<AdTrackingStatus> _attInFlight;
    bool _attRequestActive = false;
    bool _isAuthorized = false;
};

}  // namespace parlor
