/*
 * Builds the liquid-sort scene and, separately, the level view shown in it. Build creates the
 * cameras, audio, tutorial and HUD, then fills the game installer's fields and gives the context
 * its installers. The level view is not built there: the installer holds only the ViewTemplate
 * key, under which BuildView is registered. Both Register and RegisterTemplates are therefore
 * needed before a level can appear.
 */
#include "Game/Minigames/LiquidSort/LiquidSortScene.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioInstaller.h"
#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioView.h"
#include "Game/Minigames/LiquidSort/Boosters/LQSBoosterConfirmationWidget.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameInstaller.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameView.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortGameTutorialWidget.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortTutorialPopUpItemConfig.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortTutorialWidget.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortViewConfig.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortCameraGameWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameBackgroundWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortGameWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortStarsWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortWidgetTemplates.h"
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

namespace parlor::liquidsort {

namespace {

TutorialPopUpItemConfigScriptable::Ptr PopUp(LiquidSortGameItemTutorial type, const char* header, const char* description, const char* picture) {
    return TutorialPopUpItemConfigScriptable::WithPicture<LiquidSortTutorialPopUpItemConfig>(type, header, description, picture);
}

// Half the visible height of the board's cameras.
constexpr float BoardCameraSize = 8.4f;

// Objects are created under content, while the installers are components of its parent, the root,
// where the context is looked up at the end.
void Build(engine::Scene& scene) {
    engine::GameObject& content = GameStateScenes::BuildSceneRoot(scene, false);
    engine::GameObject& root = *content.Parent();

    const engine::Vector2 screen = GameStateScenes::ScreenSizeFor(scene);
    // The static camera takes over from the boot scene's while the scene is shown; the board and
    // highlight cameras draw over it.
    engine::Camera* cameraStatic = GameStateScenes::AddCamera(content, "CameraStatic", 10, screen, BoardCameraSize);
    // The board and highlight cameras start with the static camera's screen and size: a half
    // height of 8.4 shows 16.8 world units from bottom to top.
    engine::Camera* cameraDynamic = GameStateScenes::AddCamera(content, "CameraDynamic", 11, screen, BoardCameraSize);
    engine::Camera* cameraHighlight = GameStateScenes::AddCamera(content, "CameraHighlightDynamic", 12, screen, BoardCameraSize);
    // The engine draws the frame through the topmost enabled camera, which is the board's or the
    // highlight camera: each clears to the scene's colour.
    for (engine::Camera* camera : {cameraStatic, cameraDynamic, cameraHighlight}) camera->SetBackgroundColor({0.12f, 0.14f, 0.24f, 1});

    // Left empty here; the game installer passes it on as the parent for the level's view.
    engine::GameObject* viewParent = content.CreateChild("Views");

    engine::GameObject* audioObject = scene.GetEngine().Templates().Instantiate(LiquidSortWidgetTemplates::Audio, &content);
    auto* audio = root.AddComponent<LiquidSortAudioInstaller>();
    // If the template gives no object, the installer gets a null view instead of the build
    // failing.
    audio->liquidSortAudioView = audioObject ? audioObject->GetComponent<LiquidSortAudioView>() : nullptr;

    engine::GameObject* tutorialObject = content.CreateChild("Tutorial");
    tutorialObject->EnsureRectTransform();
    tutorialObject->AddComponent<engine::CanvasScaler>();
    tutorialObject->AddComponent<engine::Canvas>()->SetScreenSize(screen);
    auto* tutorial = tutorialObject->AddComponent<LiquidSortTutorialWidget>();
    // The view is optional: an unregistered template, a failed instantiation or a missing
    // component each leaves the widget without one, and the rest of the scene is still built.
    if (scene.GetEngine().Templates().Has(TutorialView::TemplateKey))
        if (engine::GameObject* view = scene.GetEngine().Templates().Instantiate(TutorialView::TemplateKey, tutorialObject))
            if ((tutorial->_view = view->GetComponent<TutorialView>())) tutorial->_view->PrepareOverWorldBoard(screen);
    // One pop-up for each of the three obstacles. The type passed to PopUp ties the text and
    // picture to its obstacle, so a new obstacle needs its own entry here.
    tutorial->_tutorialPopUpConfigs = {
        PopUp(LiquidSortGameItemTutorial::Veil, "Veiled bottles", "A veiled bottle opens once a bottle of its colour is full.", "item_veiled_bottle"),
        PopUp(LiquidSortGameItemTutorial::FrozenBottle, "Frozen bottles",
              "A frozen bottle thaws once a bottle beside it on its shelf is full.", "item_frozen_bottle"),
        PopUp(LiquidSortGameItemTutorial::HiddenBoxPopUp, "Hidden colours", "A hidden colour shows once it comes to the top.", "item_hidden_colour"),
    };

    // The installer only stores these references now and reads them in CreateGameServices, so each
    // must be set before the context runs it.
    auto* installer = root.AddComponent<LiquidSortGameInstaller>();
    // This is a template key, not an instance, and it must match the one used in
    // RegisterTemplates.
    installer->_viewPrefab = {LiquidSortScene::ViewTemplate};
    installer->_viewParent = viewParent;
    installer->_cameraStatic = cameraStatic;
    installer->_cameraDynamic = cameraDynamic;
    installer->_cameraHighlightDynamic = cameraHighlight;
    installer->_tutorialWidget = tutorial;
    // Without a config service the reference stays as it was; CreateGameServices logs an error
    // when it yields no config and falls back to a default camera tuning.
    if (auto* configs = ServiceLocator::Global().TryGet<ConfigService>())
        installer->_config = LiquidSortViewConfig::ToReference(configs->GetConfigSingleton<LiquidSortViewConfig>());
    // The HUD goes before the game installer, which finds its facade registered.
    GameMenuScreenInstaller& hud = GameMenuScreenInstaller::AddTo(root, content, 3);
    // The order of this list matters: the HUD must stay ahead of the game installer.
    root.GetComponent<ContextBase>()->SetServiceInstallers({audio, &hud, installer});
}

// The level's root view: the backdrop, stars, board camera and booster confirmation first, so that
// the frame has initialised them before the board sets them up (a later initialisation would undo
// the set-up), then the board over its rows.
void BuildView(engine::GameObject& root) {
    // The installer's prefab is typed by this component, so it belongs on the view's root object.
    root.AddComponent<LiquidSortGameView>();
    engine::TemplateRegistry& templates = root.GetEngine().Templates();
    engine::GameObject* camera = templates.Instantiate(LiquidSortWidgetTemplates::Camera, &root);
    engine::GameObject* background = templates.Instantiate(LiquidSortWidgetTemplates::Background, &root);
    engine::GameObject* stars = templates.Instantiate(LiquidSortWidgetTemplates::Stars, &root);
    auto* confirmation = root.CreateChild("BoosterConfirmation")->AddComponent<LQSBoosterConfirmationWidget>();
    // Created after the widgets above to keep the initialisation order; moving it up would let
    // their later initialisation undo the board's set-up.
    engine::GameObject* boardObject = root.CreateChild("Board");
    auto* board = boardObject->AddComponent<LiquidSortGameWidget>();
    // Platforms and bottles are handed over as template keys, so the board can create as many as a
    // level needs.
    board->_platformPrefab = {LiquidSortWidgetTemplates::Platform};
    board->_bottlePrefab = {LiquidSortWidgetTemplates::Bottle};
    // Each of these three stays null when its template or component is missing, so code in the
    // board must allow for that.
    board->_cameraWidget = camera ? camera->GetComponent<LiquidSortCameraGameWidget>() : nullptr;
    board->_backgroundWidget = background ? background->GetComponent<LiquidSortGameBackgroundWidget>() : nullptr;
    board->_starsWidget = stars ? stars->GetComponent<LiquidSortStarsWidget>() : nullptr;
    board->_gameTutorialWidget = boardObject->AddComponent<LiquidSortGameTutorialWidget>();
    board->_boosterConfirmationWidget = confirmation;
    board->_bottlesParent = boardObject->CreateChild("Bottles");
    // Setup comes last because the fields assigned above must be in place when it runs.
    board->Setup();
}

}  // namespace

// The address is derived from the game type through the game state type, so a scene load has to
// use the same mapping to reach Build.
void LiquidSortScene::Register(engine::SceneRegistry& scenes) {
    scenes.Register(GameStateScenes::AddressOf(MiniGameTypeExtensions::ToGameStateType(MiniGameType::LiquidSort)), &Build);
}

// Registers the builder only; BuildView runs each time the template is instantiated.
void LiquidSortScene::RegisterTemplates(engine::TemplateRegistry& templates) {
    templates.Register(ViewTemplate, &BuildView);
}

}  // namespace parlor::liquidsort
