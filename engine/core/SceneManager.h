#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Signal.h"

namespace engine {

class Engine;
class GameObject;
class Scene;

// The loaded scenes. The engine starts with one empty scene, "Main", which is active; objects
// marked to survive scene loads live in a scene of their own.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    SceneRegistry& Registry() { return _registry; }

    Scene& CreateScene(std::string name);
    // Builds the scene registered under `address` at the next frame's task phase, added to the
    // loaded scenes. Fails with SceneLoadError for an unknown address or a builder that throws.
    Task<Scene*> LoadSceneAsync(std::string address);
    // Destroys the scene's objects in the destroy phase and then removes the scene.
    Task<void> UnloadSceneAsync(Scene& scene);
    bool IsUnloading(const Scene& scene) const;
    // Emitted by LoadSceneAsync once a scene is built and its objects are awake.
    Signal<Scene&>& SceneLoaded() { return _sceneLoaded; }

    Scene* FindScene(std::string_view name) const;
    Scene* FindSceneByHandle(int handle) const;
    // Loaded scenes in load order, without the scene of surviving objects.
    std::vector<Scene*> LoadedScenes() const;
    // The same, appended to `out` (frame walks reuse their vector).
    void AppendLoadedScenes(std::vector<Scene*>& out) const;
    Scene& ActiveScene() const { return *_active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }

    Scene& DontDestroyOnLoadScene() { return *_persistent; }
    void DontDestroyOnLoad(GameObject& object);
    // Moves a root object (a child is detached first) to another scene.
    void MoveGameObjectToScene(GameObject& object, Scene& scene);

    // Objects built here stay inactive until moved out; templates are assembled in it.
    Scene& StagingScene() { return *_staging; }

    // Called by the engine after its destroy phase.
    void FinishUnloads();
    void DestroyAllNow();

private:
    struct PendingUnload {
        Scene* scene;
        TaskCompletionSource<void> done;
    };

    Engine& _engine;
    SceneRegistry _registry;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _staging;
    Scene* _active = nullptr;
    std::vector<PendingUnload> _unloading;
    int _nextHandle = 1;
    Signal<Scene&> _sceneLoaded;
};

}  // namespace engine
