#include "engine/physics/PhysicsSimulation.h"

namespace engine {

PhysicsSimulation::PhysicsSimulation() : _world(PhysicsWorld::Create()) {}
PhysicsSimulation::~PhysicsSimulation() = default;

void PhysicsSimulation::Update(float dt) {
    // A paused game clock (time scale 0) holds the heap where it is.
    if (dt > 0) _world->Step();
}

}  // namespace engine
