#include "Game/Modules/Main/BootScene.h"

#include <memory>
#include <utility>

#include "Contexts/GlobalContext.h"
#include "Game/GameCompositionRoot.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Game/Modules/Main/MainMenuPlaceholderScene.h"
#include "Ui/Screens/BootScreenPresenter.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"

namespace parlor {

namespace {

// Keeps the asset catalogue alive as long as the config service that reads it.
class CatalogHolder final : public engine::Component {
public:
    explicit CatalogHolder(std::shared_ptr<engine::AssetCatalog> catalog) : _catalog(std::move(catalog)) {}

private:
    std::shared_ptr<engine::AssetCatalog> _catalog;
};

engine::RectTransform* StretchedChild(engine::GameObject& parent, const char* name) {
    engine::RectTransform* rect = parent.CreateChild(name)->EnsureRectTransform();
    rect->StretchToParent();
    return rect;
}

engine::Text* BootScreen(engine::Scene& scene, engine::GameObject*& screen) {
    screen = scene.CreateObject("BootScreen");
    screen->AddComponent<engine::CanvasScaler>();
    screen->AddComponent<engine::Canvas>();
    auto label = [&](const char* name, const char* text, float size, float y) {
        auto* o = screen->CreateChild(name);
        auto* rt = o->EnsureRectTransform();
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetAnchoredPosition({0, y});
        rt->SetSizeDelta({960, 200});
        auto* t = o->AddComponent<engine::Text>();
        t->SetText(text);
        t->SetFontSize(size);
        t->SetAlignment(engine::TextAlign::MiddleCenter);
        t->SetColor({0.97f, 0.95f, 0.9f, 1});
        return t;
    };
    label("Title", "Puzzle Parlor", 96, 200)->SetBold(true);
    auto* status = label("Status", BootScreenPresenter::LoadingText, 48, -120);
    status->SetWrap(true);
    return status;
}

}  // namespace

void BootScene::Register(engine::SceneRegistry& registry, Setup setup) {
    registry.Register(Address, [setup](engine::Scene& scene) { Build(scene, setup); });
    MainMenuPlaceholderScene::Register(registry);
    GameStateScenes::RegisterEmptyScenes(registry);
}

void BootScene::Build(engine::Scene& scene, const Setup& setup) {
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(10);
    camera->SetBackgroundColor({0.16f, 0.18f, 0.27f, 1});

    engine::GameObject* screen = nullptr;
    engine::Text* status = BootScreen(scene, screen);

    // Level files are read from the package's streaming assets; the level service takes the
    // folder when it activates.
    StreamingAssetsFileUtil::Initialize(setup.assetsRoot / "StreamingAssets");
    std::shared_ptr<engine::AssetCatalog> catalog;
    try {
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
    context->SetAutoInitializeOnStart(true);

    GlobalServicesSetup services;
    if (setup.dataDirectory) {
        auto store = std::make_shared<engine::PreferencesStore>(*setup.dataDirectory, [](const std::string& code, const std::string& message) {
            ELog::LogError("[PreferencesStore] " + code + ": " + message);
        });
        // The disk is written off the frame; the storage service hands over a frame's saves at once.
        store->StartBackgroundWriter();
        services.preferences = std::move(store);
    }
    services.dataDirectory = setup.dataDirectory;
    services.catalog = catalog.get();
    // The screen stack's and the popups' layers, above the boot screen.
    engine::GameObject* ui = scene.CreateObject("UI");
    ui->EnsureRectTransform();
    ui->AddComponent<engine::CanvasScaler>();
    ui->AddComponent<engine::Canvas>();
    services.windowContainer = StretchedChild(*ui, "Windows");
    services.popupContainer = StretchedChild(*ui, "Popups");
    services.bootScreen = screen;
    services.bootStatus = status;
    GameCompositionRoot::Compose(services).Build(*root, *context);

    root->SetActive(true);
}

}  // namespace parlor
