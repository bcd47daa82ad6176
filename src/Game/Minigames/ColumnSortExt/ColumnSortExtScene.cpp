/*
 * Two registrations feed two builders: one makes the scene's object tree, the other the level's
 * board view from a template. Build lays out stage, sounds and tutorial, fills the game
 * installer's fields with them and hands the installers to the root's context as its last step.
 * The two builders never call each other; they meet only through the view template's key, which
 * Build gives to the installer and RegisterTemplates binds to BuildView, so a level needs both
 * registrations.
 */
#include "Game/Minigames/ColumnSortExt/ColumnSortExtScene.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioInstaller.h"
#include "Game/Minigames/ColumnSort/ColumnSortStage.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortFrameView.h"
#include "Game/Minigames/ColumnSort/Layout/ColumnSortLayoutConfig.h"
#include "Game/Minigames/ColumnSortExt/Managers/ColumnSortExtGameInstaller.h"
#include "Game/Minigames/ColumnSortExt/Managers/ColumnSortExtGameView.h"
#include "Game/Minigames/ColumnSortExt/Tutorial/ColumnSortExtGameTutorialWidget.h"
#include "Game/Minigames/ColumnSortExt/Tutorial/ColumnSortExtTutorialWidget.h"
#include "Game/Minigames/ColumnSortExt/Views/ColumnSortExtGameWidget.h"
#include "Game/Minigames/ColumnSortExt/Widgets/ColumnSortExtWidgetTemplates.h"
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
#include "engine/world/SpriteRenderer.h"

namespace parlor::columnsortext {

namespace {

// Visible objects go under the content, while the game installer sits on the content's parent, the
// same object whose context takes the installer list at the end.
void Build(engine::Scene& scene) {
    engine::GameObject& content = GameStateScenes::BuildSceneRoot(scene, false);
    engine::GameObject& root = *content.Parent();

    // Column sort's stage in colours of its own.
    const columnsort::ColumnSortStage stage = columnsort::ColumnSortStage::Build(
        scene, content, {{0.1f, 0.15f, 0.2f, 1}, {0.12f, 0.2f, 0.26f, 1}, {0.2f, 0.3f, 0.36f, 1}, {0.25f, 0.37f, 0.43f, 1}});
    // One screen size serves both the tutorial's canvas and the placement of its view, so the two
    // agree.
    const engine::Vector2 screen = stage.Screen;

    engine::GameObject* viewParent = content.CreateChild("Views");
    columnsort::ColumnSortAudioInstaller* audio = &columnsort::ColumnSortStage::AddAudio(root, content);

    engine::GameObject* tutorialObject = content.CreateChild("Tutorial");
    tutorialObject->EnsureRectTransform();
    tutorialObject->AddComponent<engine::CanvasScaler>();
    tutorialObject->AddComponent<engine::Canvas>()->SetScreenSize(screen);
    auto* tutorial = tutorialObject->AddComponent<ColumnSortExtTutorialWidget>();
    // The tutorial view is optional: when the template is not registered, yields no object or
    // lacks the component, the scene is still built to its end and the widget is left without a
    // view.
    if (scene.GetEngine().Templates().Has(TutorialView::TemplateKey))
        if (engine::GameObject* view = scene.GetEngine().Templates().Instantiate(TutorialView::TemplateKey, tutorialObject))
            if ((tutorial->_view = view->GetComponent<TutorialView>())) tutorial->_view->PrepareOverWorldBoard(screen);
    tutorial->_tutorialPopUpConfigs = columnsort::ColumnSortStage::ObstaclePopUps();

    auto* installer = root.AddComponent<ColumnSortExtGameInstaller>();
    installer->_viewPrefab = {ColumnSortExtScene::ViewTemplate};
    installer->_viewParent = viewParent;
    installer->_camera = stage.Camera;
    installer->_bg = stage.Background;
    installer->_frameView = stage.Frame;
    installer->_tutorialWidget = tutorial;
    // With no config service the field keeps its null default, and the installer then makes a
    // layout config of its own.
    if (auto* configs = ServiceLocator::Global().TryGet<ConfigService>())
        installer->_layoutConfig = configs->GetConfigSingleton<columnsort::ColumnSortLayoutConfig>();
    // The HUD goes before the game installer, which finds its facade registered. The game has no
    // boosters: no booster buttons.
    GameMenuScreenInstaller& hud = GameMenuScreenInstaller::AddTo(root, content, 0);
    // The game installer's component was added before the HUD's, so it is the order in this list,
    // not the order of adding, that puts the HUD ahead of it.
    root.GetComponent<ContextBase>()->SetServiceInstallers({audio, &hud, installer});
}

// Runs for each instance of the view template; root is the object the template fills.
void BuildView(engine::GameObject& root) {
    root.AddComponent<ColumnSortExtGameView>();
    engine::GameObject* boardObject = root.CreateChild("Board");
    auto* board = boardObject->AddComponent<ColumnSortExtGameWidget>();
    board->_rodPrefab = {ColumnSortExtWidgetTemplates::Rod};
    board->_platformPrefab = {ColumnSortExtWidgetTemplates::Platform};
    board->_rodsParent = boardObject->CreateChild("Rods");
    board->_gameTutorialWidget = boardObject->AddComponent<ColumnSortExtGameTutorialWidget>();
    // Setup comes last, after the prefabs, the rods' parent and the tutorial widget have been
    // assigned.
    board->Setup();
}

}  // namespace

void ColumnSortExtScene::Register(engine::SceneRegistry& scenes) {
    // The address is derived from the mini game's type, so the scene is found under the same game
    // state that the type maps to.
    scenes.Register(GameStateScenes::AddressOf(MiniGameTypeExtensions::ToGameStateType(MiniGameType::ColumnSortExt)), &Build);
}

void ColumnSortExtScene::RegisterTemplates(engine::TemplateRegistry& templates) { templates.Register(ViewTemplate, &BuildView); }

}  // namespace parlor::columnsortext
