#include "Game/Minigames/TripleMatch/TripleMatchScene.h"

#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/TripleMatch/Managers/TRMGameInstaller.h"
#include "Game/Minigames/TripleMatch/Tutorial/TRMTutorialWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldTemplates.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Game/Minigames/TripleMatch/Views/TRMFreezeBoosterUiEffectWidget.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectsWidget.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenInstaller.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/physics/PhysicsSimulation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/world/Camera.h"

namespace parlor::triplematch {

namespace {

void Build(engine::Scene& scene) {
    engine::GameObject& content = GameStateScenes::BuildSceneRoot(scene, false);
    engine::GameObject& root = *content.Parent();

    TRMConfig* config = nullptr;
    if (auto* configs = ServiceLocator::Global().TryGet<ConfigService>()) config = configs->GetConfigSingleton<TRMConfig>();
    const float fieldSize = config ? config->OrthoSize() : 1;

    const engine::Vector2 screen = GameStateScenes::ScreenSizeFor(scene);
    // The static camera takes over from the boot scene's; the field camera draws the heap over
    // it and the highlight camera, off until a tutorial stacks it, the highlighted items.
    // The world is drawn once, through the enabled camera of highest depth, which also places
    // taps by id: the stacked cameras rank below the field camera, so turning them on never
    // moves the field or its taps (the highlighted items sort above by their layer).
    engine::Camera* cameraStatic = GameStateScenes::AddCamera(content, "CameraStatic", TripleMatchScene::StaticCameraDepth, screen, fieldSize);
    cameraStatic->SetBackgroundColor({0.55f, 0.78f, 0.86f, 1});
    engine::Camera* cameraDynamic = GameStateScenes::AddCamera(content, "CameraDynamic", TripleMatchScene::FieldCameraDepth, screen, fieldSize);
    engine::Camera* cameraHighlight = GameStateScenes::AddCamera(content, "CameraHighlightDynamic", TripleMatchScene::HighlightCameraDepth, screen, fieldSize);
    cameraHighlight->GetGameObject().SetActive(false);

    auto* physics = content.CreateChild("Physics")->AddComponent<engine::PhysicsSimulation>();
    engine::GameObject* viewParent = content.CreateChild("Views");
    engine::GameObject* canvasObject = content.CreateChild("GameCanvas");
    canvasObject->EnsureRectTransform();
    canvasObject->AddComponent<engine::CanvasScaler>();
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetScreenSize(screen);

    // The tutorial's canvas over the field, with the camera a tutorial stacks on the field camera.
    engine::GameObject* tutorialObject = content.CreateChild("Tutorial");
    tutorialObject->EnsureRectTransform();
    tutorialObject->AddComponent<engine::CanvasScaler>();
    auto* tutorialCanvas = tutorialObject->AddComponent<engine::Canvas>();
    tutorialCanvas->SetScreenSize(screen);
    engine::Camera* tutorialCamera = GameStateScenes::AddCamera(*tutorialObject, "TutorialCamera", TripleMatchScene::TutorialCameraDepth, screen, fieldSize);
    tutorialCamera->GetGameObject().SetActive(false);
    // Still an overlay itself: the game's canvas goes through this camera, behind it, in a tutorial.
    tutorialCanvas->SetWorldCamera(tutorialCamera);
    auto* tutorial = tutorialObject->AddComponent<TRMTutorialWidget>();
    if (scene.GetEngine().Templates().Has(TutorialView::TemplateKey))
        if (engine::GameObject* view = scene.GetEngine().Templates().Instantiate(TutorialView::TemplateKey, tutorialObject))
            if ((tutorial->_view = view->GetComponent<TutorialView>())) tutorial->_view->PrepareOverWorldBoard(screen);
    tutorial->Setup(nullptr, nullptr);

    auto* installer = root.AddComponent<TRMGameInstaller>();
    installer->_tutorialWidget = tutorial;
    installer->_config = TRMConfig::ToReference(config);
    installer->_viewPrefab = {TRMFieldTemplates::ViewTemplate};
    installer->_viewParent = viewParent;
    installer->_cameraStatic = cameraStatic;
    installer->_cameraDynamic = cameraDynamic;
    installer->_cameraHighlightDynamic = cameraHighlight;
    installer->_canvas = canvas;
    installer->_physics = physics;
    // The HUD goes before the game installer, which finds its facade registered.
    // Shuffle, magnet and time freeze; extra time and the tray's reset come only as play-ons.
    GameMenuScreenInstaller& hud = GameMenuScreenInstaller::AddTo(root, content, 3);
    if (GameMenuScreen* view = hud._view.Get())
        if (BoosterUiEffectsWidget* effects = view->BoosterEffects())
            effects->AddEffect(BoosterConfigConstants::Booster_TimeFreeze.Value(), {TRMFreezeBoosterUiEffectWidget::TemplateKey});
    root.GetComponent<ContextBase>()->SetServiceInstallers({&hud, installer});
}

}  // namespace

void TripleMatchScene::Register(engine::SceneRegistry& scenes) {
    scenes.Register(GameStateScenes::AddressOf(MiniGameTypeExtensions::ToGameStateType(MiniGameType::TripleMatch)), &Build);
}

}  // namespace parlor::triplematch
