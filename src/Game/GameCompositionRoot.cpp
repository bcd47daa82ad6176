/*
 * Builds the ordered list of global services in three layers, together with the callbacks that
 * later hand each service what it needs from the setup. Nearly all the work is deferred: Add and
 * Configure receive factories and lambdas that carry copies of the setup's paths and pointers, not
 * a reference to the setup itself. Optional inputs decide whether some callbacks are added at all.
 * The game layer has to come last, because it ends by attaching the game's registrations to the
 * services already in the list.
 */
#include "Game/GameCompositionRoot.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "Game/GameRegistrations.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"
#include "Game/Modules/DailyGoalsEvent/DGEEventConfigConstants.h"
#include "Game/Modules/MainMenu/PlayableMiniGamesService.h"
#include "Game/Modules/Migrations/ModelContainerMigrationService.h"
#include "Game/Modules/Shop/GameShopService.h"
#include "Services/AdjustService/AdjustService.h"
#include "Services/AdsService/AdsService.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/AnalyticsService/ScreenTouch/ScreenTouchTrackerService.h"
#include "Services/AnalyticsService/Wrappers/AdjustAnalyticsWrapper.h"
#include "Services/AnalyticsService/Wrappers/FirebaseAnalyticsWrapper.h"
#include "Services/AnalyticsService/Wrappers/GameAnalyticsWrapper.h"
#include "Services/AnalyticsService/Wrappers/SatoriAnalyticsWrapper.h"
#include "Services/ApplicationPlatformService/ApplicationPlatformService.h"
#include "Services/AssetReference/AssetReferenceService.h"
#include "Services/AttService/AttService.h"
#include "Services/AudioService/AudioService.h"
#include "Services/AudioService/GlobalAudioService.h"
#include "Services/AudioService/InterfaceAudioClips.h"
#include "Services/Automation/AutomatedInteractionService.h"
#include "Services/BoosterConfirmationService/BoosterConfirmationService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/DateService/DateService.h"
#include "Services/DeviceDetectionService/DeviceDetectionService.h"
#include "Services/RenderPipelineService/RenderPipelineService.h"
#include "Services/FacebookService/FacebookService.h"
#include "Services/FirebaseService/FirebaseService.h"
#include "Services/GameAnalyticsService/GameAnalyticsService.h"
#include "Services/GlimmerandContextService/GlimmerandContextService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/HapticsService/DeviceHapticsService.h"
#include "Services/HapticsService/HapticInfoScriptable.h"
#include "Services/InAppReviewService/InAppReviewService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/LocalNotificationsService/LocalNotificationsService.h"
#include "Services/ModelContainerService/ModelContainerService.h"
#include "Services/PersonalEventsService/PersonalEventsService.h"
#include "Services/PlayerSettings/PlayerSettingsService.h"
#include "Services/Popup/PopupService.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Services/PrefabFactoryService/PrefabFactoryService.h"
#include "Services/RemoteConfigService/RemoteConfigService.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Services/Satori/LiveOpsFixture.h"
#include "Services/Satori/LocalLiveOpsBackend.h"
#include "Services/Satori/SatoriService.h"
#include "Services/SceneLifecycleService/SceneLifecycleService.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "Services/StoreService/StoreService.h"
#include "Services/TimerService/TimerService.h"
#include "Services/UiManagerService/UiManagerServiceService.h"
#include "Ui/Screens/BootScreenPresenter.h"
#include "Utilities/Logging/ELog.h"
#include "Ui/Screens/TransitionScreen.h"
#include "Ui/Screens/TransitionScreenPresenter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/haptics/DeviceHaptics.h"
#include "engine/platform/LocalNotificationCenter.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/MemoryPreferences.h"

namespace parlor {

namespace {

// A silent mixer for runs whose host brings no audio (tools, tests), kept as long as the
// audio service that plays through it.
class SilentAudioHolder final : public engine::Component {
public:
    SilentAudioHolder() : _system(std::make_unique<engine::NullAudioBackend>(), false) {}
    engine::AudioSystem& System() { return _system; }

private:
    // Held by value, so the mixer given to the audio service belongs to this component and lasts
    // as long as the component does.
    engine::AudioSystem _system;
};

}  // namespace

void GameCompositionRoot::AddCoreServices(ServiceComposition& composition, const GlobalServicesSetup& setup) {
    composition.Add<CrashlyticsService>();
    if (setup.dataDirectory)
        composition.Configure<CrashlyticsService>([directory = *setup.dataDirectory](CrashlyticsService& crash) {
            // The same directory and file name are also given to the Satori, GameAnalytics and
            // Firebase services in AddGameServices, so all four are pointed at one path. A change
            // to the name or the folder has to be made for all of them together.
            crash.SetQueueFile(directory / SatoriService::QueueFileName);
        });
    composition.Add<AnalyticsService>();
    // A local copy of the shared pointer, because the setup is const and a missing store has to be
    // replaced. The replacement lives in memory only, so saved values are gone when the process
    // ends.
    std::shared_ptr<engine::IPreferences> preferences = setup.preferences;
    if (!preferences) preferences = std::make_shared<engine::MemoryPreferences>();
    composition.Add<PrefsStorageService>(ServiceComposition::Make<PrefsStorageService>(preferences));
    composition.Add<CommandService>();
    composition.Add<DateService>();
    composition.Add<TimerService>();
    composition.Add<ConfigService>();
    // Only the raw pointer is copied into the callback, which does not keep the catalogue alive.
    if (setup.catalog)
        composition.Configure<ConfigService>([catalog = setup.catalog](ConfigService& configs) { configs.SetAssetCatalog(catalog); });
    composition.Add<ModelContainerService>();
    composition.Add<PlayerSettingsService>();
    composition.Add<JsonConfigService>();
    composition.Add<RemoteConfigService>();
    composition.Add<SceneLifecycleService>();
}

// Containers are optional here: without one, the screen stack or the popup service is still added,
// but its container is never set from this place.
void GameCompositionRoot::AddPresentationServices(ServiceComposition& composition, const GlobalServicesSetup& setup) {
    composition.Add<SafeAreaService>();
    composition.Add<UiManagerServiceService>();
    if (setup.windowContainer)
        composition.Configure<UiManagerServiceService>(
            [container = setup.windowContainer](UiManagerServiceService& screens) { screens.SetWindowContainer(container); });
    composition.Add<PrefabFactoryService>();
    composition.Add<AssetReferenceService>();
    // Unlike the config service, this one is configured even when there is no catalogue: the null
    // pointer is passed on, and the fallback sprite is set either way.
    composition.Configure<AssetReferenceService>([catalog = setup.catalog](AssetReferenceService& assets) {
        assets.SetAssetCatalog(catalog);
        assets.SetFallbackSprite("white");
    });
    composition.Add<PopupService>();
    if (setup.popupContainer)
        composition.Configure<PopupService>([container = setup.popupContainer](PopupService& popups) { popups.SetPopupContainer(container); });
    // A factory of its own is needed because the audio service takes more than a plain
    // AddComponent: the emitter templates go into the engine's registry first, and then a mixer
    // may have to be supplied.
    composition.Add<AudioService>([](engine::GameObject& holder) -> VTService<>& {
        AudioService::RegisterEmitterTemplates(holder.GetEngine().Templates());
        auto* audio = holder.AddComponent<AudioService>();
        // The check runs when the service is created, not when the list is composed, so a host
        // with real audio must have its audio system in place by then. The silent holder sits on
        // the same object as the audio service, which ties the lifetime of its mixer to that
        // object.
        if (!engine::AudioSystem::TryCurrent()) audio->SetMixer(&holder.AddComponent<SilentAudioHolder>()->System().Mixer());
        return *audio;
    });
    composition.Add<GlobalAudioService>();
    composition.Configure<GlobalAudioService>([](GlobalAudioService& global) { global.SetClips(InterfaceAudioClips::All()); });
    // The device and the haptic settings are made inside the factory, so each time the factory
    // runs, the service gets a fresh pair.
    composition.Add<DeviceHapticsService>([](engine::GameObject& holder) -> VTService<>& {
        return *holder.AddComponent<DeviceHapticsService>(std::make_shared<engine::DeviceHaptics>(),
                                                          std::make_shared<HapticInfoScriptable>(HapticInfoScriptable::GameDefaults()));
    });
    // The notification center is made right here, while the list is being composed, because it is
    // an argument to Make. The directory is passed as an optional, so an absent one reaches the
    // center as absent and needs no branch.
    composition.Add<LocalNotificationsService>(ServiceComposition::Make<LocalNotificationsService>(
        std::make_shared<engine::LocalNotificationCenter>(setup.dataDirectory)));
    composition.Add<BoosterConfirmationService>();
    composition.Add<AutomatedInteractionService>();
    composition.Add<DeviceDetectionService>();
    composition.Add<RenderPipelineService>();
}

// Calls to Configure may follow their Add at once or come later in the list, but each names a
// service that this method or an earlier layer has added; the analytics service, for one, comes
// from the core layer.
void GameCompositionRoot::AddGameServices(ServiceComposition& composition, const GlobalServicesSetup& setup) {
    composition.Add<ModelContainerMigrationService>();
    composition.Add<SatoriService>();
    // The fixture is captured as a shared pointer, so it stays alive as long as the callback does.
    // The directory is captured as an optional and tested inside, because the back end's events
    // have to be set up with or without a directory.
    composition.Configure<SatoriService>([directory = setup.dataDirectory, fixture = setup.liveOpsFixture](SatoriService& satori) {
        if (directory) {
            // Storage errors do not stop the setup: both handlers only log them, so a code "full"
            // with the reason "no space" reads "[Satori] full: no space".
            satori.SetCredentialStore(std::make_shared<engine::CredentialStore>(*directory, [](const std::string& code, const std::string& reason) {
                ELog::LogError("[Satori] " + code + ": " + reason);
            }));
            // The analytics event queue, and what the in-process back end received, beside it.
            satori.SetQueueFile(*directory / SatoriService::QueueFileName);
            // The service's own queue and the back end's record are both derived from the same
            // path, and each keeps its own handler for errors.
            satori.LocalBackend().RecordReceivedIn(*directory / SatoriService::QueueFileName, [](const std::string& code, const std::string& reason) {
                ELog::LogError("[Satori] " + code + ": " + reason);
            });
        }
        // The in-process back end publishes the daily-goals event every day, as the live schedule
        // would, unless a fixture says what it answers.
        if (fixture)
            satori.LocalBackend().Load(*fixture);
        else
            satori.LocalBackend().SetDailyLiveEvents({nlohmann::json{{"config_uuid", DGEEventConfigConstants::DailyGoals.ToString()}}.dump()});
    });
    composition.Add<GameAnalyticsService>();
    if (setup.dataDirectory)
        composition.Configure<GameAnalyticsService>([directory = *setup.dataDirectory](GameAnalyticsService& gameAnalytics) {
            gameAnalytics.SetQueueFile(directory / SatoriService::QueueFileName);
        });
    // The provider adapters, in the order every report reaches them.
    composition.Configure<AnalyticsService>([](AnalyticsService& analytics) {
        // The positions run from 0 to 3 without a gap, and the order of the reports follows from
        // them. An adapter added at the end takes 4; one placed further forward means renumbering
        // those behind it.
        analytics.InsertWrapper(0, std::make_unique<GameAnalyticsWrapper>());
        analytics.InsertWrapper(1, std::make_unique<FirebaseAnalyticsWrapper>());
        analytics.InsertWrapper(2, std::make_unique<SatoriAnalyticsWrapper>());
        analytics.InsertWrapper(3, std::make_unique<AdjustAnalyticsWrapper>());
    });
    composition.Add<AttService>();
    composition.Add<GlimmerandContextService>();
    composition.Add<FirebaseService>();
    if (setup.dataDirectory)
        composition.Configure<FirebaseService>([directory = *setup.dataDirectory](FirebaseService& firebase) {
            firebase.SetQueueFile(directory / SatoriService::QueueFileName);
        });
    composition.Add<FacebookService>();
    composition.Add<AdjustService>();
    // Without a fixture no callback is added, and the SDK keeps its own default answer. With one,
    // the shared pointer in the callback keeps the fixture alive until it has been handed over.
    if (setup.attributionFixture)
        composition.Configure<AdjustService>([fixture = setup.attributionFixture](AdjustService& adjust) { adjust.Sdk().SetFixture(*fixture); });
    composition.Add<AdsService>();
    // The stand-in ad SDK draws its full-screen ad through our popups.
    composition.Configure<AdsService>([](AdsService& ads) {
        // The presenter returns nothing, so the task that opens the popup is let go with Forget
        // and the SDK is not made to wait for it.
        ads.SetAdOverlayPresenter([] { PopupConstants::StandInAdPopup.LoadAndOpen().Forget(); });
    });
    composition.Add<StoreService>();
    composition.Add<InAppReviewService>();
    composition.Add<ApplicationPlatformService>();
    composition.Add<BoosterDispatchService>();
    composition.Add<PlayableMiniGamesService>();
    composition.Add<PersonalEventsService>();
    composition.Add<ScreenTouchTrackerService>();
    composition.Add<GameShopService>();
    composition.Add<TransitionScreenPresenter>();
    // The view is passed on even when it is null, so the presenter has to cope with a run that has
    // no curtain.
    composition.Configure<TransitionScreenPresenter>(
        [view = setup.transitionScreen](TransitionScreenPresenter& curtain) { curtain.SetView(view); });
    composition.Add<BootScreenPresenter>();
    // The screen, its status line and its retry button travel together in one call; each may be
    // null on its own.
    composition.Configure<BootScreenPresenter>(
        [screen = setup.bootScreen, status = setup.bootStatus, retry = setup.bootRetry](BootScreenPresenter& boot) {
            boot.SetView(screen, status, retry);
        });
    composition.Add<GameStateService>();
    // This must come after every Add, in this layer and the earlier ones: Apply looks up which
    // services the list contains and skips the absent ones. Called before the game states were
    // added, for example, it would leave them without their state factory and report nothing.
    GameRegistrations::Apply(composition);
}

// The returned list holds raw pointers from the setup inside its callbacks. The setup itself may
// go away afterwards, but the objects it points to must still exist when the services are
// configured.
ServiceComposition GameCompositionRoot::Compose(const GlobalServicesSetup& setup) {
    ServiceComposition composition;
    AddCoreServices(composition, setup);
    AddPresentationServices(composition, setup);
    AddGameServices(composition, setup);
    return composition;
}

}  // namespace parlor
