#include "Game/Minigames/ColumnSort/ColumnSortScene.h"

#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioInstaller.h"
#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioView.h"
#include "Game/Minigames/ColumnSort/Layout/ColumnSortLayoutConfig.h"
#include "Game/Minigames/ColumnSort/Managers/ColumnSortGameInstaller.h"
#include "Game/Minigames/ColumnSort/Tutorial/ColumnSortTutorialPopUpItemConfig.h"
#include "Game/Core/Tutorial/TutorialItemPictures.h"
#include "Game/Minigames/ColumnSort/Tutorial/ColumnSortTutorialViewManager.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortFrameView.h"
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

engine::SpriteRenderer* Backdrop(engine::GameObject& parent, const char* name, const char* key, engine::Vector2 size,
                                 engine::Color color, int order) {
    auto* sprite = parent.CreateChild(name)->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(key);
    sprite->SetSize(size);
    sprite->SetColor(color);
    sprite->SetOrderInLayer(order);
    return sprite;
}

std::shared_ptr<const TutorialPopUpItemConfigScriptable> PopUp(ColumnSortGameItemTutorial type, const char* header,
                                                               const char* description, const char* picture) {
    auto config = std::make_shared<ColumnSortTutorialPopUpItemConfig>(type);
    config->Header = header;
    config->Subheader = "New";
    config->BubbleDescription = description;
    config->TutorialPrefab = TutorialItemPictures::For(picture);
    return config;
}

void Build(engine::Scene& scene) {
    engine::GameObject& content = GameStateScenes::BuildSceneRoot(scene, false);
    engine::GameObject& root = *content.Parent();

    // One camera draws the board, background and frame; it takes over from the boot scene's
    // camera while the scene is shown.
    auto* camera = content.CreateChild("Camera")->AddComponent<engine::Camera>();
    camera->SetDepth(10);
    camera->SetBackgroundColor({0.16f, 0.12f, 0.2f, 1});
    camera->SetOrthographicSize(6.5f);
    // The window's size is known from the camera drawing now; the board's first placements (the
    // tutorial's hand and bubble) come before this camera and canvas are first drawn.
    engine::Vector2 screen = engine::Canvas::DefaultScreenSize;
    if (engine::Camera* current = engine::Camera::Main(scene.GetEngine())) screen = current->ScreenSize();
    camera->SetScreenSize(screen);

    auto* background = Backdrop(content, "Background", "white", {1, 1}, {0.2f, 0.16f, 0.27f, 1}, -3000);
    engine::GameObject* frameObject = content.CreateChild("Frame");
    auto* frame = frameObject->AddComponent<ColumnSortFrameView>();
    frame->background = Backdrop(*frameObject, "FrameBackground", "rounded_rect", {1, 1}, {0.3f, 0.24f, 0.38f, 1}, -2000);
    frame->overlay = Backdrop(*frameObject, "FrameOverlay", "rounded_rect", {1, 1}, {0.36f, 0.3f, 0.45f, 1}, -1999);

    engine::GameObject* viewParent = content.CreateChild("Views");

    auto* audioView = content.CreateChild("Audio")->AddComponent<ColumnSortAudioView>();
    audioView->UseDefaultClips();
    auto* audio = root.AddComponent<ColumnSortAudioInstaller>();
    audio->columnSortAudioView = audioView;

    auto* tutorial = content.CreateChild("Tutorial")->AddComponent<ColumnSortTutorialViewManager>();
    // The tutorial's own screen-sized canvas, scaled like the game's UI; it shows and hides with
    // the tutorial's object.
    engine::GameObject* tutorialCanvas = tutorial->GetGameObject().CreateChild("TutorialCanvas");
    tutorialCanvas->EnsureRectTransform();
    tutorialCanvas->AddComponent<engine::CanvasScaler>();
    tutorialCanvas->AddComponent<engine::Canvas>()->SetScreenSize(screen);
    if (scene.GetEngine().Templates().Has(TutorialView::TemplateKey))
        if (engine::GameObject* view = scene.GetEngine().Templates().Instantiate(TutorialView::TemplateKey, tutorialCanvas))
            if ((tutorial->_view = view->GetComponent<TutorialView>())) tutorial->_view->PrepareOverWorldBoard(screen);
    tutorial->_tutorialPopUpConfigs = {
        PopUp(ColumnSortGameItemTutorial::Veil, "Veiled rods", "A veiled rod opens once a rod of its colour is complete.", "item_veiled_rod"),
        PopUp(ColumnSortGameItemTutorial::HiddenBoxPopUp, "Hidden boxes", "A box shows its colour when it comes to the top.", "item_hidden_box"),
    };

    auto* installer = root.AddComponent<ColumnSortGameInstaller>();
    installer->_viewPrefab = {ColumnSortViewTemplates::View};
    installer->_viewParent = viewParent;
    installer->_cameraStatic = camera;
    installer->_cameraGameField = camera;
    installer->_bg = background;
    installer->_frameView = frame;
    installer->_tutorialViewManager = tutorial;
    if (auto* configs = ServiceLocator::Global().TryGet<ConfigService>())
        installer->_layoutConfig = configs->GetConfigSingleton<ColumnSortLayoutConfig>();
    // The HUD goes before the game installer, which finds its facade registered.
    GameMenuScreenInstaller& hud = GameMenuScreenInstaller::AddTo(root, content, 2);
    root.GetComponent<ContextBase>()->SetServiceInstallers({audio, &hud, installer});
}

}  // namespace

void ColumnSortScene::Register(engine::SceneRegistry& scenes) {
    scenes.Register(GameStateScenes::AddressOf(MiniGameTypeExtensions::ToGameStateType(MiniGameType::ColumnSort)), &Build);
}

}  // namespace parlor::columnsort
