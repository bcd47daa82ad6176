/*
 * Keeps the list of ordinary scenes, plus a persistent and a staging scene held outside it, which
 * therefore never appear among the loaded scenes. A load waits a frame, builds the scene while its
 * objects are inactive, activates them and then emits the event. An unload has two stages:
 * UnloadSceneAsync marks the scene and requests destruction, and FinishUnloads later frees it and
 * completes the task.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : _engine(engine) {
    _persistent = std::make_unique<Scene>(engine, "DontDestroyOnLoad", 0);
    _staging = std::make_unique<Scene>(engine, "Staging", -1);
    // Set directly because there are no roots to update yet. Objects placed here stay inactive
    // while the flag holds.
    _staging->_building = true;
    _active = &CreateScene("Main");
}

SceneManager::~SceneManager() { DestroyAllNow(); }

Scene& SceneManager::CreateScene(std::string name) {
    _scenes.push_back(std::make_unique<Scene>(_engine, std::move(name), _nextHandle++));
    return *_scenes.back();
}

Task<Scene*> SceneManager::LoadSceneAsync(std::string address) {
    SceneRegistry::Builder builder = _registry.Get(address);  // throws for an unknown address
    co_await NextFrame();
    Scene& scene = CreateScene(address);
    scene.SetBuilding(true);
    try {
        builder(scene);
    } catch (const std::exception& e) {
        // Destroy callbacks of the half-built objects run while the scene still exists; then it
        // leaves the list, so a failed build leaves no scene behind.
        scene.DestroyAllNow();
        std::erase_if(_scenes, [&](auto& s) { return s.get() == &scene; });
        throw SceneLoadError("Scene \"" + address + "\" failed to build: " + e.what());
    }
    // Comes before the event, so listeners meet a scene whose active states are already updated.
    scene.SetBuilding(false);
    _sceneLoaded.Emit(scene);
    co_return &scene;
}

Task<void> SceneManager::UnloadSceneAsync(Scene& scene) {
    if (&scene == _persistent.get() || &scene == _staging.get()) throw std::invalid_argument("This scene cannot be unloaded");
    // A repeated request joins the pending unload instead of starting another.
    for (auto& p : _unloading)
        if (p.scene == &scene) return p.done.GetTask();
    // Hides the scene from FindScene and LoadedScenes at once, although FindSceneByHandle still
    // returns it until FinishUnloads.
    scene._loaded = false;
    for (GameObject* root : scene.RootObjects()) _engine.Destroy(root);
    _unloading.push_back({&scene, {}});
    return _unloading.back().done.GetTask();
}

bool SceneManager::IsUnloading(const Scene& scene) const {
    return std::any_of(_unloading.begin(), _unloading.end(), [&](auto& p) { return p.scene == &scene; });
}

void SceneManager::FinishUnloads() {
    // Unloads requested by destroy callbacks go into the emptied list and wait for the next call.
    auto pending = std::move(_unloading);
    _unloading.clear();
    for (auto& p : pending) {
        p.scene->DestroyAllNow();
        // Cleared before the scene is freed so that _active does not dangle. If the only scene
        // goes, a new empty "Main" with a fresh handle takes over.
        if (_active == p.scene) _active = nullptr;
        std::erase_if(_scenes, [&](auto& s) { return s.get() == p.scene; });
        if (!_active) {
            if (_scenes.empty()) CreateScene("Main");
            _active = _scenes.front().get();
        }
        // Completed last, so whoever waits finds the scene gone and an active one chosen.
        p.done.TrySetResult();
    }
}

Scene* SceneManager::FindScene(std::string_view name) const {
    for (auto& s : _scenes)
        if (s->Name() == name && s->IsLoaded()) return s.get();
    return nullptr;
}

Scene* SceneManager::FindSceneByHandle(int handle) const {
    for (auto& s : _scenes)
        if (s->Handle() == handle) return s.get();
    if (_persistent->Handle() == handle) return _persistent.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    AppendLoadedScenes(out);
    return out;
}

void SceneManager::AppendLoadedScenes(std::vector<Scene*>& out) const {
    for (auto& s : _scenes)
        if (s->IsLoaded()) out.push_back(s.get());
}

void SceneManager::DontDestroyOnLoad(GameObject& object) { MoveGameObjectToScene(object, *_persistent); }

void SceneManager::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    // Only roots are listed in a scene, so the object must leave its parent first.
    if (object.Parent()) object.SetParent(nullptr);
    if (&object.GetScene() == &scene) return;
    // The local pointer owns the object between the two lists. The active state is updated last
    // because it depends on the new scene, which may be building.
    auto owned = object.DetachFromOwner();
    object.SetSceneRecursive(&scene);
    scene._roots.push_back(std::move(owned));
    object.UpdateActiveInHierarchy();
}

void SceneManager::DestroyAllNow() {
    // Ordinary scenes go first, so their destroy callbacks still find the persistent objects.
    for (auto& s : _scenes) s->DestroyAllNow();
    if (_persistent) _persistent->DestroyAllNow();
    if (_staging) _staging->DestroyAllNow();
}

}  // namespace engine
