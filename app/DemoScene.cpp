/*
 * Builds a demo scene out of engine parts alone: a moving star, three liquid-sort bottles and a
 * panel with a button that counts taps. RegisterDemoScene is the way in; it makes sure the bottle
 * template is known and registers BuildDemo under the demo's address. BuildDemo lays everything
 * out and starts looping tweens, so the motion needs no update code here. The template has to be
 * registered before the scene is built, because AddBottles instantiates it.
 */
#include "DemoScene.h"
#include "DemoWidgets.h"

#include <string>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleTemplates.h"
#include "Game/Minigames/LiquidSort/Bottle/WaveController.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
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

// Needs to sit on the object that receives the click, since it scales its own transform. The label
// is held by Ref and tested on each tap, so a destroyed label only stops the text, not the pulse.
class TapCounter : public Component, public IPointerClickHandler {
public:
    explicit TapCounter(Text* label) : _label(label) {}
    void OnPointerClick(PointerEventData&) override {
        ++_taps;
        if (auto* label = _label.Get()) label->SetText("Tapped " + std::to_string(_taps) + (_taps == 1 ? " time" : " times"));
        auto& transform = GetTransform();
        // The running pulse is ended and the scale put back to one first; otherwise quick taps
        // would each start from a partly grown button and the size would drift.
        Tweens::KillTweensOf(transform, true);
        transform.SetLocalScale(Vector3::One());
        // Two loops with Yoyo are one trip out and one back: up to 1.1 in 0.08 seconds and down
        // again in another 0.08.
        Tweens::ScaleLocal(transform, 1.1f, 0.08f).SetLoops(2, LoopType::Yoyo);
    }

private:
    Ref<Text> _label;
    int _taps = 0;
};

// Three liquid-sort bottles under the panel: one at rest that lifts and lowers, one with hidden
// units, one rocking so its level surface and waves show. Waves are not randomised, so a run of
// fixed frames draws the same picture every time.
void AddBottles(Scene& scene) {
    using parlor::liquidsort::BottleController;
    using parlor::liquidsort::BottleTemplates;
    GameObject* row = scene.CreateObject("Bottles");
    row->GetTransform().SetLocalPosition({0, -8.7f, 0});
    const Color red{0.9f, 0.25f, 0.3f, 1}, blue{0.25f, 0.45f, 0.95f, 1}, green{0.3f, 0.8f, 0.4f, 1}, yellow{0.98f, 0.82f, 0.25f, 1},
        hidden{0.42f, 0.42f, 0.5f, 1};
    // Position and the 0.45 scale go on a slot object around the bottle, which leaves the bottle's
    // own transform free for movement such as the rocking below. The template must have a
    // BottleController on its root, as the result is used unchecked.
    auto bottle = [&](const char* name, float x) {
        GameObject* slot = row->CreateChild(name);
        slot->GetTransform().SetLocalPosition({x, 0, 0});
        slot->GetTransform().SetLocalScale({0.45f, 0.45f, 1});
        auto* b = row->GetEngine().Templates().Instantiate(BottleTemplates::Bottle, slot)->GetComponent<BottleController>();
        b->waveController->enableRandomization = false;
        return b;
    };
    BottleController* lifting = bottle("Sorted", -3);
    for (Color c : {red, blue, green, yellow}) lifting->AddLiquid(c, false, 1);
    Ref<BottleController> liftingRef(lifting);
    // One round takes 2.2 seconds: a second at rest, then lifted for 1.2. It repeats without end,
    // so it is linked to the bottle's object to stop with it, and the callbacks test their
    // reference as well.
    Tweens::Sequence()
        .AppendInterval(1)
        .AppendCallback([liftingRef] {
            if (auto* b = liftingRef.Get()) b->SetSelected(true);
        })
        .AppendInterval(1.2f)
        .AppendCallback([liftingRef] {
            if (auto* b = liftingRef.Get()) b->SetSelected(false);
        })
        .SetLoops(-1)
        .SetLink(lifting->GetGameObject());

    BottleController* veiled = bottle("Hidden", 0);
    // The grey is only the colour passed for these units; the true flag is what marks them as
    // hidden. The red unit added next is a visible one.
    veiled->AddLiquid(hidden, true, 2);
    veiled->AddLiquid(red, false, 1);

    BottleController* rocking = bottle("Rocking", 3);
    rocking->AddLiquid(blue, false, 1);
    rocking->AddLiquid(green, false, 1);
    Transform& turn = rocking->GetTransform();
    // Set to one end of the swing before the tween starts, so it runs evenly between -35 and 35
    // degrees, 1.4 seconds each way.
    turn.SetLocalRotation(-35);
    Tweens::RotateLocal(turn, 35, 1.4f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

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
    // Starts from the position set above and goes to its mirror image, 7 units in 2 seconds, then
    // back, for as long as the scene lives.
    Tweens::MoveLocal(star->GetTransform(), {3.5f, -6.5f, 0}, 2.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    AddBottles(scene);

    auto* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<Canvas>();

    auto* panel = Box(canvasObject, "Panel", {0, 160}, {900, 1100})->AddComponent<Image>();
    panel->SetSprite("panel");
    panel->SetType(ImageMode::Sliced);
    panel->SetColor({0.97f, 0.95f, 0.9f, 1});
    // The title, subtitle and button are made as children of the panel, so their positions are
    // relative to it and they move along with it.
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
    // The caption covers most of the button; if it took part in hit tests it would stand in front
    // of the image whose object has the TapCounter.
    caption->SetRaycastTarget(false);
    // The counter is given the button's own caption, so the first tap turns "Tap me" into "Tapped
    // 1 time".
    button->GetGameObject().AddComponent<TapCounter>(caption);
    button->GetGameObject().AddComponent<AutomatedInteractionId>("TapButton");
}

}  // namespace

void RegisterDemoScene(Engine& engine) {
    // The check lets this run when the template is already registered, be it by an earlier call or
    // by other code using the same engine.
    if (!engine.Templates().Has(parlor::liquidsort::BottleTemplates::Bottle)) parlor::liquidsort::BottleTemplates::Register(engine.Templates());
    engine.Scenes().Registry().Register(kDemoSceneAddress, BuildDemo);
}

}  // namespace parlor::app
