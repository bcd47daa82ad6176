#include "Game/Minigames/ClosetSort/ClosetSortScene.h"

#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioInstaller.h"
#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioView.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortGameInstaller.h"
#include "Game/Minigames/ClosetSort/Tutorial/ClosetSortTutorialViewManager.h"
#include "Game/Minigames/ClosetSort/Views/BackgroundsView.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortViewTemplates.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Ui/Hud/GameMenuScreenInstaller.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace parlor::closetsort {

void ClosetSortScene::Build(engine::Scene& scene) {
    engine::GameObject& content = GameStateScenes::BuildSceneRoot(scene, false);
    engine::GameObject& root = *content.Parent();
    engine::TemplateRegistry& templates = root.GetEngine().Templates();

    // The board is drawn and tapped through the game's main camera (the boot scene's); the
    // camera manager fits it to the board for as long as the scene is shown.
    engine::Camera* camera = GameStateScenes::SharedCamera(root.GetEngine());
    if (!camera) camera = content.CreateChild("Camera")->AddComponent<engine::Camera>();
    auto* backgrounds = templates.Instantiate(ClosetSortViewTemplates::Backgrounds, &content)->GetComponent<BackgroundsView>();
    engine::GameObject* board = content.CreateChild("Board");

    engine::GameObject* tutorialObject = content.CreateChild("Tutorial");
    auto* tutorial = tutorialObject->AddComponent<ClosetSortTutorialViewManager>();
    // The bubble stands above the first shelf, moved in from the board's left edge.
    tutorial->_bubbleOffset = {4.7f, -2.5f, 0};
    if (engine::GameObject* view = templates.Instantiate(TutorialView::TemplateKey, tutorialObject)) {
        tutorial->_view = view->GetComponent<TutorialView>();
        tutorial->_view->PrepareOverWorldBoard(camera->ScreenSize());
    }

    auto* audioView = templates.Instantiate(ClosetSortViewTemplates::Audio, &content)->GetComponent<ClosetSortAudioView>();
    auto* audioInstaller = root.AddComponent<ClosetSortAudioInstaller>();
    audioInstaller->closetSortAudioView = audioView;

    auto* installer = root.AddComponent<ClosetSortGameInstaller>();
    installer->_viewPrefab = {ClosetSortViewTemplates::View};
    installer->_viewParent = board;
    installer->_backgroundsView = backgrounds;
    installer->_camera = camera;
    installer->_tutorialViewManager = tutorial;
    // The HUD goes before the game installer, which finds its facade registered.
    GameMenuScreenInstaller& hud = GameMenuScreenInstaller::AddTo(root, content, 0);
    root.GetComponent<ContextBase>()->SetServiceInstallers({audioInstaller, &hud, installer});
}

void ClosetSortScene::Register(engine::SceneRegistry& scenes) {
    scenes.Register(GameStateScenes::AddressOf(MiniGameTypeExtensions::ToGameStateType(MiniGameType::ClosetSort)), &Build);
}

}  // namespace parlor::closetsort
