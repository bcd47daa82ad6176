/*
 * Builds the freeze overlay's objects in code: a tinted image with an animator, and two particle
 * emitters, one nested in the other. Build only creates and configures them, then hands back raw
 * pointers to parts owned by the object tree. FreezeBoosterUiEffectWidget later activates them,
 * plays the emitters and drives the animator through "IsActive". The parameter name is written out
 * in both places and must stay the same.
 */
#include "Game/Core/Boosters/FreezeBoosterUiEffectTemplate.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

namespace {

std::shared_ptr<const engine::AnimatorController> FrozenLookController() {
    // Built on first use and then shared by every overlay as a const object; each animator is only
    // pointed at it.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->Bool("IsActive");
        auto& layer = c->GetLayer(0);
        layer.AddState("Thawed", 0).AddState("Freezing", 0.5f).AddState("Frozen", 1, true).AddState("Thawing", 0.5f);
        layer.AddTransition("Thawed", "Freezing").When("IsActive");
        layer.AddTransition("Freezing", "Frozen").AtExit();
        // Lets a freeze that ends early thaw at once, without passing through "Frozen"; the last
        // transition does the reverse for a freeze that starts during a thaw.
        layer.AddTransition("Freezing", "Thawing").When("IsActive", engine::AnimatorController::ConditionMode::IfNot);
        layer.AddTransition("Frozen", "Thawing").When("IsActive", engine::AnimatorController::ConditionMode::IfNot);
        layer.AddTransition("Thawing", "Thawed").AtExit();
        layer.AddTransition("Thawing", "Freezing").When("IsActive");
        c->Validate();
        return c;
    }();
    return controller;
}

engine::GameObject* Stretched(engine::GameObject& parent, const char* name) {
    engine::GameObject* object = parent.CreateChild(name);
    engine::RectTransform* rect = object->EnsureRectTransform();
    // Anchors at opposite corners with a zero size delta make the child match its parent at
    // whatever size that has.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return object;
}

engine::UiParticleEmitter* Emitter(engine::GameObject& parent, const char* name) {
    engine::GameObject* object = parent.CreateChild(name);
    engine::RectTransform* rect = object->EnsureRectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({10, 10});
    auto* emitter = object->AddComponent<engine::UiParticleEmitter>();
    // Keeps the particles from catching taps meant for what lies beneath them.
    emitter->SetRaycastTarget(false);
    // Nothing is emitted until the widget calls Play.
    emitter->Stop(true);
    return emitter;
}

}  // namespace

FreezeBoosterUiEffectTemplate::Parts FreezeBoosterUiEffectTemplate::Build(engine::GameObject& root) {
    Parts parts;
    engine::RectTransform* rootRect = root.EnsureRectTransform();
    rootRect->StretchToParent();

    engine::GameObject* frozen = Stretched(root, "FrozenLook");
    auto* frost = frozen->AddComponent<engine::Image>();
    // An alpha of 0.25 leaves the board visible through the frost.
    frost->SetColor({0.75f, 0.9f, 1.0f, 0.25f});
    frost->SetRaycastTarget(false);
    parts.freezeAnimator = frozen->AddComponent<engine::Animator>();
    parts.freezeAnimator->SetController(FrozenLookController());
    // Stays off until the first snow line finishes; the widget then activates it and sets
    // "IsActive" a frame later.
    frozen->SetActive(false);

    parts.container = Emitter(root, "SnowBurst");
    auto& burst = parts.container->Config();
    burst.looping = false;
    burst.duration = 0.5f;
    // With a rate of 0, particles come only from the burst entry below.
    burst.rate = 0;
    burst.bursts = {{0, 24}};
    burst.minLifetime = 0.3f;
    burst.maxLifetime = 0.6f;
    burst.minSpeed = 150;
    burst.maxSpeed = 400;
    burst.startSize = 28;
    burst.endSize = 6;
    burst.startColor = {1, 1, 1, 1};
    // The alpha falls to 0, so the flakes fade out as they shrink from 28 to 6.
    burst.endColor = {0.8f, 0.95f, 1, 0};
    burst.sprite = "circle";

    // Children of the burst, so they leave from the button too.
    parts.snowLines = Emitter(parts.container->GetGameObject(), "SnowLines");
    auto& lines = parts.snowLines->Config();
    lines.looping = false;
    lines.duration = 0.3f;
    lines.rate = 0;
    lines.bursts = {{0, 8}};
    // The widget applies the frozen look when the first of these particles finishes, so changing
    // their lifetimes can shift that moment.
    lines.minLifetime = 0.6f;
    lines.maxLifetime = 0.9f;
    lines.minSpeed = 200;
    lines.maxSpeed = 500;
    lines.startSize = 18;
    lines.endSize = 10;
    lines.startColor = {0.9f, 0.97f, 1, 1};
    // Ends at an alpha of 0.6 rather than 0, so the flakes are still visible at the end of their
    // flight.
    lines.endColor = {0.7f, 0.9f, 1, 0.6f};
    lines.sprite = "circle";

    // Switches off the nested snow lines as well, so activating this one object brings back both
    // emitters.
    parts.container->GetGameObject().SetActive(false);
    return parts;
}

}  // namespace parlor
