#pragma once

#include <array>
#include <memory>

namespace engine {
class SkeletonData;
}

namespace parlor::capturecat {

// The cat figure, drawn from primitive shapes about one cell high with its feet at -0.4 and
// centred on the origin. One skin a colour recolours its fur ("default" is grey); the animation
// names below are all it plays.
struct CtcCatSkeleton {
    static constexpr const char* DefaultSkin = "default";
    static constexpr const char* IdleLook = "idle_look";
    static constexpr const char* IdleTail = "idle_tail";
    static constexpr const char* BetweenIdles = "between_idles";
    static constexpr const char* Fall = "fall";
    static constexpr const char* FallTumble = "fall_tumble";
    static constexpr const char* FallLast = "fall_last";
    // A cat peeking out of a box, by the box's direction: Up, Right, Down, Left.
    static constexpr std::array<const char*, 4> InBox{"box_up", "box_right", "box_down", "box_left"};
    static constexpr const char* SelectionStart = "selection_start";
    static constexpr const char* SelectionIdle = "selection_idle";
    static constexpr const char* BalloonLift = "balloon_lift";

    static std::shared_ptr<const engine::SkeletonData> Data();
};

}  // namespace parlor::capturecat
