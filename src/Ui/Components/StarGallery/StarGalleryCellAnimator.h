#pragma once

#include "engine/async/Task.h"

namespace engine {
class Animator;
}  // namespace engine

namespace parlor {

// The animator side shared by the star gallery's reward and unlock cells: a bool "Claimed" for the
// claimed look and a trigger "Claim" that plays the move there.
class StarGalleryCellAnimator {
public:
    static constexpr const char* ClaimedName = "Claimed";
    static constexpr const char* ClaimName = "Claim";
    static constexpr double ClaimSeconds = 1.0;
    static int Claimed();
    static int Claim();

    // Recycled cells keep their look while scrolled out.
    static void RetainStateWhileDisabled(engine::Animator* animator);
    static void ShowClaimed(engine::Animator* animator, bool claimed);
    // Sets "Claim" and "Claimed"; completes after the claim's second.
    static engine::Task<void> PlayClaim(engine::Animator* animator);
};

}  // namespace parlor
