/*
 * Keeps builder functions for scenes and object templates in maps keyed by string, and turns a
 * template key into a live object. Both Instantiate overloads go through Build, which fills a root
 * in the staging scene, and then move that root to its destination once the builder has returned.
 */
#include "engine/core/SceneRegistry.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// Registering an address again replaces its earlier builder.
void SceneRegistry::Register(std::string address, Builder builder) { _builders[std::move(address)] = std::move(builder); }

// The reference points into the map, so it outlives later additions, but registering the same
// address again overwrites the builder behind it.
const SceneRegistry::Builder& SceneRegistry::Get(const std::string& address) const {
    auto it = _builders.find(address);
    if (it == _builders.end()) throw SceneLoadError("Scene not registered: \"" + address + "\"");
    return it->second;
}

std::vector<std::string> SceneRegistry::Addresses() const {
    std::vector<std::string> out;
    for (auto& [k, v] : _builders) out.push_back(k);
    return out;
}

void TemplateRegistry::Register(std::string key, Builder builder) { _builders[std::move(key)] = std::move(builder); }

std::vector<std::string> TemplateRegistry::Keys() const {
    std::vector<std::string> out;
    for (auto& [k, v] : _builders) out.push_back(k);
    return out;
}

GameObject* TemplateRegistry::Build(const std::string& key) {
    auto it = _builders.find(key);
    if (it == _builders.end()) throw TemplateError("Object template not registered: \"" + key + "\"");
    Scene& staging = _engine.Scenes().StagingScene();
    GameObject* root = staging.CreateObject(key);
    try {
        it->second(*root);
    } catch (...) {
        // Without this the half-filled root would stay behind in the staging scene.
        _engine.DestroyImmediate(root);
        throw;
    }
    return root;
}

GameObject* TemplateRegistry::Instantiate(const std::string& key, GameObject* parent) {
    GameObject* root = Build(key);
    // Passing false keeps the local pose the builder set, now read relative to the parent.
    if (parent)
        root->SetParent(parent, false);
    else
        _engine.Scenes().MoveGameObjectToScene(*root, _engine.Scenes().ActiveScene());
    return root;
}

GameObject* TemplateRegistry::Instantiate(const std::string& key, Scene& scene) {
    GameObject* root = Build(key);
    _engine.Scenes().MoveGameObjectToScene(*root, scene);
    return root;
}

}  // namespace engine
