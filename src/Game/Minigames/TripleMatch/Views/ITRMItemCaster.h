#pragma once

#include <cstdint>

#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"

namespace engine {
class GameObject;
}

namespace parlor::triplematch {

// The casts the touch widget makes into the pile: the object of the first collider a ray or a
// swept sphere meets within a distance, among the layers of a mask; null when nothing is hit.
// The field's physics answers it.
class ITRMItemCaster {
public:
    virtual ~ITRMItemCaster() = default;
    virtual engine::GameObject* Raycast(const TRMFieldCamera::Ray& ray, float maxDistance, std::uint32_t layerMask) const = 0;
    virtual engine::GameObject* SphereCast(const TRMFieldCamera::Ray& ray, float radius, float maxDistance,
                                           std::uint32_t layerMask) const = 0;
};

}  // namespace parlor::triplematch
