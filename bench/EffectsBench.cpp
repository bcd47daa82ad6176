/*
 * Times full frames of a user interface in which many kinds of effect run at once. One canvas
 * holds animators, a particle emitter, skeleton hands and an overlay with holes. It is ticked
 * until the particles reach a steady number, and only then does the timed loop start. Each timed
 * frame changes the inputs, ticks the engine and builds the draw list, in that order, so the list
 * shows that frame's changes.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/BuiltInSkeletons.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleEmitter.h"
#include "engine/world/BuildDrawList.h"

namespace {

using namespace engine;

// Both anchors sit at the parent's middle, so the position is an offset from the centre, not from
// a corner.
GameObject* Centred(GameObject* parent, const std::string& name, Vector2 position) {
    GameObject* o = parent->CreateChild(name);
    RectTransform* rt = o->EnsureRectTransform();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta({10, 10});
    return o;
}

// A busy tutorial frame, stepped and drawn: the overlay's main hole moving every frame over eight
// more holes (its mesh rebuilt each time), four pointing hands, 100 animators flipping a trigger,
// and a looping coin fountain of about 500 live particles flying to a counter.
void TutorialFrame(benchmark::State& state) {
    Console::SetStderrEnabled(false);
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();

    auto controller = std::make_shared<AnimatorController>();
    // The trigger is declared under the same name that the transition condition and the timed loop
    // use; the three must match.
    controller->Trigger("Bump");
    auto& layer = controller->GetLayer(0);
    layer.AddState("Idle", 1, true).AddState("Bump", 0.1f);
    layer.AddTransition("Idle", "Bump").When("Bump");
    layer.AddTransition("Bump", "Idle").AtExit(1);
    // These pointers do not own the animators; they stay valid because the scene keeps its objects
    // until the engine is destroyed.
    std::vector<Animator*> animators;
    for (int i = 0; i < 100; ++i) {
        // Ten columns centred on x and ten rows going up from 0: cell 37 is at (250, 300).
        auto* a = Centred(canvas, "Cell" + std::to_string(i), {static_cast<float>(i % 10) * 100 - 450, static_cast<float>(i / 10) * 100})
                      ->AddComponent<Animator>();
        // All 100 animators share one controller, while triggers are set on each animator
        // separately.
        a->SetController(controller);
        animators.push_back(a);
    }
    GameObject* counter = Centred(canvas, "Counter", {-300, 800});
    auto* coins = Centred(canvas, "Coins", {0, -500})->AddComponent<UiParticleEmitter>();
    // Taken by reference, so the settings below reach the emitter itself.
    auto& c = coins->Config();
    c.rate = 500;
    // With equal lifetimes of 1 at a rate of 500, births and deaths balance at about 500
    // particles, which keeps the load even from frame to frame.
    c.minLifetime = c.maxLifetime = 1;
    c.minSpeed = 200;
    c.maxSpeed = 600;
    c.startSize = c.endSize = 48;
    c.sprite = "coin";
    // The emitter holds a plain pointer, so the counter must exist for as long as the coins fly.
    coins->attractorTarget = &counter->GetTransform();
    coins->Play();
    // The skeleton is created once and given to all four hands.
    auto hand = BuiltInSkeletons::PointingHand();
    for (int i = 0; i < 4; ++i) {
        auto* h = Centred(canvas, "Hand" + std::to_string(i), {static_cast<float>(i) * 200 - 300, -300})->AddComponent<SkeletonGraphic>();
        h->Initialize(hand);
        h->GetAnimationState().SetAnimation(0, "tap", true);
    }
    GameObject* overlayObject = canvas->CreateChild("Overlay");
    overlayObject->EnsureRectTransform()->SetAnchors({0, 0}, {1, 1});
    overlayObject->EnsureRectTransform()->SetSizeDelta({0, 0});
    auto* overlay = overlayObject->AddComponent<HoleOverlay>();
    overlay->SetMainHole({0.5f, 0.3f}, {0.3f, 0.1f}, nullptr);
    for (int i = 0; i < 8; ++i) overlay->AddHole({0.1f + 0.1f * static_cast<float>(i), 0.8f}, {0.08f, 0.05f}, nullptr);
    // Sixty ticks of 1/60 s make up one whole particle lifetime, so the timed loop does not begin
    // on a half-empty fountain.
    for (int i = 0; i < 60; ++i) engine.Tick(1.0f / 60);  // the fountain fills up

    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        // One animator is triggered per frame, so each gets its turn again after 100 frames.
        animators[static_cast<size_t>(frame % 100)]->SetTrigger("Bump");
        // The hole moves from x 0.3 to just under 0.7 over 60 frames, passing 0.5 at frame 30,
        // then jumps back. It never stays in place for two frames, so no frame can reuse the last
        // mesh.
        overlay->MoveMainHole({0.3f + 0.4f * static_cast<float>(frame % 60) / 60, 0.3f});
        engine.Tick(1.0f / 60);
        BuildDrawList(engine, list, 1080, 1920);
        benchmark::DoNotOptimize(list.Items().data());
        ++frame;
    }
    state.counters["items"] = static_cast<double>(list.Size());
    // A count far from 500 would mean that the timed frames did not carry the intended load.
    state.counters["particles"] = static_cast<double>(coins->ParticleCount());
}
BENCHMARK(TutorialFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
