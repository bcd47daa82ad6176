/*
 * Shifts the pad's bone by its slot when parameters arrive and plays the reactions on track 0,
 * where a new one replaces the one running. Without a valid skeleton these calls do nothing.
 */
#include "Game/Minigames/TripleMatch/Views/TRMTrayPlatformWidget.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"

namespace parlor::triplematch {

void TRMTrayPlatformWidget::OnParamsChanged() {
    engine::SkeletonAnimation* skeleton = _template.skeletonAnimation.Get();
    if (!skeleton || !skeleton->IsValid() || !Params()) return;
    // Total / 2 below is a whole-number division: with 7 slots and an offset of 0.003, index 0
    // moves by -0.009 and index 3 by 0. With 8 slots index 4 is the unshifted one.
    engine::Skeleton::Bone* bone = skeleton->GetSkeleton().FindBone(_template.boneName);
    if (!bone) return;
    // From the set-up pose, so a second set-up does not spread twice.
    bone->position.x = bone->data->position.x + _template.boneOffset * static_cast<float>(Params()->Index - Params()->Total / 2);
}

void TRMTrayPlatformWidget::PlayAnimation(const std::string& animationName, bool loop) {
    engine::SkeletonAnimation* skeleton = _template.skeletonAnimation.Get();
    if (animationName.empty() || !skeleton || !skeleton->IsValid()) return;
    skeleton->GetAnimationState().SetAnimation(0, animationName, loop);
}

void TRMTrayPlatformWidget::StopLastCell() {
    engine::SkeletonAnimation* skeleton = _template.skeletonAnimation.Get();
    if (skeleton && skeleton->IsValid()) skeleton->GetAnimationState().SetEmptyAnimation(0, 0.1f);
}

}  // namespace parlor::triplematch
