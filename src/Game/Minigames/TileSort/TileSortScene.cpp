/*
 * Assembles the tile-sort scene in code and registers the builder under the game state's address.
 * Objects to be seen go under the content node, while the installers sit on its parent, the root,
 * beside the context. Each installer gets its references through plain fields, so the views are
 * created first and the context receives the finished installers last.
 */
#include "Game/Minigames/TileSort/TileSortScene.h"

#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/TileSort/Audio/TileSortAudioInstaller.h"
#include "Game/Minigames/TileSort/Audio/TileSortAudioView.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameInstaller.h"
#include "Game/Minigames/TileSort/Tutorial/TileSortTutorialViewManager.h"
#include "Game/Minigames/TileSort/Views/Effects/TornadoBoosterUiEffectWidget.h"
#include "Game/Minigames/TileSort/Views/TileSortConfig.h"
#include "Game/Minigames/TileSort/Views/TileSortViewTemplates.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectsWidget.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenInstaller.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::tilesort {

// Runs top to bottom by dependency: the camera is needed by the tutorial view and the game
// installer, and the board, backdrop and tutorial by the game installer.
void TileSortScene::Build(engine::Scene& scene) {
    engine::GameObject& content = GameStateScenes::BuildSceneRoot(scene, false);
    engine::GameObject& root = *content.Parent();
    engine::TemplateRegistry& templates = root.GetEngine().Templates();

    // The board is drawn and tapped through the game's main camera, fitted to the board while
    // the scene is shown.
    engine::Camera* camera = GameStateScenes::SharedCamera(root.GetEngine());
    // Without a shared camera the scene makes its own, so the pointer is set for everything below.
    if (!camera) camera = content.CreateChild("Camera")->AddComponent<engine::Camera>();
    engine::GameObject* background = templates.Instantiate(TileSortViewTemplates::Background, &content);
    engine::GameObject* board = content.CreateChild("Board");

    engine::GameObject* tutorialObject = content.CreateChild("Tutorial");
    auto* tutorial = tutorialObject->AddComponent<TileSortTutorialViewManager>();
    // The manager is added even when no tutorial view comes from the template; its view reference
    // is then left as it was.
    if (engine::GameObject* view = templates.Instantiate(TutorialView::TemplateKey, tutorialObject)) {
        tutorial->_view = view->GetComponent<TutorialView>();
        // Uses the screen size of the camera chosen above, so that choice has to come first.
        tutorial->_view->PrepareOverWorldBoard(camera->ScreenSize());
    }

    auto* audioView = templates.Instantiate(TileSortViewTemplates::Audio, &content)->GetComponent<TileSortAudioView>();
    auto* audioInstaller = root.AddComponent<TileSortAudioInstaller>();
    audioInstaller->tileSortAudioView = audioView;

    auto* installer = root.AddComponent<TileSortGameInstaller>();
    installer->config = TileSortConfig::Default();
    installer->_viewPrefab = {TileSortViewTemplates::View};
    installer->viewParent = board;
    installer->gameCamera = camera;
    // The backdrop is optional: without an instance the installer gets a null renderer.
    installer->bg = background ? background->GetComponent<engine::SpriteRenderer>() : nullptr;
    installer->_tutorialViewManager = tutorial;
    // The HUD goes before the game installer, which finds its facade registered.
    // Undo, extra space and shuffle.
    GameMenuScreenInstaller& hud = GameMenuScreenInstaller::AddTo(root, content, 3);
    // The shuffle effect is added only when the HUD has both a view and an effects widget;
    // otherwise the scene is built without it.
    if (GameMenuScreen* view = hud._view.Get())
        if (BoosterUiEffectsWidget* effects = view->BoosterEffects())
            effects->AddEffect(BoosterConfigConstants::Booster_Shuffle.Value(), {TornadoBoosterUiEffectWidget::TemplateKey});
    // The installers' fields are all filled by now, and the game installer stands last in the
    // list.
    root.GetComponent<ContextBase>()->SetServiceInstallers({audioInstaller, &hud, installer});
}

// Passes Build as a function without calling it; the address comes from the mini-game type by way
// of its game state, so no scene name is spelled out here.
void TileSortScene::Register(engine::SceneRegistry& scenes) {
    scenes.Register(GameStateScenes::AddressOf(MiniGameTypeExtensions::ToGameStateType(MiniGameType::TileSort)), &Build);
}

}  // namespace parlor::tilesort
