#include "DemoScene.h"
#include "DemoWidgets.h"

#include <string>

#include "Services/Automation/AutomatedInteractionId.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventHandlers.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::app {

namespace {

using namespace engine;

class TapCounter : public Component, public IPointerClickHandler {
public:
    explicit TapCounter(Text* label) : _label(label) {}
    void OnPointerClick(PointerEventData&) override {
        ++_taps;
        if (auto* label = _label.Get()) label->SetText("Tapped " + std::to_string(_taps) + (_taps == 1 ? " time" : " times"));
        auto& transform = GetTransform();
        Tweens::KillTweensOf(transform, true);
        transform.SetLocalScale(Vector3::One());
        Tweens::ScaleLocal(transform, 1.1f, 0.08f).SetLoops(2, LoopType::Yoyo);
    }

private:
    Ref<Text> _label;
    int _taps = 0;
};

void BuildDemo(Scene& scene) {
    auto* cameraObject = scene.CreateObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(10);
    camera->SetBackgroundColor({0.16f, 0.18f, 0.27f, 1});

    auto* star = scene.CreateObject("Star");
    star->GetTransform().SetLocalPosition({-3.5f, -6.5f, 0});
    auto* sprite = star->AddComponent<SpriteRenderer>();
    sprite->SetSprite("star");
    sprite->SetSize({1.6f, 1.6f});
    sprite->SetColor({1.0f, 0.83f, 0.25f, 1});
    Tweens::MoveLocal(star->GetTransform(), {3.5f, -6.5f, 0}, 2.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    auto* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<Canvas>();

    auto* panel = Box(canvasObject, "Panel", {0, 160}, {900, 1100})->AddComponent<Image>();
    panel->SetSprite("panel");
    panel->SetType(ImageMode::Sliced);
    panel->SetColor({0.97f, 0.95f, 0.9f, 1});
    GameObject* panelObject = &panel->GetGameObject();

    auto* title = Label(panelObject, "Title", "Puzzle Parlor", 96, {0, 380}, {820, 160});
    title->SetBold(true);
    title->SetColor({0.25f, 0.2f, 0.35f, 1});
    auto* subtitle = Label(panelObject, "Subtitle", "Nine puzzles, one parlor.", 52, {0, 230}, {820, 100});
    subtitle->SetColor({0.4f, 0.36f, 0.5f, 1});

    auto* button = Box(panelObject, "TapButton", {0, -220}, {560, 170})->AddComponent<Image>();
    button->SetSprite("capsule");
    button->SetColor({0.36f, 0.7f, 0.45f, 1});
    auto* caption = Label(&button->GetGameObject(), "Label", "Tap me", 64, {0, 0}, {520, 150});
    caption->SetBold(true);
    caption->SetRaycastTarget(false);
    button->GetGameObject().AddComponent<TapCounter>(caption);
    button->GetGameObject().AddComponent<AutomatedInteractionId>("TapButton");
}

}  // namespace

void RegisterDemoScene(Engine& engine) { engine.Scenes().Registry().Register(kDemoSceneAddress, BuildDemo); }

}  // namespace parlor::app
