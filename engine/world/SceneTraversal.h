#pragma once

#include <vector>

namespace engine {

class Engine;
class GameObject;

// What a frame draws and hit-tests: the loaded scenes in load order, then the scene of the
// objects that survive scene loads.
class SceneTraversal {
public:
    static std::vector<GameObject*> Roots(Engine& engine);
    // Active objects in hierarchy order (pre-order, scene by scene).
    static std::vector<GameObject*> ActiveObjects(Engine& engine);
    // The same into `out` (cleared first), so a frame's walk can reuse its vector.
    static void Roots(Engine& engine, std::vector<GameObject*>& out);
    static void ActiveObjects(Engine& engine, std::vector<GameObject*>& out);
};

}  // namespace engine
