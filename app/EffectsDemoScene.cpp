/*
 * Builds a one-canvas tutorial scene when its registered address is loaded. A tap on the button
 * plays a burst of coin particles, and CoinCounter counts each one that finishes, rewrites the
 * label and fires an animator trigger. Entering the animator's Bump state then starts a scale
 * tween on the coin icon, so the visible bump comes from the state change and not from the count
 * itself.
 */
#include "EffectsDemoScene.h"
#include "DemoWidgets.h"

#include <memory>
#include <string>

#include "Services/Automation/AutomatedInteractionId.h"
#include "engine/anim/Animator.h"
#include "engine/anim/BuiltInSkeletons.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"
#include "engine/world/Camera.h"

namespace parlor::app {

namespace {

using namespace engine;

constexpr int kCoinsPerTap = 10;

// Counts the coins in as they land and bumps the counter through its animator.
class CoinCounter : public Component {
public:
    CoinCounter(Text* label, Animator* animator, UiParticleEmitter* coins) : _label(label), _animator(animator), _coins(coins) {
        // Work here starts from the two signals alone, so the component needs no per-frame update.
        _receivesUpdates = false;
        // One call per finished particle: a full burst raises the count by ten in ten steps of 1.
        // The handlers capture this, so their connections are kept as members.
        _arrived = coins->ParticleFinished().Connect([this] { Add(1); });
        _bump = animator->StateEntered().Connect([this](int, const std::string& state) {
            if (state != "Bump") return;
            Transform& t = _animator->GetTransform();
            // A coin may land while the last bump still runs. Ending that tween and resetting the
            // scale makes the new one start from 1; otherwise its yoyo would return to an enlarged
            // size.
            Tweens::KillTweensOf(t, true);
            t.SetLocalScale(Vector3::One());
            Tweens::ScaleLocal(t, 1.25f, 0.06f).SetLoops(2, LoopType::Yoyo);
        });
    }
    void Add(int coins) {
        _count += coins;
        // The references are looked up at each use, so the count still rises when the label or the
        // animator is gone.
        if (auto* label = _label.Get()) label->SetText(std::to_string(_count) + " coins");
        if (auto* animator = _animator.Get()) animator->SetTrigger("Bump");
    }

private:
    Ref<Text> _label;
    Ref<Animator> _animator;
    Ref<UiParticleEmitter> _coins;
    Connection _arrived, _bump;
    int _count = 0;
};

// A hole around a box of the 1080 x 1920 reference canvas (centre origin, y up), `margin` wider.
void HoleAround(HoleOverlay& overlay, bool main, Vector2 centre, Vector2 size, Vector2 margin) {
    // Turns canvas units into fractions of the screen. The button at (0, -450) gives a centre of
    // (0.5, 510 / 1920 = 0.266). The margin is a total, not per side: 420 + 60 is 480 of 1080, or
    // 30 units beyond each edge.
    Vector2 c{(540 + centre.x) / 1080, (960 + centre.y) / 1920};
    Vector2 s{(size.x + margin.x) / 1080, (size.y + margin.y) / 1920};
    if (main) overlay.SetMainHole(c, s, nullptr);
    else overlay.AddHole(c, s, nullptr);
}

std::shared_ptr<const AnimatorController> BumpController() {
    auto c = std::make_shared<AnimatorController>();
    c->Trigger("Bump");
    auto& layer = c->GetLayer(0);
    layer.AddState("Idle", 1, true).AddState("Bump", 0.12f);
    // With toSelf a coin that lands during a bump enters the state again, which is what restarts
    // the tween in CoinCounter.
    layer.AddTransition("", "Bump").When("Bump").toSelf = true;
    // Bump lasts 0.12 s, the length of the two 0.06 s tween loops, so a change to one belongs with
    // a change to the other.
    layer.AddTransition("Bump", "Idle").AtExit(1);
    return c;
}

void BuildEffectsDemo(Scene& scene) {
    auto* camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
    camera->SetBackgroundColor({0.16f, 0.18f, 0.27f, 1});

    auto* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<Canvas>();

    auto* title = Label(canvasObject, "Title", "Tutorial preview", 80, {0, 360}, {900, 140}, false);
    title->SetBold(true);
    title->SetColor({0.97f, 0.95f, 0.9f, 1});

    // The button, its hole, the coin burst and the hand share playAt, so they move together.
    const Vector2 coinAt{-300, 700}, playAt{0, -450}, playSize{420, 150};
    auto* coinIcon = Box(canvasObject, "CoinIcon", coinAt, {110, 110})->AddComponent<Image>();
    coinIcon->SetSprite("coin");
    auto* count = Label(canvasObject, "CoinCount", "0 coins", 64, {-110, 700}, {300, 110}, false);
    count->SetColor({1.0f, 0.85f, 0.3f, 1});

    auto* play = Box(canvasObject, "PlayButton", playAt, playSize)->AddComponent<Image>();
    play->SetSprite("capsule");
    play->SetType(ImageMode::Sliced);
    // The borders are half the button's height of 150, so slicing leaves the rounded ends alone
    // and stretches only the middle.
    play->SetBorder(75, 75, 75, 75);
    play->SetColor({0.36f, 0.7f, 0.45f, 1});
    Label(&play->GetGameObject(), "Label", "Play", 72, {0, 0}, {380, 130}, false)->SetBold(true);
    auto* button = play->GetGameObject().AddComponent<Button>();
    button->SetTargetGraphic(play);
    play->GetGameObject().AddComponent<AutomatedInteractionId>("PlayButton");

    auto* overlay = canvasObject->CreateChild("Overlay");
    RectTransform* overlayRect = overlay->EnsureRectTransform();
    overlayRect->SetAnchors({0, 0}, {1, 1});
    overlayRect->SetSizeDelta({0, 0});
    auto* holes = overlay->AddComponent<HoleOverlay>();
    holes->letTapsThrough = true;  // the button under the hole takes the tap itself
    HoleAround(*holes, true, playAt, playSize, {60, 60});
    // Spans x from -410 to 30 and y from 625 to 775 around the coin icon and the counter. The
    // numbers are written out, so moving either of those means changing them too.
    HoleAround(*holes, false, {-190, 700}, {400, 110}, {40, 40});

    auto* coins = Box(canvasObject, "Coins", playAt, {10, 10})->AddComponent<UiParticleEmitter>();
    auto& burst = coins->Config();
    burst.looping = false;
    burst.duration = 0.1f;
    // No steady emission: ten coins leave at time 0 of each Play and all live 0.6 s, while speed
    // and spread scatter them.
    burst.rate = 0;
    burst.bursts = {{0, kCoinsPerTap}};
    burst.minLifetime = burst.maxLifetime = 0.6f;
    burst.minSpeed = 300;
    burst.maxSpeed = 700;
    burst.spread = 140;
    burst.startSize = burst.endSize = 64;
    burst.sprite = "coin";
    burst.seed = 7;
    coins->attractorTarget = &coinIcon->GetTransform();

    auto* animator = coinIcon->GetGameObject().AddComponent<Animator>();
    animator->SetController(BumpController());
    coinIcon->GetGameObject().AddComponent<CoinCounter>(count, animator, coins);
    // The click handler's connection is released, not held by an owner here, so the handler
    // carries a checked reference to the emitter in place of a raw pointer.
    Ref<UiParticleEmitter> coinsRef(coins);
    button->OnClick().Connect([coinsRef] {
        if (auto* c = coinsRef.Get()) c->Play();
    }).Release();

    auto* hand = Box(canvasObject, "Hand", playAt + Vector2{60, -20}, {10, 10})->AddComponent<SkeletonGraphic>();
    hand->Initialize(BuiltInSkeletons::PointingHand());
    hand->GetAnimationState().SetAnimation(0, "appear", false);
    // Queued behind "appear" on the same track and looped; a second SetAnimation would replace
    // "appear" before it had played.
    hand->GetAnimationState().AddAnimation(0, "tap", true, 0);
}

}  // namespace

void RegisterEffectsDemoScene(Engine& engine) { engine.Scenes().Registry().Register(kEffectsDemoSceneAddress, BuildEffectsDemo); }

}  // namespace parlor::app
