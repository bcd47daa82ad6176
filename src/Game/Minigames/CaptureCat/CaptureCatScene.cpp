/*
 * Supplies the builder of the capture-cat scene and the templates that the scene's objects come
 * from. Build creates the cameras, the tutorial, the HUD and the installers in code, and wires
 * them by writing their pointers straight into the installer's fields. The level's root view is
 * not made there: the installer gets only its template key, and BuildView runs when that key is
 * instantiated. The templates therefore have to be registered before anything asks for them by
 * key.
 */
#include "Game/Minigames/CaptureCat/CaptureCatScene.h"

#include <cstdint>
#include <limits>

#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Boosters/GameObjectLayers.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/CaptureCat/Configs/CaptureCatConfig.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameInstaller.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameView.h"
#include "Game/Minigames/CaptureCat/Managers/CtcGameDebugComponent.h"
#include "Game/Minigames/CaptureCat/Boosters/ZKPBoosterConfirmationWidget.h"
#include "Game/Minigames/CaptureCat/Boosters/ZKPFreezeBoosterUiEffectWidget.h"
#include "Game/Minigames/CaptureCat/Boosters/ZKPMagnetBoosterUiEffectWidget.h"
#include "Game/Core/Views/SnowflakesWidget.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectsWidget.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Game/Minigames/CaptureCat/Views/CaptureCatGameWidget.h"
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
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::capturecat {

namespace {

// Wide enough for any board framing; the colour and strength of the HUD's own dimmer.
constexpr float PickDimmerSize = 1000;
constexpr engine::Color PickDimmerColor{0.05f, 0.03f, 0.1f, 0.75f};

// The scene's cameras differ only in name and depth here. They start with the same orthographic
// size and screen size, so an item moved from the board camera to the highlight camera keeps its
// scale as long as both are framed alike.
engine::Camera* AddCamera(engine::GameObject& parent, const char* name, int depth, engine::Vector2 screen) {
    auto* camera = parent.CreateChild(name)->AddComponent<engine::Camera>();
    camera->SetDepth(depth);
    camera->SetOrthographicSize(8);
    camera->SetScreenSize(screen);
    return camera;
}

// The interface draws over the whole world, so a dimmer there would dim the candidates too: the
// pick's dimmer is in the world instead, under the highlight layer's items and over the rest.
// It rides on the highlight camera, which is on only while a pick runs.
void AddPickDimmer(engine::GameObject& highlightCamera) {
    engine::GameObject* dimmer = highlightCamera.CreateChild(CaptureCatScene::PickDimmerName);
    auto* sprite = dimmer->AddComponent<engine::SpriteRenderer>();
    sprite->SetSize({PickDimmerSize, PickDimmerSize});
    sprite->SetColor(PickDimmerColor);
    sprite->SetSortingLayer(GameObjectLayers::GameHighlighted);
    // The lowest 16-bit order puts the dimmer behind the picked items on the same sorting layer. A
    // higher value could cover a candidate whose own order is lower.
    sprite->SetOrderInLayer(std::numeric_limits<std::int16_t>::min());
}

// Runs when the scene is loaded. The order matters in places: the screen size is read before new
// cameras exist, and the context gets its installers only after their fields are filled.
void Build(engine::Scene& scene) {
    engine::GameObject& content = GameStateScenes::BuildSceneRoot(scene, false);
    // The content object is a child of the scene root. Cameras, views and tutorial go under the
    // content, while the installer sits on the root beside the context that is handed it at the
    // end.
    engine::GameObject& root = *content.Parent();

    engine::Vector2 screen = engine::Canvas::DefaultScreenSize;
    // Read before this scene adds cameras of its own, so the size comes from the one already
    // running. Without a main camera the canvas default stands.
    if (engine::Camera* current = engine::Camera::Main(scene.GetEngine())) screen = current->ScreenSize();
    // The base camera takes over from the boot scene's; the board camera draws the board over it
    // and the highlight camera, off until a booster pick stacks it, the picked items.
    engine::Camera* cameraBase = AddCamera(content, "CameraBase", 10, screen);
    cameraBase->SetBackgroundColor({0.45f, 0.68f, 0.52f, 1});
    engine::Camera* cameraDynamic = AddCamera(content, "CameraDynamic", 11, screen);
    engine::Camera* cameraHighlight = AddCamera(content, "CameraHighlightDynamic", 12, screen);
    AddPickDimmer(cameraHighlight->GetGameObject());
    // The whole object is switched off, not just the camera component, so the dimmer below it
    // disappears too.
    cameraHighlight->GetGameObject().SetActive(false);
    engine::GameObject* viewParent = content.CreateChild("Views");
    content.AddComponent<CtcGameDebugComponent>();

    engine::GameObject* tutorialObject = content.CreateChild("Tutorial");
    tutorialObject->EnsureRectTransform();
    tutorialObject->AddComponent<engine::CanvasScaler>();
    tutorialObject->AddComponent<engine::Canvas>()->SetScreenSize(screen);
    auto* tutorial = tutorialObject->AddComponent<CaptureCatTutorialWidget>();
    // The tutorial's view is optional. If the template isn't registered, can't be instantiated or
    // carries no TutorialView, _view stays unset and the scene is still built. The single equals
    // sign in the last condition is a deliberate assignment.
    if (scene.GetEngine().Templates().Has(TutorialView::TemplateKey))
        if (engine::GameObject* view = scene.GetEngine().Templates().Instantiate(TutorialView::TemplateKey, tutorialObject))
            if ((tutorial->_view = view->GetComponent<TutorialView>())) tutorial->_view->PrepareOverWorldBoard(screen);
    tutorial->_tutorialPopUpConfigs = CtcTutorialPopUpItemConfig::Shipped();
    tutorial->Setup(nullptr, nullptr, nullptr);

    // The installer owns none of these objects; they belong to the scene. Its fields can be filled
    // at leisure because the context doesn't learn of it until the last line of this function.
    auto* installer = root.AddComponent<CaptureCatGameInstaller>();
    installer->_tutorialWidget = tutorial;
    // Without a config service the installer keeps the config reference it was constructed with.
    if (auto* configs = ServiceLocator::Global().TryGet<ConfigService>())
        installer->_config = CaptureCatConfig::ToReference(configs->GetConfigSingleton<CaptureCatConfig>());
    installer->_viewPrefab = {CaptureCatGameView::TemplateKey};
    installer->_viewParent = viewParent;
    installer->_cameraBase = cameraBase;
    installer->_cameraDynamic = cameraDynamic;
    installer->_cameraHighlightDynamic = cameraHighlight;
    // The HUD goes before the game installer, which finds its facade registered. One button for
    // each of the game's boosters: magnet, extra time, time freeze and balloon.
    GameMenuScreenInstaller& hud = GameMenuScreenInstaller::AddTo(root, content, 4);
    // Effects are looked up by booster id. Only time freeze and magnet get one here; extra time
    // and balloon have a button but no effect of this kind. A HUD without a view or an effects
    // widget skips this step.
    if (GameMenuScreen* view = hud._view.Get())
        if (BoosterUiEffectsWidget* effects = view->BoosterEffects()) {
            effects->AddEffect(BoosterConfigConstants::Booster_TimeFreeze.Value(), {ZKPFreezeBoosterUiEffectWidget::TemplateKey});
            effects->AddEffect(BoosterConfigConstants::Booster_Magnet.Value(), {ZKPMagnetBoosterUiEffectWidget::TemplateKey});
        }
    // The HUD comes first in this list for the reason given above, so keep the order when adding
    // an installer.
    root.GetComponent<ContextBase>()->SetServiceInstallers({&hud, installer});
}

// The game widget sits on the root, first of the views, and the others join it.
void BuildView(engine::GameObject& root) {
    // Called with the fresh root object of each instantiated view. The child widgets are linked
    // through the game widget's fields, so a new one has to be assigned there as well as created.
    root.AddComponent<CaptureCatGameView>();
    auto* game = root.AddComponent<CaptureCatGameWidget>();
    game->_boardWidget = root.CreateChild("Board")->AddComponent<CtcBoardLayoutWidget>();
    game->_cameraWidget = root.CreateChild("BoardCamera")->AddComponent<CtcBoardCameraWidget>();
    game->_gameTimerWidget = root.CreateChild("LevelTimer")->AddComponent<ZKPGameTimerWidget>();
    game->_boosterConfirmationWidget = root.CreateChild("BoosterConfirmation")->AddComponent<ZKPBoosterConfirmationWidget>();
    // Snow drifting in from the board's edges while the clock is frozen.
    engine::GameObject* snowObject = root.CreateChild("Snowflakes");
    auto* snow = snowObject->AddComponent<SnowflakesWidget>();
    engine::GameObject* flakes = snowObject->CreateChild("Flakes");
    auto* emitter = flakes->AddComponent<engine::ParticleEmitter>();
    engine::ParticleEmitter::Settings& config = emitter->Config();
    // At this rate and with lifetimes from 2.5 to 4, about 60 to 96 flakes (24 x 2.5 to 24 x 4)
    // are alive at once after the start. One drifts between 0.75 (0.3 x 2.5) and 3.2 (0.8 x 4)
    // units.
    config.rate = 24;
    config.minLifetime = 2.5f;
    config.maxLifetime = 4;
    config.minSpeed = 0.3f;
    config.maxSpeed = 0.8f;
    config.direction = 270;
    config.spread = 60;
    config.startSize = 0.22f;
    config.endSize = 0.12f;
    config.startColor = {1, 1, 1, 0.95f};
    // Alpha falls to 0 by the end of the lifetime, so a flake fades away and doesn't pop out of
    // view.
    config.endColor = {0.85f, 0.95f, 1, 0};
    config.sprite = "circle";
    emitter->SetOrderInLayer(5000);
    // Only the child with the emitter is off. The Snowflakes object stays active, so its widget
    // can still run and turn the flakes on through the reference set below.
    flakes->SetActive(false);
    snow->particles = engine::Ref<engine::ParticleEmitter>(emitter);
    game->_snowflakesWidget = snow;
    root.CreateChild("TutorialAnchor")->AddComponent<CaptureCatGameTutorialWidget>();
}

}  // namespace

// Stores only the builder's address; nothing is created yet. The scene address is derived from the
// minigame type, so whoever loads the scene has to go through the same mapping.
void CaptureCatScene::Register(engine::SceneRegistry& scenes) {
    scenes.Register(GameStateScenes::AddressOf(MiniGameTypeExtensions::ToGameStateType(MiniGameType::CaptureCat)), &Build);
}

void CaptureCatScene::RegisterTemplates(engine::TemplateRegistry& templates) {
    // Build and the installer refer to these templates by key alone, so a key dropped here shows
    // up only when something tries to instantiate it.
    templates.Register(CaptureCatGameView::TemplateKey, &BuildView);
    templates.Register(CtcBlockWidget::TemplateKey, &CtcBlockWidget::BuildTemplate);
    CtcCatTemplates::Register(templates);
    ZKPFreezeBoosterUiEffectWidget::RegisterTemplate(templates);
    ZKPMagnetBoosterUiEffectWidget::RegisterTemplate(templates);
    templates.Register(CtcLevel1ForcedOnboarding::TickTemplateKey, &CtcLevel1ForcedOnboarding::BuildTickTemplate);
}

}  // namespace parlor::capturecat
