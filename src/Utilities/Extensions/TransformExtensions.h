#pragma once

#include <string>
#include <string_view>

namespace engine {
class Transform;
}

namespace parlor {

class TransformExtensions {
public:
    // Local position (0, 0, 0), no rotation, scale (1, 1, 1).
    static void Reset(engine::Transform& transform);
    // The names from the root down: "/A/B/C"; reversed, from the object up: "C/B/A/".
    static std::string GetScenePath(const engine::Transform& transform, bool reversed = false, std::string_view separator = "/");
};

}  // namespace parlor
