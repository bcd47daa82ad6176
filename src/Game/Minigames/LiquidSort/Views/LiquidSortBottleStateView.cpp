/*
 * Turns the bottle animator's states and events into motion on the cork and the glass. Awake
 * subscribes to both signals; from then on the animator drives everything here, and states or
 * events with other names are ignored. The cork goes in on an event but comes out when "Idle" is
 * entered.
 */
#include "Game/Minigames/LiquidSort/Views/LiquidSortBottleStateView.h"

#include "Game/Minigames/LiquidSort/Views/LiquidSortStopperWidget.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace parlor::liquidsort {

void LiquidSortBottleStateView::Awake() {
    if (engine::Animator* a = animator.Get()) {
        _stateEntered = a->StateEntered().Connect([this](int, const std::string& state) { OnStateEntered(state); });
        _event = a->Event().Connect([this](const std::string& name) { OnEvent(name); });
    }
}

void LiquidSortBottleStateView::OnEvent(const std::string& name) {
    if (name != CorkEvent) return;
    LiquidSortStopperWidget* cork = stopper.Get();
    if (!cork) return;
    cork->Enable(true);
    // Pressed in from above.
    engine::Transform& t = cork->GetTransform();
    const engine::Vector3 rest = t.LocalPosition();
    t.SetLocalPosition({rest.x, rest.y + 0.6f, rest.z});
    engine::Tweens::MoveLocal(t, rest, 0.18f).SetEase(engine::Ease::OutBack).SetLink(cork->GetGameObject());
}

void LiquidSortBottleStateView::OnStateEntered(const std::string& state) {
    if (state == "Idle") {
        if (LiquidSortStopperWidget* cork = stopper.Get()) cork->Enable(false);
    } else if (state == "Shuffle") {
        Shake(9, 8, 110 / 60.0f);
    } else if (state == "Shatter") {
        Shake(4, 4, 16 / 60.0f);
    }
}

// Swings the glass from side to side with a falling angle, then back upright, in swings + 1 equal
// steps. Shake(4, 4, 16 / 60) turns to 4, -3, 2, -1 and 0 degrees, about 0.053 s each.
void LiquidSortBottleStateView::Shake(float degrees, int swings, float seconds) {
    engine::Transform* v = visual.Get();
    if (!v || swings < 1) return;
    engine::Tweens::KillTweensOf(*v);
    // A shake cut short leaves the glass tilted, so the new one starts from upright.
    v->SetLocalRotation(0);
    const float step = seconds / static_cast<float>(swings + 1);
    engine::Sequence shake = engine::Tweens::Sequence();
    for (int i = 0; i < swings; ++i) {
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(swings);
        shake.Append(engine::Tweens::RotateLocal(*v, (i % 2 == 0 ? degrees : -degrees) * fade, step).SetEase(engine::Ease::InOutSine));
    }
    shake.Append(engine::Tweens::RotateLocal(*v, 0, step));
    // The target is what lets KillTweensOf find this sequence when the next shake starts.
    shake.SetTarget(*v);
}

}  // namespace parlor::liquidsort
