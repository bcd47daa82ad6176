/*
 * Boots a scene, or builds a composition by hand, and compares the services that come out with the
 * list that the composition root declares. The first test takes the whole path: fixture, first
 * frame, context, then lookups through the global service locator. It compares three orders by
 * class: declared, built in the hierarchy, and started. The second test never starts a service; it
 * changes the composition before building it on an object that is switched off.
 */
#include "Game/GameCompositionRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "Contexts/GlobalContext.h"
#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"
#include "Game/Modules/Migrations/ModelContainerMigrationService.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AssetReference/AssetReferenceService.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/IGlobalAudio.h"
#include "Services/Automation/AutomatedInteractionService.h"
#include "Services/BoosterConfirmationService/BoosterConfirmationService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/DateService/IDateService.h"
#include "Services/DeviceDetectionService/IDeviceDetectionService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/LocalNotificationsService/LocalNotificationsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/PlayerSettings/IPlayerSettingsService.h"
#include "Services/Popup/PopupService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Services/RemoteConfigService/RemoteConfigService.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Services/SceneLifecycleService/ISceneLifecycleService.h"
#include "Services/StorageService/IStorageService.h"
#include "Services/TimerService/ITimerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Services/UiManagerService/UiManagerServiceService.h"
#include "Utilities/Logging/EngineConsoleLogProvider.h"
#include "Utilities/Logging/Log.h"
#include "Utilities/TypeName.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/BootSceneFixture.h"

namespace parlor::compositionroottest {

// A service type turned into data, so that unrelated types fit in one list and a failed lookup can
// still print which type it was.
struct Expected {
    std::string name;
    std::function<void*()> find;  // through the global locator, as a caller would
};

template <class T>
Expected Under() {
    // The lambda captures nothing, since T is fixed by the template, and the lookup runs when find
    // is called rather than when the entry is made. The cast to void* drops the type, so the
    // result is good for a null check and nothing more.
    return {TypeName<T>(), [] { return static_cast<void*>(ServiceLocator::Global().TryGet<T>()); }};
}

// Every service of the framework and the presentation layer, under the class or interface its
// callers ask for.
std::vector<Expected> FrameworkAndPresentationServices() {
    // Interfaces stand here where callers ask for the interface, which the loop over the started
    // services does not cover: that loop looks each service up under its concrete class.
    return {
        Under<ICrashlyticsService>(),      Under<IAnalyticsService>(),      Under<IStorageService>(),
        Under<CommandService>(),           Under<IDateService>(),           Under<ITimerService>(),
        Under<ConfigService>(),            Under<IModelContainerService>(), Under<IPlayerSettingsService>(),
        Under<JsonConfigService>(),        Under<RemoteConfigService>(),    Under<ISceneLifecycleService>(),
        Under<IGameStateService>(),        Under<ModelContainerMigrationService>(),
        Under<SafeAreaService>(),          Under<IUiManagerService>(),      Under<IPrefabFactoryService>(),
        Under<AssetReferenceService>(),    Under<PopupService>(),           Under<IAudioService>(),
        Under<IGlobalAudio>(),             Under<IHapticsService>(),        Under<LocalNotificationsService>(),
        Under<IBoosterConfirmationService>(), Under<AutomatedInteractionService>(),
        Under<IDeviceDetectionService>(),  Under<VTDataProviderCollection>(),
    };
}

class CompositionRootTest : public test::BootSceneTest {};

TEST_F(CompositionRootTest, TheBootSceneStartsEveryServiceOfTheRootInItsDeclaredOrder) {
    Build();
    Tick();  // the context starts on its first frame

    GlobalContext& context = Context();
    // Applied to a dereferenced pointer, typeid gives the class of the object itself, not
    // VTService<>, so these entries can be compared with the keys of the composition.
    std::vector<std::type_index> started;
    for (VTService<>* service : context.Services()) {
        started.emplace_back(typeid(*service));
        EXPECT_EQ(context.StageOf(*service), GlobalContext::ServiceStage::Active) << TypeName(typeid(*service));
        // A base pointer and a pointer to the derived class can hold different addresses, so the
        // expected pointer is cast to the very type that is looked up.
        EXPECT_EQ(ServiceLocator::Global().Services().Find(typeid(*service)), service->CastTo(typeid(*service)))
            << TypeName(typeid(*service)) << " is registered under its class";
    }
    // The hierarchy holds the root's entries in order; the start keeps that order but for the one
    // declared relation: the screen stack waits for the safe area, so it queues behind the rest.
    const std::vector<std::type_index> declared = GameCompositionRoot::Compose(GlobalServicesSetup{}).Keys();
    // Taken from the hierarchy under the root, this order shows how the entries were built, apart
    // from the order in which the context started them.
    std::vector<std::type_index> built;
    for (VTService<>* service : root->GetComponentsInChildren<VTService<>>()) built.emplace_back(typeid(*service));
    EXPECT_EQ(built, declared);
    // The size has to match before the lists are compared: the screen stack is erased from both
    // below, so a missing one would show up nowhere else.
    ASSERT_EQ(started.size(), declared.size());
    // For a type that is not in the list this gives started.size(), which is greater than the
    // index of any started service.
    auto position = [&](std::type_index type) { return std::find(started.begin(), started.end(), type) - started.begin(); };
    EXPECT_LT(position(typeid(SafeAreaService)), position(typeid(UiManagerServiceService)));
    // The list comes in by value, so the erase works on a copy and started and declared stay
    // whole.
    auto withoutScreenStack = [](std::vector<std::type_index> types) {
        std::erase(types, std::type_index(typeid(UiManagerServiceService)));
        return types;
    };
    EXPECT_EQ(withoutScreenStack(started), withoutScreenStack(declared));

    for (const Expected& expected : FrameworkAndPresentationServices())
        EXPECT_NE(expected.find(), nullptr) << expected.name << " is not registered";
    // The cast gives null both for an empty provider and for one of another class, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<EngineConsoleLogProvider*>(Log::FallbackProvider().get()), nullptr)
        << "levelled logging goes to the engine console once the first scene is built";
}

// Adds no behaviour; a class of its own is enough for the component lookup to tell the replacement
// from the original.
class StandInConfirmation final : public BoosterConfirmationService {};

TEST_F(CompositionRootTest, AReplacedEntryKeepsItsPlaceAndDropsTheOriginalsConfiguration) {
    ServiceComposition composition = GameCompositionRoot::Compose(GlobalServicesSetup{});
    const std::vector<std::type_index> before = composition.Keys();
    bool configured = false;
    // The callback is registered before the replacement, as it is the configuration that Replace
    // has to drop. Had it survived, Build would set the flag.
    composition.Configure<BoosterConfirmationService>([&](BoosterConfirmationService&) { configured = true; });
    composition.Replace<BoosterConfirmationService, StandInConfirmation>();
    // The keys still name BoosterConfirmationService, not StandInConfirmation: an entry is known
    // by the class it was added under, and its position does not move.
    EXPECT_EQ(composition.Keys(), before);
    EXPECT_THROW(composition.Add<SafeAreaService>(), std::logic_error) << "a class is added once";

    engine::GameObject* holder = engine->Scenes().ActiveScene().CreateObject("GlobalContext");
    // Switched off before the context is added and never switched on again, so the lookup at the
    // end passes true to reach components on an inactive object.
    holder->SetActive(false);
    composition.Build(*holder, *holder->AddComponent<GlobalContext>());
    // Means something only after Build, the step at which the configuration of an entry would be
    // applied.
    EXPECT_FALSE(configured);
    EXPECT_NE(holder->GetComponentInChildren<StandInConfirmation>(true), nullptr);
}

}  // namespace parlor::compositionroottest
