#include "Game/Minigames/CaptureCat/CaptureCatScene.h"

#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/CaptureCat/Configs/CaptureCatConfig.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameInstaller.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameView.h"
#include "Game/Minigames/CaptureCat/Managers/CtcGameDebugComponent.h"
#include "Game/Minigames/CaptureCat/Tutorial/CaptureCatGameTutorialWidget.h"
#include "Game/Minigames/CaptureCat/Tutorial/CtcTutorialPopUpItemConfig.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardCameraWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"
#include "Game/Minigames/CaptureCat/Views/ZKPGameTimerWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatTemplates.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Hud/GameMenuScreenInstaller.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/world/Camera.h"

namespace parlor::capturecat {

namespace {

engine::Camera* AddCamera(engine::GameObject& parent, const char* name, int depth, engine::Vector2 screen) {
    auto* camera = parent.CreateChild(name)->AddComponent<engine::Camera>();
    camera->SetDepth(depth);
    camera->SetOrthographicSize(8);
    camera->SetScreenSize(screen);
    return camera;
}

void Build(engine::Scene& scene) {
    engine::GameObject& content = GameStateScenes::BuildSceneRoot(scene, false);
    engine::GameObject& root = *content.Parent();

    engine::Vector2 screen = engine::Canvas::DefaultScreenSize;
    if (engine::Camera* current = engine::Camera::Main(scene.GetEngine())) screen = current->ScreenSize();
    // The base camera takes over from the boot scene's; the board camera draws the board over it
    // and the highlight camera, off until a booster pick stacks it, the picked items.
    engine::Camera* cameraBase = AddCamera(content, "CameraBase", 10, screen);
    cameraBase->SetBackgroundColor({0.45f, 0.68f, 0.52f, 1});
    engine::Camera* cameraDynamic = AddCamera(content, "CameraDynamic", 11, screen);
    engine::Camera* cameraHighlight = AddCamera(content, "CameraHighlightDynamic", 12, screen);
    cameraHighlight->GetGameObject().SetActive(false);
    engine::GameObject* viewParent = content.CreateChild("Views");
    content.AddComponent<CtcGameDebugComponent>();

    engine::GameObject* tutorialObject = content.CreateChild("Tutorial");
    tutorialObject->EnsureRectTransform();
    tutorialObject->AddComponent<engine::CanvasScaler>();
    tutorialObject->AddComponent<engine::Canvas>()->SetScreenSize(screen);
    auto* tutorial = tutorialObject->AddComponent<CaptureCatTutorialWidget>();
    if (scene.GetEngine().Templates().Has(TutorialView::TemplateKey))
        if (engine::GameObject* view = scene.GetEngine().Templates().Instantiate(TutorialView::TemplateKey, tutorialObject))
            if ((tutorial->_view = view->GetComponent<TutorialView>())) tutorial->_view->PrepareOverWorldBoard(screen);
    tutorial->_tutorialPopUpConfigs = CtcTutorialPopUpItemConfig::Shipped();
    tutorial->Setup(nullptr, nullptr, nullptr);

    auto* installer = root.AddComponent<CaptureCatGameInstaller>();
    installer->_tutorialWidget = tutorial;
    if (auto* configs = ServiceLocator::Global().TryGet<ConfigService>())
        installer->_config = CaptureCatConfig::ToReference(configs->GetConfigSingleton<CaptureCatConfig>());
    installer->_viewPrefab = {CaptureCatGameView::TemplateKey};
    installer->_viewParent = viewParent;
    installer->_cameraBase = cameraBase;
    installer->_cameraDynamic = cameraDynamic;
    installer->_cameraHighlightDynamic = cameraHighlight;
    // The HUD goes before the game installer, which finds its facade registered.
    GameMenuScreenInstaller& hud = GameMenuScreenInstaller::AddTo(root, content, 3);
    root.GetComponent<ContextBase>()->SetServiceInstallers({&hud, installer});
}

// The level's root view with the board and its camera; the board's widgets join the board.
void BuildView(engine::GameObject& root) {
    root.AddComponent<CaptureCatGameView>();
    root.CreateChild("Board")->AddComponent<CtcBoardLayoutWidget>();
    root.CreateChild("BoardCamera")->AddComponent<CtcBoardCameraWidget>();
    root.CreateChild("LevelTimer")->AddComponent<ZKPGameTimerWidget>();
    root.CreateChild("TutorialAnchor")->AddComponent<CaptureCatGameTutorialWidget>();
}

}  // namespace

void CaptureCatScene::Register(engine::SceneRegistry& scenes) {
    scenes.Register(GameStateScenes::AddressOf(MiniGameTypeExtensions::ToGameStateType(MiniGameType::CaptureCat)), &Build);
}

void CaptureCatScene::RegisterTemplates(engine::TemplateRegistry& templates) {
    templates.Register(CaptureCatGameView::TemplateKey, &BuildView);
    templates.Register(CtcBlockWidget::TemplateKey, &CtcBlockWidget::BuildTemplate);
    CtcCatTemplates::Register(templates);
    templates.Register(CtcLevel1ForcedOnboarding::TickTemplateKey, &CtcLevel1ForcedOnboarding::BuildTickTemplate);
}

}  // namespace parlor::capturecat
