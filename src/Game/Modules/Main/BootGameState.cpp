/*
 * Runs the game's start-up as one coroutine in which later steps build on earlier ones: configs
 * load before anything reads them, the consent answer is stored before the social SDK asks for it,
 * and the save is opened only once remote and local configs are applied. A shared Services bundle
 * is handed from step to step. Optional steps swallow and report their failures, while a failure
 * in a required one travels up to OnEnter, which shows it and fails the entry. The last step
 * reports the launch and starts the move to the main screen.
 */
#include "Game/Modules/Main/BootGameState.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevOps/BuildProperties.h"
#include "Game/Modules/AdsReward/DismissAllAdRewardSlotsCommand.h"
#include "Framework/Vantor/Configs/ConfigOverrideMappingConfig.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Main/BootSaveSetup.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Schemas/GeneratedCode/AppLaunched.h"
#include "Services/AdjustService/AdjustService.h"
#include "Services/AdsService/AdServiceConfig.h"
#include "Services/AdsService/AdsService.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AttService/IAttService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/DateService/DateService.h"
#include "Services/FacebookService/FacebookService.h"
#include "Services/FirebaseService/FirebaseService.h"
#include "Services/LocalNotificationsService/LocalNotificationsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/PersonalEventsService/PersonalEventsService.h"
#include "Services/RemoteConfigService/RemoteConfigService.h"
#include "Services/Satori/SatoriService.h"
#include "Ui/Screens/BootScreenPresenter.h"
#include "Utilities/BoundedWait.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Guid.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/MnemonicHash.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Engine.h"
#include "engine/core/SystemClock.h"
#include "engine/platform/DeviceProfile.h"

namespace parlor {

namespace {

// Clamped at zero because the wall clock can be set back between the two readings, which would
// otherwise report a negative duration.
std::int64_t MillisecondsSince(std::chrono::system_clock::time_point start) {
    auto now = engine::Engine::Current().Clock().UtcNow();
    return std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count());
}

// The casts matter: std::tolower is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) return false;
    return true;
}

}  // namespace

// The flag is cleared first and set only after the whole sequence has returned, so CanTransitionTo
// refuses every target both during the start-up and after a failure. The failure is reported
// before it is rethrown, since the caller only learns that the entry failed.
engine::Task<void> BootGameState::OnEnter() {
    _isInitialized = false;
    std::exception_ptr failure;
    try {
        co_await InitializeBootServices();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        ReportStartupFailure(failure);
        std::rethrow_exception(failure);
    }
    _isInitialized = true;
}

// Built inside OnEnter's try block, so a lookup that throws here ends in ReportStartupFailure,
// which for that reason finds its own services through the locator.
BootGameState::Services::Services(ServiceLocator& l)
    : locator(l),
      modelContainers(l.Get<IModelContainerService>()),
      analytics(l.Get<IAnalyticsService>()),
      att(l.Get<IAttService>()),
      firebase(l.Get<FirebaseService>()),
      configs(l.Get<ConfigService>()),
      remoteConfig(l.Get<RemoteConfigService>()),
      notifications(l.Get<LocalNotificationsService>()),
      facebook(l.Get<FacebookService>()),
      adjust(l.Get<AdjustService>()),
      crashlytics(l.Get<ICrashlyticsService>()),
      satori(l.Get<SatoriService>()),
      dates(l.Get<DateService>()),
      personalEvents(l.Get<PersonalEventsService>()),
      bootScreen(l.Get<BootScreenPresenter>()),
      ads(l.Get<AdsService>()) {}

// The bundle lives in this coroutine's frame, so the references passed to the awaited steps stay
// valid until the sequence ends. The start time is taken before the services are resolved, so the
// reported launch time covers that too.
engine::Task<void> BootGameState::InitializeBootServices() {
    const auto startTime = engine::Engine::Current().Clock().UtcNow();
    Services services(ServiceLocator::Global());
    CheckStreamingAssets(services);
    StartAnalytics(services);
    co_await LoadConfigs(services);
    // Required too: read now, so that no fingerprint fails later in the game.
    MnemonicHash::LoadWordLists();
    // The consent flow begins before the remote configs are fetched, so the player can answer
    // while the network is busy. The ads switch is read here once, from the configs as loaded so
    // far; a remote value applied in the next step does not change which consent path this run
    // takes.
    const bool adsEnabled = ConnectLiveOpsAndBeginAdConsent(services);
    co_await ApplyRemoteAndLocalConfigs(services);
    std::int64_t consentBlockMs = 0;
    const AdTrackingStatus consent = co_await WaitForConsent(services, adsEnabled, consentBlockMs);
    RequestNotificationsAndReportConsent(services, consent);
    co_await SetUpOutsideSdks(services);
    LoadOrCreateSave(services);
    FinishLaunch(services, startTime, consentBlockMs);
}

void BootGameState::CheckStreamingAssets(Services& services) {
    // The boot scene points reading at the package's folder before the level service starts;
    // without it no level can be read, which the menu survives. There is no developer console to
    // switch off: the global context already limits the engine log.
    if (!StreamingAssetsFileUtil::IsInitialized())
        ReportSkipped(services.crashlytics, "StreamingAssets", "streaming-asset reading was not prepared");
}

void BootGameState::StartAnalytics(Services& services) {
    Optional(services.crashlytics, "FirebaseSetup", [&] { services.firebase.Setup(); });
    // Three steps: a failure of one must not keep the session from starting or the launch unreported.
    Optional(services.crashlytics, "AnalyticsAdapters",
             [&] { services.analytics.SetAttributionAuthorization(services.att.IsAuthorized()); });
    Optional(services.crashlytics, "AnalyticsSession", [&] { services.analytics.StartSession(); });
    Optional(services.crashlytics, "AppLaunchStarted", [&] { services.analytics.TrackAppLaunchStarted(); });
}

engine::Task<void> BootGameState::LoadConfigs(Services& services) {
    auto preload = services.configs.PreloadConfigs();
    // This is the one bounded wait whose time-out throws instead of being skipped. The word before
    // the colon is meant for the boot screen, see ReportStartupFailure.
    if (!co_await BoundedWait::For(preload, RequiredStepTimeout))
        throw std::runtime_error("ConfigPreloadTimedOut: the config assets did not load within " +
                                 std::to_string(static_cast<int>(RequiredStepTimeout)) + " s");
}

bool BootGameState::ConnectLiveOpsAndBeginAdConsent(Services& services) {
    Optional(services.crashlytics, "SatoriConnect", [&] { services.satori.Connect(); });
    const auto* adConfig = services.configs.GetConfigSingleton<AdServiceConfig>();
    // A missing ad config counts as ads on; only an explicit false turns them off.
    const bool adsEnabled = !adConfig || adConfig->AdsEnabled;
    if (adsEnabled) Optional(services.crashlytics, "AdsConsentFlow", [&] { services.ads.BeginConsentFlow(); });
    return adsEnabled;
}

engine::Task<void> BootGameState::ApplyRemoteAndLocalConfigs(Services& services) {
    {
        // The token source must outlive the fetch that holds its token, hence the block around
        // both.
        engine::CancellationTokenSource networkTimeout;
        networkTimeout.CancelAfter(RemoteConfigNetworkTimeout);
        try {
            // The service gives up at the time-out itself; the outer bound covers a service that does not.
            auto fetch = services.remoteConfig.FetchAndSaveConfigs(networkTimeout.Token());
            // With the 3 s time-out the token cancels at 3 s and this wait ends at 4 s, leaving
            // the service a second to wind down by itself.
            if (!co_await BoundedWait::For(fetch, RemoteConfigNetworkTimeout + 1.0))
                ReportSkipped(services.crashlytics, "RemoteConfigFetch", "no answer within the network time-out");
        } catch (...) {
            ReportSkipped(services.crashlytics, "RemoteConfigFetch", "the fetch failed", std::current_exception());
        }
    }
    // Reached after a late or failed fetch as well, because the block above only reports. The
    // values saved by an earlier run then apply.
    Optional(services.crashlytics, "RemoteConfigApply", [&] { services.remoteConfig.ApplySavedRemoteConfigs(); });
    try {
        // Awaited in its own try block because Optional takes a plain function and cannot wait for
        // a coroutine. It follows the remote configs so that a local override wins where both set
        // a value.
        co_await ApplyConfigOverrides(services.configs, services.crashlytics);
    } catch (...) {
        ReportSkipped(services.crashlytics, "LocalConfigOverrides", "the local overrides failed", std::current_exception());
    }
}

engine::Task<AdTrackingStatus> BootGameState::WaitForConsent(Services& services, bool adsEnabled, std::int64_t& blockedMs) {
    // Measured from here and not from the start of the consent flow: if the player needs 5 s to
    // answer and the config step took 3 s of them, about 2 s are reported as blocking.
    const auto consentStart = engine::Engine::Current().Clock().UtcNow();
    AdTrackingStatus status = AdTrackingStatus::NotDetermined;
    try {
        // With ads on, the ads service owns the consent flow begun earlier, so its answer is
        // awaited; with ads off nothing was begun and the tracking permission is requested
        // directly.
        auto consent = adsEnabled ? services.ads.WaitForConsentAsync() : services.att.RequestAttAsync();
        if (auto answer = co_await BoundedWait::For(consent, ConsentWaitTimeout))
            status = *answer;
        else
            ReportSkipped(services.crashlytics, "ConsentWait", "no consent answer in time; tracking counts as not authorized");
    } catch (...) {
        ReportSkipped(services.crashlytics, "ConsentWait", "the consent flow failed", std::current_exception());
    }
    blockedMs = MillisecondsSince(consentStart);
    // Unavailable counts as permission just like Authorized. NotDetermined, which is also what a
    // time-out or an exception leaves behind, does not. This must be stored before
    // SetUpOutsideSdks, which hands the stored value to the social SDK.
    services.att.SetAuthorization(status == AdTrackingStatus::Unavailable || status == AdTrackingStatus::Authorized);
    co_return status;
}

void BootGameState::RequestNotificationsAndReportConsent(Services& services, AdTrackingStatus status) {
    // Not awaited, so an open permission prompt does not hold up the start. Optional therefore
    // covers only what is thrown before the call returns.
    Optional(services.crashlytics, "NotificationPermission", [&] { services.notifications.RequestNotification(false).Forget(); });
    Optional(services.crashlytics, "ConsentAnalytics", [&] { services.att.EmitConsentAnalytics(AdsService::MapAttChoice(status)); });
}

// Runs after WaitForConsent because the social SDK receives the authorization as an argument at
// set-up. Each SDK is guarded separately, so one that fails or hangs does not keep the next from
// being set up.
engine::Task<void> BootGameState::SetUpOutsideSdks(Services& services) {
    // The social SDK's set-up has no time-out of its own.
    try {
        if (!co_await BoundedWait::ForVoid(services.facebook.Setup(services.att.IsAuthorized()), SdkWaitTimeout))
            ReportSkipped(services.crashlytics, "FacebookSetup", "the social SDK did not report its initialisation in time");
    } catch (...) {
        ReportSkipped(services.crashlytics, "FacebookSetup", "the social SDK failed", std::current_exception());
    }
    Optional(services.crashlytics, "AdjustSetup", [&] { services.adjust.Setup(); });
    Optional(services.crashlytics, "CrashlyticsSetup", [&] { services.crashlytics.Setup(); });
}

// The order is fixed: configs are applied to the containers, the save is migrated or created, the
// clock is shifted, and only then is the lives' stamp compared with that clock.
void BootGameState::LoadOrCreateSave(Services& services) {
    // The data providers read some containers while the services started; with every config
    // and override in place they are judged now (saved goals whose config is gone are dropped).
    services.modelContainers.ApplyLoadedConfigs();
    // An unreadable save has been kept under a backup key by the container service and reads as
    // none, so the player starts afresh.
    auto container = services.modelContainers.GetContainer<GameMetaModelContainer>();
    // Read before the migrations: each of their chains saves and so re-stamps the container with
    // the unshifted clock, which would hide how far ahead the last save was.
    std::optional<VTTimestamp> savedAt;
    if (container) {
        // Copied by value, so that the stamp written during the migrations cannot alter it.
        savedAt = container->SaveTimestamp;
        BootSaveSetup::ApplyMigrations(services.locator);
    } else {
        CreateNewGame(services.locator);
        // Fetched again because the first lookup gave null. A new game has no earlier stamp, so
        // the clock correction below falls back to the one the new container carries.
        container = services.modelContainers.GetContainer<GameMetaModelContainer>();
        if (!container) throw std::runtime_error("NewSaveMissing: the new save could not be created");
    }
    // The game clock never runs behind the last save.
    services.dates.SetInitialTimeShiftFromSave(savedAt.value_or(container->SaveTimestamp));
    // Must follow the clock shift. Say the last save was at 12:00, its life stamp is 11:50 and the
    // device now reads 11:00: the shifted clock stands at 12:00 or later, so the stamp is kept.
    // Against the unshifted clock it would look 50 minutes ahead and be moved, costing the player
    // regeneration time.
    ClampLifeRegenerationStamp(*container, services.dates.UtcNow());
}

void BootGameState::ClampLifeRegenerationStamp(GameMetaModelContainer& container, VTTimestamp now) {
    // Taking a life never moves the stamp past the clock, so a stamp ahead of it is a bad save
    // or a clock set back: it would hold every life back until then. It starts now instead.
    VTTimestamp& stamp = container.LivesModel.LifeCreationStartedTimestamp;
    // A stamp equal to now is valid and stays. One at 15:00 with the clock at 14:00 is logged and
    // becomes 14:00, so the next life is one full interval away.
    if (stamp <= now) return;
    ELog::LogWarning(std::string(LifeStampAheadWarning) + " (" + stamp.ToString() + ")");
    stamp = now;
}

void BootGameState::FinishLaunch(Services& services, std::chrono::system_clock::time_point startTime, std::int64_t consentBlockMs) {
    // An ad reward is offered for one run only: last run's unclaimed offers go.
    Optional(services.crashlytics, "DismissAdRewardSlots", [&] {
        // Looked up softly, unlike the services in the bundle: without a command service the old
        // offers simply stay and the launch goes on.
        CommandService* commands = services.locator.TryGet<CommandService>();
        if (!commands) return;
        auto& dismiss = DismissAllAdRewardSlotsCommandExtensions::GetDismissAllAdRewardSlotsCommand(*commands);
        if (dismiss.CanExecute()) dismiss.Execute();
    });
    // Started without waiting, so the schedule may still be on its way when the main screen opens.
    Optional(services.crashlytics, "EventScheduleFetch", [&] { services.personalEvents.FetchEventScheduleAsync().Forget(); });
    Optional(services.crashlytics, "LaunchCompleteEvent", [&] { SendLaunchCompleteEvent(services.analytics, startTime, consentBlockMs); });
    // Waits for this entry to return before it changes the state.
    services.bootScreen.TransitionToMain().Forget();
}

// Runs the action synchronously and catches whatever it throws, whether derived from
// std::exception or not. It suits only steps the game can do without: a required step wrapped in
// it would fail without stopping the start-up.
void BootGameState::Optional(ICrashlyticsService& crashlytics, const char* step, const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        ReportSkipped(crashlytics, step, "the step failed", std::current_exception());
    }
}

void BootGameState::ReportSkipped(ICrashlyticsService& crashlytics, const std::string& step, const std::string& why,
                                  std::exception_ptr error) {
    // The error is null when a step ran out of time or was not prepared, since nothing was thrown
    // then; the step and reason in the text have to identify it.
    crashlytics.LogError(StepSkippedTitle, "[BootGameState] " + step + ": " + why + "; starting without it", std::move(error));
}

// Uses the global locator with soft lookups because the failure may have come from building the
// Services bundle itself. Without a crash service the text goes to the log, and without a boot
// screen nothing is shown.
void BootGameState::ReportStartupFailure(std::exception_ptr error) {
    ServiceLocator& locator = ServiceLocator::Global();
    std::string text = ExceptionText(error);
    if (auto* crashlytics = locator.TryGet<ICrashlyticsService>())
        crashlytics->LogError(BootFailedTitle, "[BootGameState] the start-up cannot go on", error);
    else
        ELog::LogError("[BootGameState] BootFailed: " + text);
    if (auto* bootScreen = locator.TryGet<BootScreenPresenter>()) {
        auto colon = text.find(':');
        // Shows only the short code in front of the colon: "NewSaveMissing: the new save..." gives
        // "NewSaveMissing". A text with no colon, or with its first colon beyond position 40, is
        // taken to have no code and the general title is shown instead.
        bootScreen->ShowStartupError(colon == std::string::npos || colon > 40 ? std::string(BootFailedTitle) : text.substr(0, colon));
    }
}

// Having no start config or an empty override id is the normal case without overrides and ends
// quietly. An id that is set but matches no mapping is a content error: it is logged, and the
// start goes on without overrides.
engine::Task<void> BootGameState::ApplyConfigOverrides(ConfigService& configService, ICrashlyticsService& crashlyticsService) {
    const auto* startConfig = configService.GetConfigSingleton<StartGameConfig>();
    if (!startConfig) co_return;
    const Guid id = startConfig->ConfigOverride.Id();
    if (id.IsEmpty()) co_return;
    ConfigOverrideMappingConfig* mapping = nullptr;
    if (!configService.TryGetConfig(id, mapping)) {
        crashlyticsService.LogError("InvalidConfigOverride", "Could not find config for id: " + id.ToString('N'));
        co_return;
    }
    co_await configService.ApplyOverrides(mapping->Overrides);
}

void BootGameState::CreateNewGame(ServiceLocator& locator) {
    auto& containers = locator.Get<IModelContainerService>();
    // Everything stored goes before the start-game command runs, so no container of an earlier
    // game is mixed into the new one.
    containers.DestroyAllContainers();
    auto& dateService = locator.Get<DateService>();
    // The device's lead over UTC in whole seconds: device time 14:00 against 12:00 UTC gives 7200,
    // and a device behind UTC gives a negative number.
    auto offset = std::chrono::duration_cast<std::chrono::seconds>(dateService.UserDeviceNow() - dateService.UtcNow());
    BootSaveSetup::StartNewGame(locator, static_cast<int>(offset.count()));
}

void BootGameState::SendLaunchCompleteEvent(IAnalyticsService& analyticsService, std::chrono::system_clock::time_point startTime,
                                            std::int64_t consentBlockMs) {
    // Includes the time spent waiting for consent, which is sent beside it so that the two can be
    // told apart.
    const std::int64_t elapsedMs = MillisecondsSince(startTime);
    // One id goes out with both launch events, so the custom event and the typed one can be
    // matched as the same launch.
    const Guid eventId = Guid::NewGuid();
    // The duration is cut to whole seconds here, so 4900 ms is sent as 4; the typed event below
    // carries the full milliseconds.
    analyticsService.TrackCustomEvent("app_launch_complete", 0.0f,
                                      {{"platform", engine::DeviceProfile::Current().machine.platform},
                                       {"appVersion", BuildProperties::ApplicationVersion()},
                                       {"initDurationSec", static_cast<std::int32_t>(elapsedMs / 1000)},
                                       {"consentBlockMs", consentBlockMs},
                                       {"event_id", eventId.ToString('D')}});
    analyticsService.TrackEvent(AppLaunched(elapsedMs, analyticsService.IsFirstSession(), consentBlockMs), eventId);
    analyticsService.TrackEvent(BuildUserDeviceDetectedEvent());
}

UserDeviceDetected BootGameState::BuildUserDeviceDetectedEvent() {
    const auto& device = engine::DeviceProfile::Current();
    UserDeviceDetected record;
    record.SystemMemoryMb = device.machine.systemMemoryMb;
    record.SupportsHaptics = device.isHandheld;
    record.SupportsGyroscope = false;
    record.ScreenWidth = device.width;
    record.ScreenHeight = device.height;
    // A rate below 1 is no usable reading, so the field keeps its default.
    if (device.refreshRate >= 1) record.ScreenRefreshRate = device.refreshRate;
    record.ScreenDpi = device.dpi;
    record.ProcessorCount = device.machine.processorCount;
    if (!device.machine.processorType.empty()) record.ProcessorType = device.machine.processorType;
    // Joined as name, space, version, which is the shape both parsers below expect. Without a name
    // the version is dropped too, and "Unknown" passes through both.
    const std::string operatingSystem = device.machine.osName.empty() ? "Unknown" : device.machine.osName + " " + device.machine.osVersion;
    record.OsVersion = ParseOsVersion(operatingSystem);
    record.OsNameValue = ParseOsName(operatingSystem);
    record.GraphicsApi = device.renderer.empty() ? "Software" : device.renderer;
    record.DeviceTypeValue = MapDeviceType(device.isHandheld);
    record.DeviceModel = device.name;
    return record;
}

// Drops the first word and an "OS " after it, then returns the first word that starts with a
// digit: "Android OS 13 / API-33" leaves "13 / API-33" and yields "13", while "Mac OS X 10.15.7"
// skips "X" and yields "10.15.7". Text without a space comes back whole.
std::string BootGameState::ParseOsVersion(std::string_view operatingSystem) {
    const auto space = operatingSystem.find(' ');
    if (space == std::string_view::npos) return std::string(operatingSystem);
    std::string_view rest = operatingSystem.substr(space + 1);
    if (rest.substr(0, 3) == "OS ") rest.remove_prefix(3);
    size_t start = 0;
    // The bound includes size() so that an empty rest or a trailing space is just an empty last
    // part; start then moves past the end and the loop stops.
    while (start <= rest.size()) {
        size_t end = rest.find(' ', start);
        if (end == std::string_view::npos) end = rest.size();
        std::string_view part = rest.substr(start, end - start);
        if (!part.empty() && std::isdigit(static_cast<unsigned char>(part.front()))) {
            while (!part.empty() && (part.back() == '/' || part.back() == '(' || part.back() == ')')) part.remove_suffix(1);
            // A part longer than 32 characters is passed over and the search goes on with the next
            // word.
            if (!part.empty() && part.size() <= 32) return std::string(part);
        }
        start = end + 1;
    }
    // No word qualified, so the rest itself is returned, cut to the same 32 characters; it may be
    // empty.
    return std::string(rest.substr(0, 32));
}

// Only the beginning is compared, ignoring case, so "macOS 14.1" and "Mac OS X" both match "Mac".
// The "Unknown" placeholder matches no prefix and falls through to OsName::Unknown.
UserDeviceDetected::OsName BootGameState::ParseOsName(std::string_view operatingSystem) {
    using OsName = UserDeviceDetected::OsName;
    if (StartsWithNoCase(operatingSystem, "iOS")) return OsName::IOs;
    if (StartsWithNoCase(operatingSystem, "Android")) return OsName::Android;
    if (StartsWithNoCase(operatingSystem, "Mac")) return OsName::MacOs;
    if (StartsWithNoCase(operatingSystem, "Windows")) return OsName::Windows;
    return OsName::Unknown;
}

UserDeviceDetected::DeviceType BootGameState::MapDeviceType(bool isHandheld) {
    return isHandheld ? UserDeviceDetected::DeviceType::Handheld : UserDeviceDetected::DeviceType::Desktop;
}

}  // namespace parlor
