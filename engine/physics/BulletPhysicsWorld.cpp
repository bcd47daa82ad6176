// The physics world on Bullet. Bullet's headers stay in this file: the rest of the code sees
// PhysicsWorld only.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Solid shapes collide with each other; query shapes pair with nothing and are seen by casts only.
constexpr int SolidGroup = 1;
constexpr int QueryGroup = 2;
constexpr float HullMargin = 0.01f;

btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBt(const btVector3& v) { return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())}; }
btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
Quaternion FromBt(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())};
}
btTransform ToBt(const Pose& pose) { return btTransform(ToBt(pose.rotation.Normalized()), ToBt(pose.position)); }
Pose FromBt(const btTransform& t) { return {FromBt(t.getOrigin()), FromBt(t.getRotation())}; }

// A layer outside 0 to 31 matches no mask; the range test comes first because shifting a 32-bit
// value by 32 or more is undefined. Mask 5 has bits 0 and 2 set, so it accepts layers 0 and 2 and
// rejects layer 1.
bool InMask(std::uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }

// Shortens a vector to the limit and keeps its direction: (6, 8, 0) has length 10, so limit 5
// scales it by 0.5 to (3, 4, 0). An infinite limit means no limit. The negated comparison also
// returns the vector unchanged when either side is NaN.
Vector3 Clamped(Vector3 v, float limit) {
    const float length = v.Length();
    if (!(length > limit) || !std::isfinite(limit)) return v;
    return length > 0 ? v * (limit / length) : v;
}

std::unique_ptr<btCollisionShape> MakeShape(const PhysicsShape& desc) {
    switch (desc.type) {
        case PhysicsShapeType::Sphere:
            // The floor keeps the radius above zero; ClosestPoint applies the same one, so both
            // must change together.
            return std::make_unique<btSphereShape>(std::max(desc.radius, 0.0001f));
        case PhysicsShapeType::Box:
            return std::make_unique<btBoxShape>(ToBt(desc.halfExtents));
        case PhysicsShapeType::ConvexHull: {
            auto hull = std::make_unique<btConvexHullShape>();
            // Passing false puts off the bounds update, which then runs once after the last point
            // instead of once per point. An empty list gets one point at the origin, so the hull
            // has a vertex.
            for (const Vector3& p : desc.points) hull->addPoint(ToBt(p), false);
            if (desc.points.empty()) hull->addPoint(btVector3(0, 0, 0), false);
            hull->recalcLocalAabb();
            hull->setMargin(HullMargin);
            return hull;
        }
    }
    return std::make_unique<btSphereShape>(0.5f);
}

}  // namespace

// Each body owns one rigid body whose compound holds its enabled solid shapes, while each query
// shape is a collision object of its own that follows the body's pose. Changes to solid shapes or
// to the kinematic flag go through Rebuild, changes to query shapes through SyncQueryShape.
// Records sit behind unique_ptr, so references to them survive growth of the tables.
class BulletPhysicsWorld final : public PhysicsWorld {
public:
    BulletPhysicsWorld()
        : _dispatcher(&_collisionConfiguration),
          _world(&_dispatcher, &_broadphase, &_solver, &_collisionConfiguration) {
        _world.setGravity(ToBt(Physics::Gravity()));
        // The last argument asks for the callback before the tick's simulation rather than after
        // it; the pointer to this is what PreTick reads back as the world's user info.
        _world.setInternalTickCallback(&BulletPhysicsWorld::PreTick, this, true);
    }

    ~BulletPhysicsWorld() override {
        // The records are destroyed before _world because they are declared after it, so every
        // object has to leave the world here, or the world's destructor would walk freed ones. The
        // loop tests before it decrements, which suits the unsigned index.
        for (std::size_t i = _bodies.size(); i-- > 0;)
            if (_bodies[i]) DestroyBody(static_cast<PhysicsBodyId>(i + 1));
    }

    Vector3 Gravity() const override { return FromBt(_world.getGravity()); }
    void SetGravity(Vector3 gravity) override { _world.setGravity(ToBt(gravity)); }

    PhysicsBodyId CreateBody(const PhysicsBodyDesc& desc) override {
        auto record = std::make_unique<BodyRecord>();
        record->id = static_cast<PhysicsBodyId>(_bodies.size() + 1);
        // A mass of zero or less means static, and kinematic is granted only to a body with mass.
        // A description with mass 0 and kinematic set therefore gives a static body.
        record->mass = std::max(desc.mass, 0.0f);
        record->kinematic = desc.kinematic && record->mass > 0;
        record->maxLinearSpeed = desc.maxLinearSpeed;
        record->maxAngularSpeed = desc.maxAngularSpeed;
        record->userData = desc.userData;
        record->compound = std::make_unique<btCompoundShape>();
        record->placeholder = std::make_unique<btSphereShape>(0.01f);
        // Built massless and on the placeholder, since no shape exists yet; Rebuild below sets the
        // real mass and flags and adds the body to the world.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, record->placeholder.get());
        info.m_friction = desc.friction;
        info.m_restitution = desc.restitution;
        info.m_linearDamping = desc.linearDamping;
        info.m_angularDamping = desc.angularDamping;
        info.m_startWorldTransform = ToBt(desc.pose);
        record->body = std::make_unique<btRigidBody>(info);
        record->body->setUserIndex(static_cast<int>(record->id));
        // A negative second index marks a rigid body; query objects keep their shape id there.
        // ShapeOf tells the two apart by this.
        record->body->setUserIndex2(-1);
        BodyRecord& body = *record;
        _bodies.push_back(std::move(record));
        ++_liveBodies;
        Rebuild(body);
        return body.id;
    }

    // Shapes live and die with their body, so their slots are cleared too and their ids stop
    // resolving. Each query object leaves the world before its record is freed, because the world
    // holds a plain pointer to it. An unknown or already destroyed id does nothing.
    void DestroyBody(PhysicsBodyId id) override {
        BodyRecord* body = Body(id);
        if (!body) return;
        for (PhysicsShapeId shapeId : body->shapes) {
            ShapeRecord* shape = Shape(shapeId);
            if (shape && shape->queryObject && shape->inWorld) _world.removeCollisionObject(shape->queryObject.get());
            _shapes[shapeId - 1].reset();
        }
        if (body->inWorld) _world.removeRigidBody(body->body.get());
        _bodies[id - 1].reset();
        --_liveBodies;
    }

    bool HasBody(PhysicsBodyId id) const override { return Body(id) != nullptr; }
    std::size_t BodyCount() const override { return _liveBodies; }

    // Returns 0, which is no valid id, when the body does not exist. A solid shape joins the
    // compound through Rebuild; a query shape gets its own collision object and leaves the rigid
    // body untouched.
    PhysicsShapeId AddShape(PhysicsBodyId bodyId, const PhysicsShape& desc, int layer, PhysicsShapeMode mode) override {
        BodyRecord* body = Body(bodyId);
        if (!body) return 0;
        auto record = std::make_unique<ShapeRecord>();
        record->id = static_cast<PhysicsShapeId>(_shapes.size() + 1);
        record->body = bodyId;
        record->desc = desc;
        // Kept within the 32 bits of a layer mask: 40 becomes 31 and -1 becomes 0.
        record->layer = std::clamp(layer, 0, 31);
        record->mode = mode;
        record->shape = MakeShape(desc);
        record->local = btTransform(ToBt(desc.rotation.Normalized()), ToBt(desc.center));
        if (mode == PhysicsShapeMode::Query) {
            record->queryObject = std::make_unique<btCollisionObject>();
            record->queryObject->setCollisionShape(record->shape.get());
            record->queryObject->setCollisionFlags(record->queryObject->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            record->queryObject->setUserIndex(static_cast<int>(bodyId));
            record->queryObject->setUserIndex2(static_cast<int>(record->id));
        }
        ShapeRecord& shape = *record;
        _shapes.push_back(std::move(record));
        body->shapes.push_back(shape.id);
        if (mode == PhysicsShapeMode::Query) {
            ++body->queryShapes;
            SyncQueryShape(*body, shape);
        } else {
            Rebuild(*body);
        }
        return shape.id;
    }

    void SetShapeEnabled(PhysicsShapeId id, bool enabled) override {
        ShapeRecord* shape = Shape(id);
        if (!shape || shape->enabled == enabled) return;
        shape->enabled = enabled;
        // The body needs no null check: a shape that still resolves has a living body, as
        // DestroyBody clears both.
        BodyRecord& body = *Body(shape->body);
        if (shape->mode == PhysicsShapeMode::Query) SyncQueryShape(body, *shape);
        else Rebuild(body);
    }

    bool IsShapeEnabled(PhysicsShapeId id) const override {
        const ShapeRecord* shape = Shape(id);
        return shape && shape->enabled;
    }

    // Nothing is rebuilt, because Hittable reads the layer at each cast. Layers filter casts only;
    // solid shapes collide with each other whatever their layers.
    void SetShapeLayer(PhysicsShapeId id, int layer) override {
        if (ShapeRecord* shape = Shape(id)) shape->layer = std::clamp(layer, 0, 31);
    }

    int ShapeLayer(PhysicsShapeId id) const override {
        const ShapeRecord* shape = Shape(id);
        return shape ? shape->layer : 0;
    }

    PhysicsBodyId ShapeBody(PhysicsShapeId id) const override {
        const ShapeRecord* shape = Shape(id);
        return shape ? shape->body : 0;
    }

    // Moves the point into the shape's own space, finds the nearest point there and moves it back.
    // A point inside the shape is its own closest point, and an unknown id also returns the input.
    // Disabled shapes are answered like enabled ones.
    Vector3 ClosestPoint(PhysicsShapeId id, Vector3 world) const override {
        const ShapeRecord* shape = Shape(id);
        if (!shape) return world;
        const btTransform placed = Body(shape->body)->body->getWorldTransform() * shape->local;
        const btVector3 local = placed.invXform(ToBt(world));
        switch (shape->desc.type) {
            case PhysicsShapeType::Sphere: {
                const btScalar length = local.length();
                const btScalar radius = std::max(shape->desc.radius, 0.0001f);
                // Also catches a point at the centre, as the radius is above zero, so the division
                // below has a nonzero length. With radius 2, a local point (0, 0, 5) is scaled by
                // 2/5 to (0, 0, 2).
                if (length <= radius) return world;
                return FromBt(placed * (local * (radius / length)));
            }
            case PhysicsShapeType::Box: {
                const Vector3 h = shape->desc.halfExtents;
                // Clamping each axis gives the nearest point of the box: half extents (1, 1, 1)
                // and local point (3, 0.5, 0) give (1, 0.5, 0). If no axis changed, the point is
                // inside and is returned as given, without rounding from the trip through the
                // transform.
                const btVector3 clamped(std::clamp<btScalar>(local.x(), -h.x, h.x), std::clamp<btScalar>(local.y(), -h.y, h.y),
                                        std::clamp<btScalar>(local.z(), -h.z, h.z));
                if (clamped == local) return world;
                return FromBt(placed * clamped);
            }
            case PhysicsShapeType::ConvexHull:
                return ClosestOnHull(*shape, placed, world);
        }
        return world;
    }

    Pose GetPose(PhysicsBodyId id) const override {
        const BodyRecord* body = Body(id);
        return body ? FromBt(body->body->getWorldTransform()) : Pose{};
    }

    // Teleports the body without changing its velocity or waking it.
    void SetPose(PhysicsBodyId id, const Pose& pose) override {
        BodyRecord* body = Body(id);
        if (!body) return;
        const btTransform t = ToBt(pose);
        body->body->setWorldTransform(t);
        // Keeps Bullet's interpolation state at the new pose too, so it does not start from the
        // old place.
        body->body->setInterpolationWorldTransform(t);
        // Refreshes the broadphase bounds at once; otherwise a cast made before the next step
        // would still look for the body at its old place.
        if (body->inWorld) _world.updateSingleAabb(body->body.get());
        SyncQueryShapes(*body);
    }

    bool IsStatic(PhysicsBodyId id) const override {
        const BodyRecord* body = Body(id);
        return body && body->mass <= 0;
    }

    bool IsKinematic(PhysicsBodyId id) const override {
        const BodyRecord* body = Body(id);
        return body && body->kinematic;
    }

    // Static bodies are refused, since kinematic needs mass. Rebuild carries out the switch, and
    // turning kinematic on also zeroes both velocities there.
    void SetKinematic(PhysicsBodyId id, bool kinematic) override {
        BodyRecord* body = Body(id);
        if (!body || body->mass <= 0 || body->kinematic == kinematic) return;
        body->kinematic = kinematic;
        Rebuild(*body);
    }

    Vector3 LinearVelocity(PhysicsBodyId id) const override {
        const BodyRecord* body = Body(id);
        return body ? FromBt(body->body->getLinearVelocity()) : Vector3{};
    }

    // Only dynamic bodies take a velocity. The cap is applied before storing, and the body is
    // woken because a sleeping one would hold the velocity without moving.
    void SetLinearVelocity(PhysicsBodyId id, Vector3 velocity) override {
        BodyRecord* body = Body(id);
        if (!body || !IsDynamic(*body)) return;
        body->body->setLinearVelocity(ToBt(Clamped(velocity, body->maxLinearSpeed)));
        body->body->activate(true);
    }

    Vector3 AngularVelocity(PhysicsBodyId id) const override {
        const BodyRecord* body = Body(id);
        return body ? FromBt(body->body->getAngularVelocity()) : Vector3{};
    }

    void SetAngularVelocity(PhysicsBodyId id, Vector3 velocity) override {
        BodyRecord* body = Body(id);
        if (!body || !IsDynamic(*body)) return;
        body->body->setAngularVelocity(ToBt(Clamped(velocity, body->maxAngularSpeed)));
        body->body->activate(true);
    }

    float MaxLinearSpeed(PhysicsBodyId id) const override {
        const BodyRecord* body = Body(id);
        return body ? body->maxLinearSpeed : 0;
    }

    // A negative limit becomes 0, which stops the body's linear motion; an infinite one lifts the
    // limit. The current velocity is trimmed at once instead of at the next step.
    void SetMaxLinearSpeed(PhysicsBodyId id, float speed) override {
        if (BodyRecord* body = Body(id)) {
            body->maxLinearSpeed = std::max(speed, 0.0f);
            ClampSpeeds(*body);
        }
    }

    float MaxAngularSpeed(PhysicsBodyId id) const override {
        const BodyRecord* body = Body(id);
        return body ? body->maxAngularSpeed : 0;
    }

    void SetMaxAngularSpeed(PhysicsBodyId id, float speed) override {
        if (BodyRecord* body = Body(id)) {
            body->maxAngularSpeed = std::max(speed, 0.0f);
            ClampSpeeds(*body);
        }
    }

    // The velocity changes by impulse over mass: an impulse of 10 on a mass of 2 adds 5. The cap
    // is not applied here, so LinearVelocity can read above it until the next Step.
    void ApplyImpulse(PhysicsBodyId id, Vector3 impulse) override {
        BodyRecord* body = Body(id);
        if (!body || !IsDynamic(*body)) return;
        body->body->activate(true);
        body->body->applyCentralImpulse(ToBt(impulse));
    }

    void WakeUp(PhysicsBodyId id) override {
        BodyRecord* body = Body(id);
        if (body && IsDynamic(*body)) body->body->activate(true);
    }

    // Static and kinematic bodies report false, whatever their activation state in Bullet.
    bool IsAwake(PhysicsBodyId id) const override {
        const BodyRecord* body = Body(id);
        return body && IsDynamic(*body) && body->body->isActive();
    }

    std::optional<PhysicsHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask) const override {
        const float length = direction.Length();
        // The negated comparisons turn away NaN as well as zero and negative values.
        if (!(length > 0) || !(maxDistance > 0)) return std::nullopt;
        // The direction need not be a unit vector: (0, 0, 2) with maxDistance 10 is scaled by 5
        // and ends 10 units from the origin. Bullet reports hits as a fraction of that segment, so
        // a fraction of 0.25 becomes a distance of 2.5.
        const btVector3 from = ToBt(origin), to = ToBt(origin + direction * (maxDistance / length));
        RayCallback callback(*this, layerMask, from, to);
        _world.rayTest(from, to, callback);
        if (!callback.hasHit()) return std::nullopt;
        return MakeHit(callback.hitShape, FromBt(callback.m_hitPointWorld), FromBt(callback.m_hitNormalWorld.normalized()),
                       static_cast<float>(callback.m_closestHitFraction) * maxDistance);
    }

    // The distance is how far the sphere's centre travels, not how far away the hit point is. A
    // sphere of radius 1 sent straight at a wall 5 units away, with maxDistance 10, stops at
    // fraction 0.4: distance 4, hit point at 5.
    std::optional<PhysicsHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                         std::uint32_t layerMask) const override {
        const float length = direction.Length();
        if (!(length > 0) || !(maxDistance > 0) || !(radius > 0)) return std::nullopt;
        const Vector3 end = origin + direction * (maxDistance / length);
        btSphereShape sphere(radius);
        SweepCallback callback(*this, layerMask, ToBt(origin), ToBt(end));
        const btTransform from(btQuaternion::getIdentity(), ToBt(origin)), to(btQuaternion::getIdentity(), ToBt(end));
        _world.convexSweepTest(&sphere, from, to, callback, 0);
        if (!callback.hasHit()) return std::nullopt;
        return MakeHit(callback.hitShape, FromBt(callback.m_hitPointWorld), FromBt(callback.m_hitNormalWorld.normalized()),
                       static_cast<float>(callback.m_closestHitFraction) * maxDistance);
    }

    void Step() override {
        // Trims speed gained from impulses since the last step.
        ClampAllSpeeds();
        // Zero substeps makes Bullet run exactly one tick of the given length, with no time
        // accumulated between calls.
        _world.stepSimulation(FixedTimeStep, 0, FixedTimeStep);
        // Gravity and contacts add speed within the tick, after the earlier clamps, so the result
        // is trimmed again before anyone reads it.
        ClampAllSpeeds();
        // The simulation has just moved the dynamic bodies, so their query shapes must catch up.
        // Other bodies move through SetPose, which does this itself.
        for (auto& body : _bodies)
            if (body && body->queryShapes > 0 && IsDynamic(*body)) SyncQueryShapes(*body);
        ++_stepCount;
        // Emitted last, so listeners see final poses, synced query shapes and the new count, and
        // the loop over the bodies is finished if they create or destroy one.
        _stepped.Emit();
    }

    std::uint64_t StepCount() const override { return _stepCount; }

private:
    // The collision object is declared after the shape it points to and so is destroyed before it.
    // Only query shapes have one, and inWorld speaks of that object alone: it stays false for a
    // solid shape even while its body is in the world.
    struct ShapeRecord {
        PhysicsShapeId id = 0;
        PhysicsBodyId body = 0;
        PhysicsShape desc;
        int layer = 0;
        PhysicsShapeMode mode = PhysicsShapeMode::Solid;
        bool enabled = true;
        bool inWorld = false;
        btTransform local;
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionObject> queryObject;
    };

    // The rigid body comes last so that it is destroyed before the compound and the placeholder it
    // may point to.
    struct BodyRecord {
        PhysicsBodyId id = 0;
        float mass = 1;
        bool kinematic = false;
        bool inWorld = false;
        float maxLinearSpeed = 0;
        float maxAngularSpeed = 0;
        std::uint64_t userData = 0;
        // Counts disabled query shapes too; it lets Step skip bodies that have none.
        int queryShapes = 0;
        std::vector<PhysicsShapeId> shapes;
        // The solid shape behind each child of the compound, in child order.
        std::vector<PhysicsShapeId> children;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btSphereShape> placeholder;
        std::unique_ptr<btRigidBody> body;
    };

    // Casts judge each shape by its own layer and enabled flag, so the broadphase filter lets all through.
    struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
        RayCallback(const BulletPhysicsWorld& world, std::uint32_t mask, const btVector3& from, const btVector3& to)
            : ClosestRayResultCallback(from, to), _owner(world), _mask(mask) {}
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorld) override {
            const PhysicsShapeId shape = _owner.ShapeOf(result.m_collisionObject, result.m_localShapeInfo);
            // Returning the unchanged fraction ignores this hit and lets the ray go on to what
            // lies behind it.
            if (!_owner.Hittable(shape, _mask)) return m_closestHitFraction;
            hitShape = shape;
            return ClosestRayResultCallback::addSingleResult(result, normalInWorld);
        }
        const BulletPhysicsWorld& _owner;
        std::uint32_t _mask;
        PhysicsShapeId hitShape = 0;
    };

    struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
        SweepCallback(const BulletPhysicsWorld& world, std::uint32_t mask, const btVector3& from, const btVector3& to)
            : ClosestConvexResultCallback(from, to), _owner(world), _mask(mask) {}
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
            const PhysicsShapeId shape = _owner.ShapeOf(result.m_hitCollisionObject, result.m_localShapeInfo);
            // A result farther than the best so far is dropped as well, so hitShape stays in step
            // with the point and fraction kept by the base class.
            if (!_owner.Hittable(shape, _mask) || result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
            hitShape = shape;
            return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
        }
        const BulletPhysicsWorld& _owner;
        std::uint32_t _mask;
        PhysicsShapeId hitShape = 0;
    };

    static void PreTick(btDynamicsWorld* world, btScalar) { static_cast<BulletPhysicsWorld*>(world->getWorldUserInfo())->ClampAllSpeeds(); }

    // Id 3 is slot 2. Id 0, an id past the end and the id of a destroyed record all give null,
    // which callers treat as "no such body".
    BodyRecord* Body(PhysicsBodyId id) { return id >= 1 && id <= _bodies.size() ? _bodies[id - 1].get() : nullptr; }
    const BodyRecord* Body(PhysicsBodyId id) const { return id >= 1 && id <= _bodies.size() ? _bodies[id - 1].get() : nullptr; }
    ShapeRecord* Shape(PhysicsShapeId id) { return id >= 1 && id <= _shapes.size() ? _shapes[id - 1].get() : nullptr; }
    const ShapeRecord* Shape(PhysicsShapeId id) const { return id >= 1 && id <= _shapes.size() ? _shapes[id - 1].get() : nullptr; }

    static bool IsDynamic(const BodyRecord& body) { return body.mass > 0 && !body.kinematic; }

    // Names the shape behind a cast result. A query object carries its shape id itself; for a
    // rigid body, Bullet reports the index of the compound's child as the triangle index, so with
    // children {4, 7} index 1 means shape 7. A body on its placeholder has no children and gives
    // 0, which Hittable rejects, so casts pass through the placeholder.
    PhysicsShapeId ShapeOf(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) const {
        if (!object) return 0;
        if (object->getUserIndex2() >= 0) return static_cast<PhysicsShapeId>(object->getUserIndex2());
        const BodyRecord* body = Body(static_cast<PhysicsBodyId>(object->getUserIndex()));
        if (!body || body->children.empty()) return 0;
        const int child = info ? info->m_triangleIndex : 0;
        // An index that fits no child falls back to the first one, so the hit still names a shape
        // of this body.
        if (child < 0 || static_cast<std::size_t>(child) >= body->children.size()) return body->children.front();
        return body->children[static_cast<std::size_t>(child)];
    }

    bool Hittable(PhysicsShapeId id, std::uint32_t mask) const {
        const ShapeRecord* shape = Shape(id);
        return shape && shape->enabled && InMask(mask, shape->layer);
    }

    PhysicsHit MakeHit(PhysicsShapeId shapeId, Vector3 point, Vector3 normal, float distance) const {
        PhysicsHit hit;
        hit.shape = shapeId;
        hit.body = ShapeBody(shapeId);
        hit.point = point;
        hit.normal = normal;
        hit.distance = distance;
        if (const BodyRecord* body = Body(hit.body)) hit.userData = body->userData;
        return hit;
    }

    // Rebuilds the body's compound from its enabled solid shapes and puts it back into the world
    // with its mass, kinematic flag and filter. A body without an enabled solid shape stays in the
    // world (it still falls) but pairs with nothing.
    void Rebuild(BodyRecord& body) {
        btRigidBody& rigid = *body.body;
        // Bullet sorts a body by its static state and its group when it is added, so these changes
        // need it out of the world and added anew. Removal also drops the contact pairs made with
        // the old shape.
        if (body.inWorld) _world.removeRigidBody(&rigid);
        while (body.compound->getNumChildShapes() > 0) body.compound->removeChildShapeByIndex(body.compound->getNumChildShapes() - 1);
        body.children.clear();
        for (PhysicsShapeId id : body.shapes) {
            ShapeRecord& shape = *Shape(id);
            if (shape.mode != PhysicsShapeMode::Solid || !shape.enabled) continue;
            body.compound->addChildShape(shape.local, shape.shape.get());
            // Filled in the same pass as the compound, so child index and list index stay equal;
            // ShapeOf depends on it.
            body.children.push_back(id);
        }
        const bool solid = !body.children.empty();
        btCollisionShape* collision = solid ? static_cast<btCollisionShape*>(body.compound.get()) : body.placeholder.get();
        rigid.setCollisionShape(collision);
        // Mass first: Bullet marks every massless body static, kinematic ones too.
        if (IsDynamic(body)) {
            btVector3 inertia(0, 0, 0);
            // Bullet estimates a compound's inertia from the box around all its children, so
            // enabling or disabling a shape changes how readily the body turns. The mass stays
            // that of the record.
            collision->calculateLocalInertia(body.mass, inertia);
            rigid.setMassProps(body.mass, inertia);
        } else {
            rigid.setMassProps(0, btVector3(0, 0, 0));
        }
        // Both flags are cleared first because the zero mass set above marks a kinematic body
        // static too. A kinematic body of mass 5 must end up with the kinematic flag alone.
        int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        if (body.mass <= 0) flags |= btCollisionObject::CF_STATIC_OBJECT;
        else if (body.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rigid.setCollisionFlags(flags);
        if (IsDynamic(body)) {
            rigid.updateInertiaTensor();
            // Forced, because a body that was kinematic carries DISABLE_DEACTIVATION, which the
            // ordinary state setter does not replace.
            rigid.forceActivationState(ACTIVE_TAG);
            rigid.activate(true);
        } else {
            rigid.setLinearVelocity(btVector3(0, 0, 0));
            rigid.setAngularVelocity(btVector3(0, 0, 0));
            // A kinematic body is kept from falling asleep, as it can be moved at any time; a
            // static one rests.
            rigid.forceActivationState(body.kinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        }
        rigid.clearForces();
        // Added only once mass and flags are final, since Bullet gives world gravity to a body on
        // adding it, and only if it is neither static nor kinematic. Group and mask 0 pair with
        // nothing, which is how a body on its placeholder falls through solid ones.
        _world.addRigidBody(&rigid, solid ? SolidGroup : 0, solid ? SolidGroup : 0);
        body.inWorld = true;
    }

    // Brings the collision object in line with the body's pose and the shape's enabled flag;
    // calling it again with nothing changed does no harm. The transform is set before adding,
    // because Bullet computes the first bounds from it.
    void SyncQueryShape(BodyRecord& body, ShapeRecord& shape) {
        btCollisionObject& object = *shape.queryObject;
        object.setWorldTransform(body.body->getWorldTransform() * shape.local);
        if (shape.enabled && !shape.inWorld) {
            // Mask 0 accepts no partner, so the object makes no contact pairs; casts still reach
            // it because their callbacks let every group through.
            _world.addCollisionObject(&object, QueryGroup, 0);
            shape.inWorld = true;
        } else if (!shape.enabled && shape.inWorld) {
            _world.removeCollisionObject(&object);
            shape.inWorld = false;
        }
        if (shape.inWorld) _world.updateSingleAabb(&object);
    }

    void SyncQueryShapes(BodyRecord& body) {
        for (PhysicsShapeId id : body.shapes) {
            ShapeRecord& shape = *Shape(id);
            if (shape.mode == PhysicsShapeMode::Query) SyncQueryShape(body, shape);
        }
    }

    void ClampSpeeds(BodyRecord& body) {
        // Static and kinematic bodies hold zero velocity from Rebuild and are left alone.
        if (!IsDynamic(body)) return;
        btRigidBody& rigid = *body.body;
        rigid.setLinearVelocity(ToBt(Clamped(FromBt(rigid.getLinearVelocity()), body.maxLinearSpeed)));
        rigid.setAngularVelocity(ToBt(Clamped(FromBt(rigid.getAngularVelocity()), body.maxAngularSpeed)));
    }

    void ClampAllSpeeds() {
        for (auto& body : _bodies)
            if (body) ClampSpeeds(*body);
    }

    // Treats the point as a sphere of radius 0 and lets Bullet's GJK find the closest points
    // between it and the hull. The hull is passed as the second shape because the collector
    // reports the point on that one.
    Vector3 ClosestOnHull(const ShapeRecord& shape, const btTransform& placed, Vector3 world) const {
        const auto* hull = static_cast<const btConvexShape*>(shape.shape.get());
        btSphereShape point(0);
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver penetration;
        btGjkPairDetector detector(&point, hull, &simplex, &penetration);
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = btTransform(btQuaternion::getIdentity(), ToBt(world));
        input.m_transformB = placed;
        btPointCollector output;
        detector.getClosestPoints(input, output, nullptr);
        // No result, or a distance of zero or less, means the point touches the hull or lies
        // inside, and it is returned as it is.
        if (!output.m_hasResult || output.m_distance <= 0) return world;
        return FromBt(output.m_pointInWorld);
    }

    // The world keeps pointers to the four objects declared before it, so they must be built first
    // and destroyed after it; keep this order.
    btDefaultCollisionConfiguration _collisionConfiguration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    // Both tables only grow: a destroyed record leaves an empty slot that is not reused, so an old
    // id cannot come to mean a newer body or shape.
    std::vector<std::unique_ptr<BodyRecord>> _bodies;
    std::vector<std::unique_ptr<ShapeRecord>> _shapes;
    std::size_t _liveBodies = 0;
    std::uint64_t _stepCount = 0;
};

std::unique_ptr<PhysicsWorld> PhysicsWorld::Create() { return std::make_unique<BulletPhysicsWorld>(); }

}  // namespace engine
