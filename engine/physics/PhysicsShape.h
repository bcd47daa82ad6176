#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"

namespace engine {

enum class PhysicsShapeType { Sphere, Box, ConvexHull };

// The geometry of one collision shape, placed in its body's space by `center` and `rotation`.
struct PhysicsShape {
    PhysicsShapeType type = PhysicsShapeType::Sphere;
    Vector3 center;
    Quaternion rotation;
    float radius = 0.5f;
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};
    // A convex hull's points, in the shape's own space.
    std::vector<Vector3> points;

    static PhysicsShape Sphere(float radius, Vector3 center = {}) {
        PhysicsShape shape;
        shape.radius = radius;
        shape.center = center;
        return shape;
    }
    static PhysicsShape Box(Vector3 halfExtents, Vector3 center = {}, Quaternion rotation = {}) {
        PhysicsShape shape;
        shape.type = PhysicsShapeType::Box;
        shape.halfExtents = halfExtents;
        shape.center = center;
        shape.rotation = rotation;
        return shape;
    }
    static PhysicsShape ConvexHull(std::vector<Vector3> points, Vector3 center = {}, Quaternion rotation = {}) {
        PhysicsShape shape;
        shape.type = PhysicsShapeType::ConvexHull;
        shape.points = std::move(points);
        shape.center = center;
        shape.rotation = rotation;
        return shape;
    }
};

// Solid shapes collide with the other bodies' solid shapes and are hit by casts; query shapes
// (tap areas) follow their body and are only ever hit by casts.
enum class PhysicsShapeMode { Solid, Query };

}  // namespace engine
