#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace parlor {

// An object template, named by its key in the engine's template registry, with the type of what
// an instance yields: its root object (engine::GameObject) or a component on that root.
template <class T = engine::GameObject>
struct Prefab {
    std::string Key;
};

}  // namespace parlor
