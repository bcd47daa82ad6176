/*
 * Builds the first scene in code and wires the app-wide services into it. Register stores a
 * builder under the scene's address; when the scene is opened, Build creates the camera and boot
 * screen, points the file helpers at the asset folder, loads the catalogue and picks the
 * preferences store. It gathers these with the UI layers and the curtain in one
 * GlobalServicesSetup, which GameCompositionRoot turns into services on an inactive root object.
 * Activating that root is the last step, so whatever the services read on waking must be set
 * before it.
 */
#include "Game/Modules/Main/BootScene.h"

#include <memory>
#include <utility>

#include "Contexts/GlobalContext.h"
#include "Game/GameCompositionRoot.h"
#include "Game/GameRegistrations.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Game/Modules/Main/MainMenuScene.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Screens/BootScreen.h"
#include "Ui/Screens/BootScreenPresenter.h"
#include "Ui/Screens/TransitionScreen.h"
#include "Utilities/Logging/DefaultInitializer.h"
#include "Utilities/MnemonicHash.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

namespace parlor {

namespace {

// Keeps the asset catalogue alive as long as the config service that reads it.
class CatalogHolder final : public engine::Component {
public:
    // Shares ownership of the catalogue. The services get only a raw pointer to it, and Build's
    // own shared pointer ends with the call, so without this component that pointer would dangle.
    explicit CatalogHolder(std::shared_ptr<engine::AssetCatalog> catalog) : _catalog(std::move(catalog)) {}

private:
    std::shared_ptr<engine::AssetCatalog> _catalog;
};

// Applied together with override sorting on the curtain's canvas; the boot screen's and the UI's
// canvases set no order here.
constexpr int TransitionSortingOrder = 20000;

// Returns the rect rather than the object, as the window and popup layers are handed over as
// rects; a caller that needs the object goes back through GetGameObject.
engine::RectTransform* StretchedChild(engine::GameObject& parent, const char* name) {
    engine::RectTransform* rect = parent.CreateChild(name)->EnsureRectTransform();
    rect->StretchToParent();
    return rect;
}

// Plain pointers to objects that belong to the scene. Build copies them into the services' setup,
// so they may be used only while the boot scene's objects exist.
struct BootScreenView {
    engine::GameObject* screen = nullptr;
    engine::Text* status = nullptr;
    engine::Button* retry = nullptr;
};

// Creates the title, the status line and the hidden retry button, and returns the parts that the
// start-up has to drive later.
BootScreenView BuildBootScreen(engine::Scene& scene) {
    BootScreenView view;
    engine::GameObject* screen = view.screen = scene.CreateObject("BootScreen");
    screen->AddComponent<engine::CanvasScaler>();
    screen->AddComponent<engine::Canvas>();
    auto* bootScreen = screen->AddComponent<BootScreen>();
    // Both anchors sit at the parent's centre, so y is an offset from the middle and the size is
    // absolute. The title at 200 is above the centre, the status at -120 and the button at -420
    // below it.
    auto box = [&](const char* name, float y, engine::Vector2 size) {
        auto* o = screen->CreateChild(name);
        auto* rt = o->EnsureRectTransform();
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetAnchoredPosition({0, y});
        rt->SetSizeDelta(size);
        return o;
    };
    auto label = [&](engine::GameObject* o, const char* text, float size) {
        auto* t = o->AddComponent<engine::Text>();
        t->SetText(text);
        t->SetFontSize(size);
        t->SetAlignment(engine::TextAlign::MiddleCenter);
        t->SetColor({0.97f, 0.95f, 0.9f, 1});
        return t;
    };
    label(box("Title", 200, {960, 200}), "Puzzle Parlor", 96)->SetBold(true);
    view.status = label(box("Status", -120, {960, 200}), "Loading", 48);
    view.status->SetWrap(true);
    // The same text object also goes out as view.status, so the screen component and the services'
    // bootStatus write to one line.
    bootScreen->SetLoadingText(view.status);

    engine::GameObject* retry = box("Retry", -420, {520, 160});
    auto* background = retry->AddComponent<engine::Image>();
    background->SetSprite("capsule");
    background->SetType(engine::ImageMode::Sliced);
    background->SetColor({0.36f, 0.7f, 0.45f, 1});
    view.retry = retry->AddComponent<engine::Button>();
    retry->AddComponent<AutomatedInteractionId>(BootScreenPresenter::RetryId);
    auto* caption = retry->CreateChild("Label");
    caption->EnsureRectTransform()->StretchToParent();
    // The caption covers the whole button; as a raycast target it would take the taps meant for
    // the button under it.
    label(caption, "Retry", 60)->SetRaycastTarget(false);
    retry->SetActive(false);  // until a hand-off fails
    return view;
}

// The curtain between game states: above every window and popup, below the boot screen's error.
TransitionScreen* BuildTransitionScreen(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("TransitionScreen");
    root->EnsureRectTransform();
    root->AddComponent<engine::CanvasScaler>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(TransitionSortingOrder);
    // The group sits on the root, so its alpha applies to the backdrop, the icon and the text as
    // one.
    auto* group = root->AddComponent<engine::CanvasGroup>();
    // Created before the icon and the text, so that it is drawn behind them.
    auto* backdrop = StretchedChild(*root, "Backdrop")->GetGameObject().AddComponent<engine::Image>();
    // The same colour as the camera background set in Build; change both together, or the curtain
    // will stand out against the empty scene.
    backdrop->SetColor({0.16f, 0.18f, 0.27f, 1});
    engine::GameObject* iconObject = root->CreateChild("Icon");
    auto* iconRect = iconObject->EnsureRectTransform();
    iconRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    iconRect->SetAnchoredPosition({0, 160});
    iconRect->SetSizeDelta({320, 320});
    auto* icon = iconObject->AddComponent<engine::Image>();
    icon->SetRaycastTarget(false);
    engine::GameObject* textObject = root->CreateChild("Description");
    auto* textRect = textObject->EnsureRectTransform();
    textRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    textRect->SetAnchoredPosition({0, -160});
    textRect->SetSizeDelta({960, 200});
    auto* text = textObject->AddComponent<engine::Text>();
    text->SetFontSize(56);
    text->SetAlignment(engine::TextAlign::MiddleCenter);
    text->SetColor({0.97f, 0.95f, 0.9f, 1});
    text->SetRaycastTarget(false);
    auto* screen = root->AddComponent<TransitionScreen>();
    // The curtain component gets its parts by pointer and does not look them up by name, so this
    // call must follow their creation.
    screen->SetParts(group, icon, text);
    return screen;
}

}  // namespace

// Registers every scene the game can open in one registry, which has to happen before the boot
// scene is opened by its address.
void BootScene::Register(engine::SceneRegistry& registry, Setup setup) {
    // The lambda keeps its own copy of the setup, since the builder runs after this call has
    // returned; the copy also keeps the two fixtures alive.
    registry.Register(Address, [setup](engine::Scene& scene) { Build(scene, setup); });
    GameRegistrations::RegisterScenes(registry);
    MainMenuScene::Register(registry);
    GameStateScenes::RegisterEmptyScenes(registry);
}

void BootScene::Build(engine::Scene& scene, const Setup& setup) {
    // The first scene: levelled logging goes to the engine console from here on.
    DefaultInitializer::OnRuntimeMethodLoad();

    auto* camera = scene.CreateObject(GameStateScenes::SharedCameraName)->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(10);
    camera->SetBackgroundColor({0.16f, 0.18f, 0.27f, 1});

    const BootScreenView bootScreen = BuildBootScreen(scene);

    // The start-up loads the fingerprints' word lists from here, so a missing one stops it.
    MnemonicHash::SetWordListFolder(setup.assetsRoot / "Wordlists");
    // Level files are read from the package's streaming assets; the level service takes the
    // folder when it activates.
    StreamingAssetsFileUtil::Initialize(setup.assetsRoot / "StreamingAssets");
    std::shared_ptr<engine::AssetCatalog> catalog;
    try {
        // Either this or the empty catalogue in the handler is assigned, so the pointer is not
        // null from here on and the start-up continues as far as the configs' preload.
        catalog = std::make_shared<engine::AssetCatalog>(setup.assetsRoot);
    } catch (const std::exception& e) {
        // The configs' preload reports what is missing; required ones stop the start-up there.
        ELog::LogError(std::string("[BootScene] CatalogLoadError: ") + e.what());
        catalog = std::make_shared<engine::AssetCatalog>();
    }

    engine::GameObject* root = scene.CreateObject("GlobalContext");
    root->SetActive(false);  // every service is in place before anything wakes
    root->AddComponent<CatalogHolder>(catalog);
    auto* context = root->AddComponent<GlobalContext>();
    // Lets the context start its own initialization once the root is active; Build makes no
    // explicit call for it.
    context->SetAutoInitializeOnStart(true);

    GlobalServicesSetup services;
    // Without a data directory both the preferences and the directory stay unset in the setup, and
    // nothing is written to disk from here.
    if (setup.dataDirectory) {
        auto store = std::make_shared<engine::PreferencesStore>(*setup.dataDirectory, [](const std::string& code, const std::string& message) {
            ELog::LogError("[PreferencesStore] " + code + ": " + message);
        });
        // The disk is written off the frame; the storage service hands over a frame's saves at once.
        store->StartBackgroundWriter();
        // Moved only after the writer has been started, because store is empty from this point.
        services.preferences = std::move(store);
    }
    services.dataDirectory = setup.dataDirectory;
    // Not owned by the setup: CatalogHolder on the root keeps the object alive.
    services.catalog = catalog.get();
    // The screen stack's and the popups' layers, above the boot screen.
    engine::GameObject* ui = scene.CreateObject("UI");
    ui->EnsureRectTransform();
    ui->AddComponent<engine::CanvasScaler>();
    ui->AddComponent<engine::Canvas>();
    services.windowContainer = StretchedChild(*ui, "Windows");
    // Created after the windows' layer, so popups are drawn over windows.
    services.popupContainer = StretchedChild(*ui, "Popups");
    services.bootScreen = bootScreen.screen;
    services.bootStatus = bootScreen.status;
    services.bootRetry = bootScreen.retry;
    // After the UI canvas, so that it covers the windows while a scene loads.
    services.transitionScreen = BuildTransitionScreen(scene);
    services.liveOpsFixture = setup.liveOpsFixture;
    services.attributionFixture = setup.attributionFixture;
    // Needs every field of the setup filled in and the root still inactive, as it adds the
    // services to the root and the context.
    GameCompositionRoot::Compose(services).Build(*root, *context);

    root->SetActive(true);
}

}  // namespace parlor
