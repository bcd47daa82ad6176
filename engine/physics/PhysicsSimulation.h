#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// A scene's physics world, stepped once per game frame (at the fixed 1/60 s, whatever the
// frame's length) while the component is active and the game clock runs.
class PhysicsSimulation : public Component {
public:
    PhysicsSimulation();
    ~PhysicsSimulation() override;

    PhysicsWorld& World() { return *_world; }
    const PhysicsWorld& World() const { return *_world; }

protected:
    void Update(float dt) override;

private:
    std::unique_ptr<PhysicsWorld> _world;
};

}  // namespace engine
