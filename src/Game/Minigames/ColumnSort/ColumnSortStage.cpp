/*
 * Creates the objects a board scene is drawn and heard with, and the texts of its obstacle
 * pop-ups. Build hangs a camera, a backdrop and a framed panel under the content object and
 * returns pointers to them in a ColumnSortStage, which holds no objects of its own. AddAudio and
 * ObstaclePopUps work apart from Build and from each other, with no shared state.
 */
#include "Game/Minigames/ColumnSort/ColumnSortStage.h"

#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioInstaller.h"
#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioView.h"
#include "Game/Minigames/ColumnSort/Tutorial/ColumnSortTutorialPopUpItemConfig.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortFrameView.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::columnsort {

namespace {

// The sprite is set to one unit by one, so a scale applied to its transform later reads directly
// as world units.
engine::SpriteRenderer* Backdrop(engine::GameObject& parent, const char* name, const char* key, engine::Color color, int order) {
    auto* sprite = parent.CreateChild(name)->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(key);
    sprite->SetSize({1, 1});
    sprite->SetColor(color);
    sprite->SetOrderInLayer(order);
    return sprite;
}

TutorialPopUpItemConfigScriptable::Ptr PopUp(ColumnSortGameItemTutorial type, const char* header, const char* description, const char* picture) {
    return TutorialPopUpItemConfigScriptable::WithPicture<ColumnSortTutorialPopUpItemConfig>(type, header, description, picture);
}

}  // namespace

ColumnSortStage ColumnSortStage::Build(engine::Scene& scene, engine::GameObject& content, const Colors& colors) {
    ColumnSortStage stage;
    stage.Camera = content.CreateChild("Camera")->AddComponent<engine::Camera>();
    stage.Camera->SetDepth(10);
    stage.Camera->SetBackgroundColor(colors.Camera);
    stage.Camera->SetOrthographicSize(6.5f);
    // The default size stands when the scene has no main camera. The same value goes to the new
    // camera and stays in Screen, so placements worked out from either one agree.
    stage.Screen = engine::Canvas::DefaultScreenSize;
    if (engine::Camera* current = engine::Camera::Main(scene.GetEngine())) stage.Screen = current->ScreenSize();
    stage.Camera->SetScreenSize(stage.Screen);

    // The orders stack the sprites from back to front: backdrop at -3000, frame at -2000, its
    // overlay at -1999. Negative values leave zero and above free for what is drawn on top. Both
    // frame sprites are children of the frame's object, so they follow when it moves.
    stage.Background = Backdrop(content, "Background", "white", colors.Background, -3000);
    engine::GameObject* frameObject = content.CreateChild("Frame");
    stage.Frame = frameObject->AddComponent<ColumnSortFrameView>();
    stage.Frame->background = Backdrop(*frameObject, "FrameBackground", "rounded_rect", colors.Frame, -2000);
    stage.Frame->overlay = Backdrop(*frameObject, "FrameOverlay", "rounded_rect", colors.FrameOverlay, -1999);
    return stage;
}

ColumnSortAudioInstaller& ColumnSortStage::AddAudio(engine::GameObject& root, engine::GameObject& content) {
    auto* audioView = content.CreateChild("Audio")->AddComponent<ColumnSortAudioView>();
    audioView->UseDefaultClips();
    auto* audio = root.AddComponent<ColumnSortAudioInstaller>();
    // The view sits under content and the installer on root, so the two are joined by hand here.
    audio->columnSortAudioView = audioView;
    return *audio;
}

std::vector<std::shared_ptr<const TutorialPopUpItemConfigScriptable>> ColumnSortStage::ObstaclePopUps() {
    return {
        PopUp(ColumnSortGameItemTutorial::Veil, "Veiled rods", "A veiled rod opens once a rod of its colour is complete.", "item_veiled_rod"),
        PopUp(ColumnSortGameItemTutorial::HiddenBoxPopUp, "Hidden boxes", "A box shows its colour when it comes to the top.", "item_hidden_box"),
    };
}

}  // namespace parlor::columnsort
