#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/physics/PhysicsBodyDesc.h"
#include "engine/physics/PhysicsHit.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/Pose.h"

namespace engine {

// A 3D rigid-body world stepped at a fixed 1/60 s, so a run that steps it the same way repeats
// exactly. Bodies carry collision shapes that can be switched on and off; casts see the shapes of
// the layers in their mask. Ids are never reused; an id that is gone (or 0) is ignored by the
// setters and reads as a default.
class PhysicsWorld {
public:
    static constexpr float FixedTimeStep = 1.0f / 60.0f;
    static constexpr std::uint32_t AllLayers = 0xffffffffu;

    // The world on the engine's physics library, with the process's gravity (engine::Physics).
    static std::unique_ptr<PhysicsWorld> Create();
    virtual ~PhysicsWorld() = default;

    virtual Vector3 Gravity() const = 0;
    virtual void SetGravity(Vector3 gravity) = 0;

    virtual PhysicsBodyId CreateBody(const PhysicsBodyDesc& desc) = 0;
    // Its shapes go with it.
    virtual void DestroyBody(PhysicsBodyId body) = 0;
    virtual bool HasBody(PhysicsBodyId body) const = 0;
    virtual std::size_t BodyCount() const = 0;

    // `layer` is 0 to 31; a new shape is enabled.
    virtual PhysicsShapeId AddShape(PhysicsBodyId body, const PhysicsShape& shape, int layer = 0,
                                    PhysicsShapeMode mode = PhysicsShapeMode::Solid) = 0;
    virtual void SetShapeEnabled(PhysicsShapeId shape, bool enabled) = 0;
    virtual bool IsShapeEnabled(PhysicsShapeId shape) const = 0;
    virtual void SetShapeLayer(PhysicsShapeId shape, int layer) = 0;
    virtual int ShapeLayer(PhysicsShapeId shape) const = 0;
    virtual PhysicsBodyId ShapeBody(PhysicsShapeId shape) const = 0;
    // The point of the shape nearest to `world`; `world` itself when inside (enabled or not).
    virtual Vector3 ClosestPoint(PhysicsShapeId shape, Vector3 world) const = 0;

    virtual Pose GetPose(PhysicsBodyId body) const = 0;
    // Moves the body there at once (no sweep): a kinematic body is placed, a dynamic one teleported.
    virtual void SetPose(PhysicsBodyId body, const Pose& pose) = 0;
    virtual bool IsStatic(PhysicsBodyId body) const = 0;
    virtual bool IsKinematic(PhysicsBodyId body) const = 0;
    // A kinematic body is moved only by SetPose and pushes dynamic ones; becoming kinematic stops it.
    virtual void SetKinematic(PhysicsBodyId body, bool kinematic) = 0;

    virtual Vector3 LinearVelocity(PhysicsBodyId body) const = 0;
    virtual void SetLinearVelocity(PhysicsBodyId body, Vector3 velocity) = 0;
    // Radians per second about each axis.
    virtual Vector3 AngularVelocity(PhysicsBodyId body) const = 0;
    virtual void SetAngularVelocity(PhysicsBodyId body, Vector3 velocity) = 0;
    // Speed limits, held before and after every step.
    virtual float MaxLinearSpeed(PhysicsBodyId body) const = 0;
    virtual void SetMaxLinearSpeed(PhysicsBodyId body, float speed) = 0;
    virtual float MaxAngularSpeed(PhysicsBodyId body) const = 0;
    virtual void SetMaxAngularSpeed(PhysicsBodyId body, float speed) = 0;
    // At the centre; a kinematic or static body ignores it. Wakes the body.
    virtual void ApplyImpulse(PhysicsBodyId body, Vector3 impulse) = 0;
    virtual void WakeUp(PhysicsBodyId body) = 0;
    virtual bool IsAwake(PhysicsBodyId body) const = 0;

    // The nearest enabled shape on a layer of `layerMask` along the ray (direction need not be
    // unit length); none when the ray starts inside a shape's surface only if it never leaves it.
    virtual std::optional<PhysicsHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                              std::uint32_t layerMask = AllLayers) const = 0;
    // A sphere of `radius` swept along the ray: it also meets shapes the ray passes near.
    virtual std::optional<PhysicsHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                 std::uint32_t layerMask = AllLayers) const = 0;

    // One step of FixedTimeStep, then Stepped.
    virtual void Step() = 0;
    virtual std::uint64_t StepCount() const = 0;
    // Raised after every step; the world may be changed from a listener.
    Signal<>& Stepped() { return _stepped; }

protected:
    Signal<> _stepped;
};

}  // namespace engine
