/*
 * Assembles the table-sort scene in code and registers that builder under the game state's
 * address. Build creates the background, board parent, tutorial and audio objects under the
 * content object, while the installers become components of its parent, the root. Each installer
 * gets its references first, and the list is handed to the root's ContextBase last.
 */
#include "Game/Minigames/TableSort/TableSortScene.h"

#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/TableSort/Audio/TableSortAudioInstaller.h"
#include "Game/Minigames/TableSort/Audio/TableSortAudioView.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameInstaller.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortTutorialPopUpItemConfig.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortTutorialViewManager.h"
#include "Game/Minigames/TableSort/Views/TableSortViewTemplates.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Ui/Hud/GameMenuScreenInstaller.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::tablesort {

void TableSortScene::Build(engine::Scene& scene) {
    engine::GameObject& content = GameStateScenes::BuildSceneRoot(scene, false);
    // The shared scene builder returns the content object; the context and the installers live one
    // level up.
    engine::GameObject& root = *content.Parent();
    engine::TemplateRegistry& templates = root.GetEngine().Templates();

    // The board is drawn and tapped through the game's main camera; the camera manager fits it
    // to the board while the scene is shown.
    engine::Camera* camera = GameStateScenes::SharedCamera(root.GetEngine());
    // Without a shared camera the scene gets one of its own, so the code below can use the pointer
    // unchecked.
    if (!camera) camera = content.CreateChild("Camera")->AddComponent<engine::Camera>();
    engine::GameObject* background = templates.Instantiate(TableSortViewTemplates::Background, &content);
    engine::GameObject* board = content.CreateChild("Board");

    engine::GameObject* tutorialObject = content.CreateChild("Tutorial");
    auto* tutorial = tutorialObject->AddComponent<TableSortTutorialViewManager>();
    tutorial->_tutorialPopUpConfigs = TableSortTutorialPopUpItemConfig::Shipped();
    // The view is optional here: when no instance is made, the manager is still created and passed
    // on, but no view is assigned to it.
    if (engine::GameObject* view = templates.Instantiate(TutorialView::TemplateKey, tutorialObject)) {
        tutorial->_view = view->GetComponent<TutorialView>();
        // Needs the camera chosen above, as the view is prepared with that camera's screen size.
        tutorial->_view->PrepareOverWorldBoard(camera->ScreenSize());
    }

    auto* audioView = templates.Instantiate(TableSortViewTemplates::Audio, &content)->GetComponent<TableSortAudioView>();
    auto* audioInstaller = root.AddComponent<TableSortAudioInstaller>();
    audioInstaller->tableSortAudioView = audioView;

    auto* installer = root.AddComponent<TableSortGameInstaller>();
    installer->_viewPrefab = {TableSortViewTemplates::View};
    installer->_viewParent = board;
    installer->_camera = camera;
    // The renderer may sit on a child of the background. With no background the installer gets
    // null.
    installer->_bg = background ? background->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
    installer->_tutorialViewManager = tutorial;
    // The HUD goes before the game installer, which finds its facade registered.
    GameMenuScreenInstaller& hud = GameMenuScreenInstaller::AddTo(root, content, 1);
    // Comes after the assignments above, so that no installer is handed over with its references
    // still unset.
    root.GetComponent<ContextBase>()->SetServiceInstallers({audioInstaller, &hud, installer});
}

void TableSortScene::Register(engine::SceneRegistry& scenes) {
    // Only the function's address is stored here; the address is derived from the minigame type,
    // so no scene name is written out.
    scenes.Register(GameStateScenes::AddressOf(MiniGameTypeExtensions::ToGameStateType(MiniGameType::TableSort)), &Build);
}

}  // namespace parlor::tablesort
