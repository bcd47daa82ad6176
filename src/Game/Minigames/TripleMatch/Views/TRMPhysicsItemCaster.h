#pragma once

#include <unordered_map>

#include "Game/Minigames/TripleMatch/Views/ITRMItemCaster.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsHit.h"

namespace engine {
class GameObject;
class PhysicsWorld;
}  // namespace engine

namespace parlor::triplematch {

// The touch widget's casts on the field's physics world: a hit names the scene object its body
// was tracked with; a body not tracked, or whose object is gone, is no item.
class TRMPhysicsItemCaster final : public ITRMItemCaster {
public:
    explicit TRMPhysicsItemCaster(const engine::PhysicsWorld& world) : _world(world) {}

    void Track(engine::PhysicsBodyId body, engine::GameObject& object);
    void Forget(engine::PhysicsBodyId body) { _objects.erase(body); }

    engine::GameObject* Raycast(const TRMFieldCamera::Ray& ray, float maxDistance, std::uint32_t layerMask) const override;
    engine::GameObject* SphereCast(const TRMFieldCamera::Ray& ray, float radius, float maxDistance,
                                   std::uint32_t layerMask) const override;

private:
    engine::GameObject* ObjectOf(engine::PhysicsBodyId body) const;

    const engine::PhysicsWorld& _world;
    std::unordered_map<engine::PhysicsBodyId, engine::Ref<engine::GameObject>> _objects;
};

}  // namespace parlor::triplematch
