/*
 * Builds the state machines that animate items, boxes and shelves. Each is built and validated
 * once, on first use, then shared as const by the animators that are given it. Triggers drive the
 * changes, and timed states move on by themselves when they end.
 */
#include "Game/Minigames/ClosetSort/Views/ClosetSortItemAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

namespace parlor::closetsort {

std::shared_ptr<const engine::AnimatorController> ClosetSortItemAnimation::ItemController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        for (const char* trigger : {Move, MoveBack, StartMove, WrongMove, Merge, Swapped, Fall, Arrived, Explode}) c->Trigger(trigger);
        c->Int(MergePos);
        engine::AnimatorController::Layer& layer = c->GetLayer(0);
        // Lengths are seconds written as sixtieths: 8 / 60 is about 0.133. States given true have
        // no exit transition, so they hold until a trigger arrives.
        layer.AddState("Idle", 1, true);
        layer.AddState("Selected", 1, true);
        layer.AddState("MoveBack", 8 / 60.0f);
        layer.AddState("Moving", 1, true);
        layer.AddState("Wrong", 16 / 60.0f);
        layer.AddState("Merge", 14 / 60.0f);
        layer.AddState("Merged", 1, true);
        layer.AddState("Swapped", 1, true);
        layer.AddState("Falling", 1, true);
        layer.AddState("Arrived", 10 / 60.0f);
        layer.AddState("Explode", 15 / 60.0f);
        layer.AddState("Opened", 1, true);
        // No trigger leads here, so this state has to be started by its name.
        layer.AddState(Appear, 15 / 60.0f);
        // An empty source name means the transition applies from whichever state is current;
        // toSelf lets a repeated trigger restart the state it is already in.
        const auto any = [&](const char* to, const char* trigger) { layer.AddTransition("", to).When(trigger).toSelf = true; };
        any("Selected", Move);
        any("MoveBack", MoveBack);
        any("Moving", StartMove);
        any("Wrong", WrongMove);
        any("Merge", Merge);
        any("Swapped", Swapped);
        any("Falling", Fall);
        any("Arrived", Arrived);
        any("Explode", Explode);
        for (const char* state : {"MoveBack", "Wrong", "Arrived", Appear}) layer.AddTransition(state, "Idle").AtExit();
        // Merge and Explode end in holding states instead of Idle, so a cleared item or an opened
        // box does not return to its resting pose.
        layer.AddTransition("Merge", "Merged").AtExit();
        layer.AddTransition("Explode", "Opened").AtExit();
        c->Validate();
        return c;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> ClosetSortItemAnimation::ShelfController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->Trigger(Fall);
        engine::AnimatorController::Layer& layer = c->GetLayer(0);
        layer.AddState("Idle", 1, true);
        layer.AddState("Fall", 12 / 60.0f);
        // A second fall during the 0.2 second bounce starts it over.
        layer.AddTransition("", "Fall").When(Fall).toSelf = true;
        layer.AddTransition("Fall", "Idle").AtExit();
        c->Validate();
        return c;
    }();
    return controller;
}

void ClosetSortItemAnimation::Trigger(engine::Animator* animator, const char* name) {
    // Views without an animator may call this; nothing happens.
    if (animator) animator->SetTrigger(name);
}

}  // namespace parlor::closetsort
