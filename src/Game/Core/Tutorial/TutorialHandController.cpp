/*
 * Drives the hand's skeleton on animation track 0: appear followed by the step's animation, a
 * direct switch between animations, or disappear followed by switching the object off. That last
 * step hangs on a completion signal, whose connection is kept so that showing the hand again can
 * cancel it.
 */
#include "Game/Core/Tutorial/TutorialHandController.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"

namespace parlor {

// A graphic that is set but not valid gives null; the children are searched only when none is set.
engine::SkeletonGraphic* TutorialHandController::Graphic() const {
    engine::SkeletonGraphic* found = graphic.Get();
    if (!found) found = GetGameObject().GetComponentInChildren<engine::SkeletonGraphic>(true);
    return found && found->IsValid() ? found : nullptr;
}

// The reference points into this component, so use it before handAnimations changes.
const HandAnimationData& TutorialHandController::GetAnimationForType(HandAnimationType type) const {
    for (const HandAnimationData& data : handAnimations)
        if (data.AnimationType == type) return data;
    return handFallbackAnimation;
}

void TutorialHandController::ShowHand(HandAnimationType type) {
    // A disappear animation still under way would otherwise switch off the hand that is being
    // shown.
    _disappearCompleted.Disconnect();
    GetGameObject().SetActive(true);
    engine::SkeletonGraphic* hand = Graphic();
    if (!hand) return;
    // Clears what the previous animation left in the pose before the appear animation starts.
    hand->GetSkeleton().SetToSetupPose();
    hand->Step(0);
    const HandAnimationData& data = GetAnimationForType(type);
    hand->GetAnimationState().SetAnimation(0, appearAnimation, false);
    // Queued on the same track, so it follows the appear animation instead of replacing it.
    hand->GetAnimationState().AddAnimation(0, data.AnimationName, data.LoopAnimation, 0);
}

void TutorialHandController::SwitchAnimation(HandAnimationType type) {
    engine::SkeletonGraphic* hand = Graphic();
    if (!hand) return;
    const HandAnimationData& data = GetAnimationForType(type);
    hand->GetAnimationState().SetAnimation(0, data.AnimationName, data.LoopAnimation);
}

void TutorialHandController::HideHand() {
    engine::SkeletonGraphic* hand = Graphic();
    if (!hand) {
        GetGameObject().SetActive(false);
        return;
    }
    auto entry = hand->GetAnimationState().SetAnimation(0, disappearAnimation, false);
    // Without an entry no completion would ever arrive, so the object goes off at once.
    if (!entry) {
        GetGameObject().SetActive(false);
        return;
    }
    engine::Ref<engine::GameObject> object(&GetGameObject());
    _disappearCompleted = entry->Complete().Connect([object] {
        if (object) object->SetActive(false);
    });
}

}  // namespace parlor
