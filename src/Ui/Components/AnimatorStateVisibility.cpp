/*
 * Polls an animator after the frame's updates and copies whether it is in the chosen state to the
 * target's active flag.
 */
#include "Ui/Components/AnimatorStateVisibility.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace parlor {

void AnimatorStateVisibility::Set(engine::Animator* animator, std::string state, engine::GameObject* target) {
    _animator = animator;
    _state = std::move(state);
    _target = target;
}

void AnimatorStateVisibility::LateUpdate(float) {
    engine::Animator* animator = _animator.Get();
    engine::GameObject* target = _target.Get();
    // Before Set, or once either object is gone, the target keeps its last visibility.
    if (!animator || !target) return;
    const bool shown = animator->IsInState(_state);
    if (target->ActiveSelf() != shown) target->SetActive(shown);
}

}  // namespace parlor
