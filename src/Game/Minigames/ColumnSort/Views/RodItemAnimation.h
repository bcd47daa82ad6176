#pragma once

#include <initializer_list>
#include <memory>

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace parlor::columnsort {

// The parameters the piece animators share, and their controller: a settle, a bounce, a
// completed bounce, a reveal and a box's opening, each a short state back to rest.
struct RodItemAnimation {
    static constexpr const char* Fly = "Fly";
    static constexpr const char* Move = "Move";
    static constexpr const char* FlySettle = "FlySettle";
    static constexpr const char* IsFull = "IsFull";
    static constexpr const char* ResetTrigger = "Reset";
    static constexpr const char* ResetToWobble = "ResetToWobble";
    static constexpr const char* OnHit = "OnHit";
    static constexpr const char* OnHitComplete = "OnHitComplete";
    static constexpr const char* Reveal = "Reveal";
    static constexpr const char* Explode = "Explode";

    static std::shared_ptr<const engine::AnimatorController> Controller();

    // Each does nothing without an animator.
    static void Trigger(engine::Animator* animator, const char* name);
    static void SetIsFull(engine::Animator* animator, bool value);
    static void Reset(engine::Animator* animator, std::initializer_list<const char*> triggers);
};

}  // namespace parlor::columnsort
