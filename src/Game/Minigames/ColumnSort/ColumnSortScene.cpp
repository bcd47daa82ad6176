/*
 * Assembles the column-sort scene in code and registers its builder under the address of the
 * game's state. The stage supplies camera, background and frame; audio, tutorial and HUD are added
 * around it. The game installer is then given pointers to these objects, and the scene's context
 * receives the installers as its last step, once their fields are filled.
 */
#include "Game/Minigames/ColumnSort/ColumnSortScene.h"

#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioInstaller.h"
#include "Game/Minigames/ColumnSort/ColumnSortStage.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortFrameView.h"
#include "Game/Minigames/ColumnSort/Layout/ColumnSortLayoutConfig.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameInstaller.h"
#include "Game/Minigames/ColumnSort/Tutorial/ColumnSortTutorialViewManager.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortViewTemplates.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Hud/GameMenuScreenInstaller.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::columnsort {

namespace {

void Build(engine::Scene& scene) {
    engine::GameObject& content = GameStateScenes::BuildSceneRoot(scene, false);
    // The scene's content hangs below this root, while the game installer and the context sit on
    // the root itself.
    engine::GameObject& root = *content.Parent();

    const ColumnSortStage stage = ColumnSortStage::Build(
        scene, content, {{0.16f, 0.12f, 0.2f, 1}, {0.2f, 0.16f, 0.27f, 1}, {0.3f, 0.24f, 0.38f, 1}, {0.36f, 0.3f, 0.45f, 1}});
    engine::Camera* camera = stage.Camera;
    const engine::Vector2 screen = stage.Screen;

    engine::GameObject* viewParent = content.CreateChild("Views");
    ColumnSortAudioInstaller* audio = &ColumnSortStage::AddAudio(root, content);

    auto* tutorial = content.CreateChild("Tutorial")->AddComponent<ColumnSortTutorialViewManager>();
    // The tutorial's own screen-sized canvas, scaled like the game's UI; it shows and hides with
    // the tutorial's object.
    engine::GameObject* tutorialCanvas = tutorial->GetGameObject().CreateChild("TutorialCanvas");
    // The canvas object gets its rect transform before the scaler and canvas components that lay
    // out by it.
    tutorialCanvas->EnsureRectTransform();
    tutorialCanvas->AddComponent<engine::CanvasScaler>();
    tutorialCanvas->AddComponent<engine::Canvas>()->SetScreenSize(screen);
    // The tutorial view is optional: without the template, an instance or its TutorialView
    // component, `_view` is left without a view and the scene is still built.
    if (scene.GetEngine().Templates().Has(TutorialView::TemplateKey))
        if (engine::GameObject* view = scene.GetEngine().Templates().Instantiate(TutorialView::TemplateKey, tutorialCanvas))
            if ((tutorial->_view = view->GetComponent<TutorialView>())) tutorial->_view->PrepareOverWorldBoard(screen);
    tutorial->_tutorialPopUpConfigs = ColumnSortStage::ObstaclePopUps();

    auto* installer = root.AddComponent<ColumnSortGameInstaller>();
    installer->_viewPrefab = {ColumnSortViewTemplates::View};
    installer->_viewParent = viewParent;
    // One camera serves both roles, so a change made to it through either field affects the other.
    installer->_cameraStatic = camera;
    installer->_cameraGameField = camera;
    installer->_bg = stage.Background;
    installer->_frameView = stage.Frame;
    installer->_tutorialViewManager = tutorial;
    // Without a config service the installer's layout config keeps its initial value.
    if (auto* configs = ServiceLocator::Global().TryGet<ConfigService>())
        installer->_layoutConfig = configs->GetConfigSingleton<ColumnSortLayoutConfig>();
    // The HUD goes before the game installer, which finds its facade registered.
    GameMenuScreenInstaller& hud = GameMenuScreenInstaller::AddTo(root, content, 2);
    // Relies on a ContextBase already being on the root, and comes last so that the installers are
    // handed over fully wired.
    root.GetComponent<ContextBase>()->SetServiceInstallers({audio, &hud, installer});
}

}  // namespace

void ColumnSortScene::Register(engine::SceneRegistry& scenes) {
    // Only the builder's address is handed over here, so registering creates no scene objects. The
    // address is derived from the game type, which keeps it in step with the state that opens the
    // scene.
    scenes.Register(GameStateScenes::AddressOf(MiniGameTypeExtensions::ToGameStateType(MiniGameType::ColumnSort)), &Build);
}

}  // namespace parlor::columnsort
