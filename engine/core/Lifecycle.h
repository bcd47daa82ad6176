#pragma once

#include <string>

namespace engine {

class Component;

// Calls into components go through here: a throwing callback is logged with the component's type
// and the engine goes on.
struct Lifecycle {
    static void Awake(Component& c);
    static void Enable(Component& c);
    static void Disable(Component& c);
    static void Start(Component& c);
    static void Update(Component& c, float dt);
    static void LateUpdate(Component& c, float dt);
    static void Destroy(Component& c);
    static std::string TypeNameOf(const Component& c);
};

}  // namespace engine
