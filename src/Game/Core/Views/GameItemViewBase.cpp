/*
 * Keeps the item view's animator, which reads as null until one is set.
 */
#include "Game/Core/Views/GameItemViewBase.h"

#include "engine/anim/Animator.h"

namespace parlor {

void GameItemViewBase::SetAnimator(engine::Animator* animator) { _animator = animator; }

engine::Animator* GameItemViewBase::Animator() const { return _animator.Get(); }

}  // namespace parlor
