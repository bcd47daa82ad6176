#pragma once

namespace engine {
class Engine;
class Scene;
}

namespace parlor::liquidsort {

// The pour prototypes side by side in one development scene, which the game never loads: three
// bottles pouring into one, a chain pour (B into A while A pours on into C), a row to tap and pour
// by hand (its bottles answer to the automation id "PourBottle", sub-ids 0 to 3 from the left),
// and a bottle to tilt by the keys (A and D hold to turn, R resets).
struct PourPrototypeScene {
    static constexpr const char* Address = "Dev/PourPrototypes";

    // Registers the scene (and the bottle templates, when missing) with the engine.
    static void Register(engine::Engine& engine);
    static void Build(engine::Scene& scene);
};

}  // namespace parlor::liquidsort
