#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "Game/Modules/Main/GameStateBase.h"
#include "Vantor/VTTimestamp.h"
#include "Schemas/GeneratedCode/UserDeviceDetected.h"

namespace parlor {

class AdjustService;
class AdsService;
class BootScreenPresenter;
class ConfigService;
class DateService;
class FacebookService;
class FirebaseService;
class GameMetaModelContainer;
class IAnalyticsService;
class IAttService;
class ICrashlyticsService;
class IModelContainerService;
class LocalNotificationsService;
class PersonalEventsService;
class RemoteConfigService;
class SatoriService;
class ServiceLocator;
enum class AdTrackingStatus : std::int32_t;

// The first game state: entering it runs the application's start-up sequence. Until that has
// returned no change is allowed, and Boot is never entered again. No step may strand the game
// on the boot screen: every wait is bounded, an optional SDK that fails or does not answer is
// reported and skipped, and a failure the game cannot run without puts the boot screen into its
// error state (the entry fails, so Boot stays current).
class BootGameState final : public GameStateBase {
public:
    // Set only by a level-editing host that plays levels through the application; several parts
    // of the game behave differently while it is set.
    static inline bool IsUsingLevelEditor = false;
    // Called by the win flow instead of its normal win while IsUsingLevelEditor is set.
    static inline std::function<void()> BackToEditorDelegate;

    // The longest wait for this run's remote configuration.
    static constexpr double RemoteConfigNetworkTimeout = 3.0;
    // The longest wait for an outside SDK's set-up or the consent answer.
    static constexpr double SdkWaitTimeout = 5.0;
    static constexpr double ConsentWaitTimeout = 10.0;
    // The longest wait for the config assets; they are read from the package, so this only
    // catches a hang.
    static constexpr double RequiredStepTimeout = 30.0;
    static constexpr const char* StepSkippedTitle = "BootStepSkipped";
    static constexpr const char* BootFailedTitle = "BootFailed";

    GameStateType StateType() const override { return GameStateType::Boot; }
    bool CanTransitionTo(GameStateType stateTo) const override {
        return stateTo != GameStateType::Boot && _isInitialized;
    }
    bool IsInitialized() const { return _isInitialized; }

    // The local config overrides of the start config, applied over the remote ones.
    static engine::Task<void> ApplyConfigOverrides(ConfigService& configService, ICrashlyticsService& crashlyticsService);
    // Destroys every stored container and executes the start-game command.
    static void CreateNewGame(ServiceLocator& locator);
    static constexpr const char* LifeStampAheadWarning = "[BootGameState] The lives' regeneration stamp lay ahead of the clock";
    // Moves a lives' regeneration stamp that lies after `now` back to `now`.
    static void ClampLifeRegenerationStamp(GameMetaModelContainer& container, VTTimestamp now);
    static void SendLaunchCompleteEvent(IAnalyticsService& analyticsService, std::chrono::system_clock::time_point startTime,
                                        std::int64_t consentBlockMs);

    static UserDeviceDetected BuildUserDeviceDetectedEvent();
    static std::string ParseOsVersion(std::string_view operatingSystem);
    static UserDeviceDetected::OsName ParseOsName(std::string_view operatingSystem);
    // The engine's device kind: handheld or desktop (the engine has no console kind).
    static UserDeviceDetected::DeviceType MapDeviceType(bool isHandheld);

protected:
    engine::Task<void> OnEnter() override;

private:
    // Every service the sequence drives, resolved once; a missing one is a programming error.
    struct Services {
        explicit Services(ServiceLocator& locator);
        ServiceLocator& locator;
        IModelContainerService& modelContainers;
        IAnalyticsService& analytics;
        IAttService& att;
        FirebaseService& firebase;
        ConfigService& configs;
        RemoteConfigService& remoteConfig;
        LocalNotificationsService& notifications;
        FacebookService& facebook;
        AdjustService& adjust;
        ICrashlyticsService& crashlytics;
        SatoriService& satori;
        DateService& dates;
        PersonalEventsService& personalEvents;
        BootScreenPresenter& bootScreen;
        AdsService& ads;
    };

    // The start-up sequence, step by step in this order.
    engine::Task<void> InitializeBootServices();
    static void CheckStreamingAssets(Services& services);
    // Analytics first, so every later step can report.
    static void StartAnalytics(Services& services);
    // Required: the game cannot run without its configs.
    static engine::Task<void> LoadConfigs(Services& services);
    // The live-ops connection, and the ads' consent flow when ads are on; whether they are.
    static bool ConnectLiveOpsAndBeginAdConsent(Services& services);
    // This run's remote configuration (bounded), else the stored one, then the local overrides.
    static engine::Task<void> ApplyRemoteAndLocalConfigs(Services& services);
    // The consent answer, bounded; `blockedMs` is how long it held the start-up.
    static engine::Task<AdTrackingStatus> WaitForConsent(Services& services, bool adsEnabled, std::int64_t& blockedMs);
    static void RequestNotificationsAndReportConsent(Services& services, AdTrackingStatus status);
    static engine::Task<void> SetUpOutsideSdks(Services& services);
    // The save migrated or created, and the game clock corrected from its time stamp.
    static void LoadOrCreateSave(Services& services);
    static void FinishLaunch(Services& services, std::chrono::system_clock::time_point startTime, std::int64_t consentBlockMs);
    // Runs an optional step: a failure is reported and the sequence goes on.
    static void Optional(ICrashlyticsService& crashlytics, const char* step, const std::function<void()>& action);
    static void ReportSkipped(ICrashlyticsService& crashlytics, const std::string& step, const std::string& why,
                              std::exception_ptr error = nullptr);
    void ReportStartupFailure(std::exception_ptr error);

    bool _isInitialized = false;
};

}  // namespace parlor
