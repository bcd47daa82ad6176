#pragma once

#include <string>

#include "Services/SceneLifecycleService/SceneStatus.h"
#include "engine/async/Task.h"

namespace engine {
class Scene;
}

namespace parlor {

class ContextBase;

// Additive scene loading by catalogue address: load hidden (pre-warm), show with the scene's
// context initialised, hide again (standby) and unload. Every scene loaded here holds one
// ContextBase and one SceneGate under its root objects.
class ISceneLifecycleService {
public:
    virtual ~ISceneLifecycleService() = default;

    // Loads the scene additively and pre-warms it; at once when an entry exists, even one still
    // loading. False when this load failed (logged; no entry is left).
    virtual engine::Task<bool> LoadAsync(std::string sceneName) = 0;
    // Waits for a load of the scene that is still running; true when the scene is loaded then.
    virtual engine::Task<bool> WaitForLoadAsync(std::string sceneName) = 0;
    // Shows a pre-warmed or standby scene and initialises its context; nothing for a scene that is
    // loading or already active.
    virtual engine::Task<void> InitializeAndShowAsync(std::string sceneName) = 0;
    // Disposes the context of an active scene and hides it.
    virtual void DeactivateScene(const std::string& sceneName) = 0;
    // Leaves the scene as its retention policy says: an active standby scene is only hidden,
    // anything else is unloaded.
    virtual engine::Task<void> UnloadAsync(std::string sceneName) = 0;
    virtual engine::Task<void> ForceUnloadAsync(std::string sceneName) = 0;

    // An entry exists (also while loading).
    virtual bool IsLoaded(const std::string& sceneName) = 0;
    virtual SceneStatus GetStatus(const std::string& sceneName) = 0;
    virtual ContextBase* GetContext(const std::string& sceneName) = 0;
    virtual engine::Scene* GetScene(const std::string& sceneName) = 0;
    // Forgets every entry; nothing is unloaded.
    virtual void Reset() = 0;
};

}  // namespace parlor
