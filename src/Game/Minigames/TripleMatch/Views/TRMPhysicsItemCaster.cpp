/*
 * Answers ray and sphere casts with scene objects: the physics world reports a body, and the map
 * filled by Track turns it into its object.
 */
#include "Game/Minigames/TripleMatch/Views/TRMPhysicsItemCaster.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace parlor::triplematch {

// Tracking a body id again replaces its earlier object, so a reused id names the newest one.
void TRMPhysicsItemCaster::Track(engine::PhysicsBodyId body, engine::GameObject& object) { _objects[body] = &object; }

engine::GameObject* TRMPhysicsItemCaster::ObjectOf(engine::PhysicsBodyId body) const {
    auto it = _objects.find(body);
    return it == _objects.end() ? nullptr : it->second.Get();
}

engine::GameObject* TRMPhysicsItemCaster::Raycast(const TRMFieldCamera::Ray& ray, float maxDistance, std::uint32_t layerMask) const {
    const auto hit = _world.Raycast(ray.origin, ray.direction, maxDistance, layerMask);
    // If the reported body is not tracked the answer is null; the cast does not go on to look for
    // an item behind it.
    return hit ? ObjectOf(hit->body) : nullptr;
}

engine::GameObject* TRMPhysicsItemCaster::SphereCast(const TRMFieldCamera::Ray& ray, float radius, float maxDistance,
                                                     std::uint32_t layerMask) const {
    const auto hit = _world.SphereCast(ray.origin, radius, ray.direction, maxDistance, layerMask);
    return hit ? ObjectOf(hit->body) : nullptr;
}

}  // namespace parlor::triplematch
