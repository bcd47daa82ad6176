/*
 * Builds the one animator controller that pieces and boxes share, and wraps trigger and flag calls
 * so that a null animator is harmless. Looping states last until another trigger arrives, while
 * the short ones fall back to Idle by themselves.
 */
#include "Game/Minigames/ColumnSort/Views/RodItemAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace parlor::columnsort {

// Built on the first call and then shared; the static local makes that first build thread-safe.
std::shared_ptr<const engine::AnimatorController> RodItemAnimation::Controller() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        for (const char* trigger : {Fly, Move, FlySettle, ResetTrigger, ResetToWobble, OnHit, OnHitComplete, Reveal, Explode})
            c->Trigger(trigger);
        c->Bool(IsFull);
        engine::AnimatorController::Layer& layer = c->GetLayer(0);
        layer.AddState("Idle", 1, true);
        layer.AddState("Wobble", 0.5f, true);
        layer.AddState("Flying", 1, true);
        layer.AddState("Settle", 10 / 60.0f);
        layer.AddState("SettleFull", 20 / 60.0f);
        layer.AddState("Hit", 8 / 60.0f);
        layer.AddState("HitComplete", 14 / 60.0f);
        layer.AddState("Reveal", 12 / 60.0f);
        layer.AddState("Explode", 12 / 60.0f);
        // An empty source name stands for any state. toSelf lets a repeated trigger restart the
        // state it is already in, so two quick hits give two bounces.
        auto any = [&](const char* to, const char* trigger) {
            engine::AnimatorController::Transition& t = layer.AddTransition("", to).When(trigger);
            t.toSelf = true;
            return &t;
        };
        any("Flying", Fly);
        any("Wobble", Move);
        // Shares its trigger with the plain Settle below, so the stricter rule is listed first;
        // where the first match wins, the reverse order would never reach SettleFull.
        layer.AddTransition("", "SettleFull").When(FlySettle).When(IsFull).toSelf = true;
        any("Settle", FlySettle);
        any("Idle", ResetTrigger);
        any("Wobble", ResetToWobble);
        any("HitComplete", OnHitComplete);
        any("Hit", OnHit);
        any("Reveal", Reveal);
        any("Explode", Explode);
        for (const char* state : {"Settle", "SettleFull", "Hit", "HitComplete", "Reveal", "Explode"})
            layer.AddTransition(state, "Idle").AtExit();
        c->Validate();
        return c;
    }();
    return controller;
}

void RodItemAnimation::Trigger(engine::Animator* animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

// Unlike a trigger, the flag keeps its value, so callers set it before each FlySettle.
void RodItemAnimation::SetIsFull(engine::Animator* animator, bool value) {
    if (animator) animator->SetBool(IsFull, value);
}

// Drops triggers still waiting to be consumed, which would otherwise fire after a move is cut
// short.
void RodItemAnimation::Reset(engine::Animator* animator, std::initializer_list<const char*> triggers) {
    if (!animator) return;
    for (const char* trigger : triggers) animator->ResetTrigger(trigger);
}

}  // namespace parlor::columnsort
