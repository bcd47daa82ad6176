/*
 * Builds the arrows-away scene in code and registers that builder under the address of the game's
 * state. Build creates the cameras, the view parent and the tutorial, passes them to the game
 * installer through its fields, and last gives the scene's context the two installers. The
 * tutorial template, the config service and the HUD's view are looked up as optional, and the
 * steps that need them are skipped when they are absent.
 */
#include "Game/Minigames/ArrowsAway/ArrowsAwayScene.h"

#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/ArrowsAway/Boosters/ARAMagicWandBoosterUiEffectWidget.h"
#include "Game/Minigames/ArrowsAway/Configs/ARAConfig.h"
#include "Game/Minigames/ArrowsAway/Managers/ARAGameInstaller.h"
#include "Game/Minigames/ArrowsAway/Managers/ARAGameView.h"
#include "Game/Minigames/ArrowsAway/Views/ARAViewTemplates.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectsWidget.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenInstaller.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/world/Camera.h"

namespace parlor::arrowsaway {

namespace {

// Hint, show grid, restore attempts, eraser, magic wand and extra time each have a button.
constexpr int Boosters = 6;

void Build(engine::Scene& scene) {
    engine::GameObject& content = GameStateScenes::BuildSceneRoot(scene, false);
    // The installers and the context live on this parent, while the cameras, views and tutorial go
    // under content.
    engine::GameObject& root = *content.Parent();

    const engine::Vector2 screen = GameStateScenes::ScreenSizeFor(scene);
    // The fixed camera takes over from the boot scene's; the game camera, which pans and zooms,
    // draws the grid over it.
    engine::Camera* cameraStatic = GameStateScenes::AddCamera(content, "CameraStatic", 10, screen, 8);
    cameraStatic->SetBackgroundColor({0.93f, 0.9f, 0.84f, 1});
    engine::Camera* cameraDynamic = GameStateScenes::AddCamera(content, "CameraDynamic", 11, screen, 8);
    engine::GameObject* viewParent = content.CreateChild("Views");

    engine::GameObject* tutorialObject = content.CreateChild("Tutorial");
    tutorialObject->EnsureRectTransform();
    tutorialObject->AddComponent<engine::CanvasScaler>();
    tutorialObject->AddComponent<engine::Canvas>()->SetScreenSize(screen);
    auto* tutorial = tutorialObject->AddComponent<ARATutorialWidget>();
    // The view is made only when its template is registered. The assignment inside the condition
    // stores the component, so PrepareOverWorldBoard runs only on a view that was really found.
    if (scene.GetEngine().Templates().Has(TutorialView::TemplateKey))
        if (engine::GameObject* view = scene.GetEngine().Templates().Instantiate(TutorialView::TemplateKey, tutorialObject))
            if ((tutorial->_view = view->GetComponent<TutorialView>())) tutorial->_view->PrepareOverWorldBoard(screen);
    // Setup comes after the view is assigned, and it runs even when no view could be made.
    tutorial->Setup(nullptr, nullptr);

    auto* installer = root.AddComponent<ARAGameInstaller>();
    installer->_tutorialWidget = tutorial;
    // Without a config service the installer's _config keeps its default value.
    if (auto* configs = ServiceLocator::Global().TryGet<ConfigService>())
        installer->_config = ARAConfig::ToReference(configs->GetConfigSingleton<ARAConfig>());
    installer->_viewPrefab = {ARAGameView::TemplateKey};
    installer->_viewParent = viewParent;
    installer->_cameraStatic = cameraStatic;
    installer->_cameraDynamic = cameraDynamic;
    // The HUD goes before the game installer, which finds its facade registered.
    GameMenuScreenInstaller& hud = GameMenuScreenInstaller::AddTo(root, content, Boosters);
    // The effect is stored under the booster's config value, the same one the wand's result
    // handler uses to find its config.
    if (GameMenuScreen* view = hud._view.Get())
        if (BoosterUiEffectsWidget* effects = view->BoosterEffects())
            effects->AddEffect(BoosterConfigConstants::Booster_MagicWand.Value(), {ARAMagicWandBoosterUiEffectWidget::TemplateKey});
    // Needs the ContextBase to be on the root already, so this must stay after BuildSceneRoot.
    root.GetComponent<ContextBase>()->SetServiceInstallers({&hud, installer});
}

}  // namespace

// The address comes from the game state that the mini-game type maps to, so both sides must keep
// using that mapping for the scene to be found.
void ArrowsAwayScene::Register(engine::SceneRegistry& scenes) {
    scenes.Register(GameStateScenes::AddressOf(MiniGameTypeExtensions::ToGameStateType(MiniGameType::ArrowsAway)), &Build);
}

void ArrowsAwayScene::RegisterTemplates(engine::TemplateRegistry& templates) { ARAViewTemplates::Register(templates); }

}  // namespace parlor::arrowsaway
