/*
 * Builds the canvas and the service composition that UI tests run on, and registers templates for
 * test screens and popups. The constructor makes the canvas, catalogue and sprite library,
 * composes the services over them, then binds its references to the built services. Templates are
 * registered later as builder functions that fill in a root object. TearDown drops the engine
 * before the fixture's own members go.
 */
#include "support/UiServicesFixture.h"

#include "Game/GameCompositionRoot.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/AssetReference/AssetReferenceService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/DateService/DateService.h"
#include "Services/Popup/PopupService.h"
#include "Services/PrefabFactoryService/PrefabFactoryService.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "Services/UiManagerService/ScreenAnimator.h"
#include "Services/UiManagerService/UiManagerServiceService.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace parlor::test {

// This is no coroutine, so the exception leaves the call itself and not the awaiting of a task.
engine::Task<StateChangeResult> FixedGameStateService::ChangeState(GameStateType) {
    throw std::logic_error("FixedGameStateService does not change state");
}
engine::Task<void> FixedGameStateService::PreloadState(GameStateType) { return engine::Task<void>::CompletedTask(); }
engine::Task<void> FixedGameStateService::UnloadPreloadedState(GameStateType) { return engine::Task<void>::CompletedTask(); }

namespace {

// The parent needs a RectTransform of its own for the stretch to have something to fill.
engine::RectTransform* StretchedChild(engine::GameObject& parent, const std::string& name) {
    engine::RectTransform* rect = parent.CreateChild(name)->EnsureRectTransform();
    rect->StretchToParent();
    return rect;
}

}  // namespace

// Members initialize in declaration order, whatever the order here. The comma expression composes
// the services just before the first reference is bound. By then the catalogue exists, and the
// null initializers of the two container pointers have run; declared after analytics, they would
// wipe what ComposeServices had set.
UiServicesTest::UiServicesTest(const Customize& customize)
    : canvasRoot(engine->Scenes().ActiveScene().CreateObject("UI")),
      catalog(std::make_unique<engine::AssetCatalog>()),
      sprites(std::make_unique<engine::SpriteLibrary>(16)),
      analytics((ComposeServices(customize), Built<RecordingAnalyticsService>())),
      crashlytics(Built<CrashlyticsService>()),
      assets(Built<AssetReferenceService>()),
      popups(Built<PopupService>()),
      screens(Built<UiManagerServiceService>()) {
    // The current library is a raw pointer shared by the whole process, while this fixture keeps
    // the ownership.
    engine::SpriteLibrary::SetCurrent(sprites.get());
}

void UiServicesTest::ComposeServices(const Customize& customize) {
    canvasRoot->EnsureRectTransform();
    canvasRoot->AddComponent<engine::Canvas>();
    canvasRoot->AddComponent<engine::CanvasScaler>();
    windowContainer = StretchedChild(*canvasRoot, "Windows");
    popupContainer = StretchedChild(*canvasRoot, "Popups");

    // The setup carries plain pointers, so the catalogue and both containers must exist before it
    // is filled.
    GlobalServicesSetup setup;
    setup.catalog = catalog.get();
    setup.windowContainer = windowContainer;
    setup.popupContainer = popupContainer;
    ServiceComposition composition;
    GameCompositionRoot::AddCoreServices(composition, setup);
    GameCompositionRoot::AddPresentationServices(composition, setup);
    // Replace comes after the core and presentation services have been added. The caller's hook
    // runs last, so it sees the recording analytics and the fixed game state and can still change
    // them; an empty hook is skipped.
    composition.Replace<AnalyticsService, RecordingAnalyticsService>();
    composition.Add<FixedGameStateService>();
    if (customize) customize(composition);
    Compose(composition);
}

// A destructor body runs before the members are destroyed, so the current pointer is cleared while
// the library is still alive.
UiServicesTest::~UiServicesTest() { engine::SpriteLibrary::SetCurrent(nullptr); }

// The catalogue and sprite library outlive the engine here, as they go only with the fixture.
// Built must not be called after this, since it looks services up through the scene.
void UiServicesTest::TearDown() { engine.reset(); }

void UiServicesTest::RegisterScreenTemplate(const std::string& key, const std::string& id, std::optional<engine::Color> color) {
    // The builder runs after this call may have returned, so it holds copies of the id and colour,
    // not references.
    engine->Templates().Register(key, [id, color](engine::GameObject& root) {
        UiScreenCommon::AddTo(root);
        root.AddComponent<TestScreen>()->id = id;
        if (color) root.AddComponent<engine::Image>()->SetColor(*color);
    });
}

void UiServicesTest::RegisterTemplateAsset(const std::string& address, std::function<void(engine::GameObject&)> builder) {
    // The catalogue entry and the template share the address as their key; both are needed for an
    // asset reference to lead to the builder.
    catalog->Register({address, {}, engine::AssetKind::Template, ""});
    engine->Templates().Register(address, std::move(builder));
}

VTPrefabReference<TestPopup> UiServicesTest::RegisterPopupAsset(const std::string& address, const std::string& id,
                                                               std::optional<engine::Color> color, bool animated) {
    RegisterTemplateAsset(address, [id, color, animated](engine::GameObject& root) {
        root.EnsureRectTransform();
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasGroup>();
        if (animated) root.AddComponent<ScreenAnimator>();
        root.AddComponent<TestPopup>()->id = id;
        if (color) root.AddComponent<engine::Image>()->SetColor(*color);
    });
    // The reference wraps the address registered above, so a test can use it directly to open the
    // popup.
    return VTPrefabReference<TestPopup>(SerializableGuid(address));
}

}  // namespace parlor::test
