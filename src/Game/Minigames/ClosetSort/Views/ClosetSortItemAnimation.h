#pragma once

#include <memory>

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace parlor::closetsort {

// The item and box animators' triggers and states, and the one controller both use.
struct ClosetSortItemAnimation {
    static constexpr const char* Move = "Move";
    static constexpr const char* MoveBack = "MoveBack";
    static constexpr const char* StartMove = "MoveB";
    static constexpr const char* WrongMove = "WrongMove";
    static constexpr const char* Merge = "Merge";
    static constexpr const char* MergePos = "MergePos";
    static constexpr const char* Swapped = "Swapped";
    static constexpr const char* Fall = "Fall";
    static constexpr const char* Arrived = "Arrived";
    static constexpr const char* Explode = "Explode";
    // The state an item plays when its box opens.
    static constexpr const char* Appear = "CLIP_Appear";

    static std::shared_ptr<const engine::AnimatorController> ItemController();
    // A shelf's: "Fall" bounces it once.
    static std::shared_ptr<const engine::AnimatorController> ShelfController();
    static void Trigger(engine::Animator* animator, const char* name);
};

}  // namespace parlor::closetsort
