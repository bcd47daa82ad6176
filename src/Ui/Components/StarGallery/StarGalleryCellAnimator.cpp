/*
 * Drives the claimed look of gallery cells through two animator parameters, whose hashes are
 * computed once on first use. Without an animator the setters do nothing.
 */
#include "Ui/Components/StarGallery/StarGalleryCellAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/async/Awaitables.h"

namespace parlor {

int StarGalleryCellAnimator::Claimed() {
    static const int id = engine::Animator::StringToHash(ClaimedName);
    return id;
}

int StarGalleryCellAnimator::Claim() {
    static const int id = engine::Animator::StringToHash(ClaimName);
    return id;
}

void StarGalleryCellAnimator::RetainStateWhileDisabled(engine::Animator* animator) {
    if (animator) animator->keepStateOnDisable = true;
}

void StarGalleryCellAnimator::ShowClaimed(engine::Animator* animator, bool claimed) {
    if (animator) animator->SetBool(Claimed(), claimed);
}

engine::Task<void> StarGalleryCellAnimator::PlayClaim(engine::Animator* animator) {
    if (animator) {
        animator->SetTrigger(Claim());
        animator->SetBool(Claimed(), true);
    }
    // The delay is awaited even without an animator, so callers get the same timing either way.
    co_await engine::Delay(ClaimSeconds);
}

}  // namespace parlor
