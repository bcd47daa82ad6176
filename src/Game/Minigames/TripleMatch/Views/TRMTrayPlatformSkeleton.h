#pragma once

#include <memory>

namespace engine {
class SkeletonData;
}

namespace parlor::triplematch {

// The pad of one tray slot, built in code: a rounded pad on the bone "pad" with the four
// reactions "item_added", "item_moved", "last_cell" (made to loop) and "eject". Units are world
// units.
struct TRMTrayPlatformSkeleton {
    static constexpr const char* PadBone = "pad";
    static constexpr const char* ItemAdded = "item_added";
    static constexpr const char* ItemMoved = "item_moved";
    static constexpr const char* LastCell = "last_cell";
    static constexpr const char* Eject = "eject";

    static std::shared_ptr<const engine::SkeletonData> Data();
};

}  // namespace parlor::triplematch
