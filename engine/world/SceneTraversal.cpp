/*
 * Gathers scene objects as raw, non-owning pointers, with the loaded scenes first and the
 * DontDestroyOnLoad scene last. ActiveObjects walks depth-first from the roots, so a parent comes
 * before its children.
 */
#include "engine/world/SceneTraversal.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScratchVector.h"

namespace engine {
namespace {

void CollectActive(GameObject& object, std::vector<GameObject*>& out) {
    // Stopping here skips the whole subtree, not just this object.
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return;
    out.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectActive(*object.Child(i), out);
}

}  // namespace

std::vector<GameObject*> SceneTraversal::Roots(Engine& engine) {
    std::vector<GameObject*> roots;
    Roots(engine, roots);
    return roots;
}

std::vector<GameObject*> SceneTraversal::ActiveObjects(Engine& engine) {
    std::vector<GameObject*> out;
    ActiveObjects(engine, out);
    return out;
}

void SceneTraversal::Roots(Engine& engine, std::vector<GameObject*>& out) {
    // The scenes append to the list, so old entries must go first.
    out.clear();
    ScratchVector<Scene*, struct LoadedScenesTag> scenes;
    engine.Scenes().AppendLoadedScenes(*scenes);
    for (Scene* scene : *scenes) scene->AppendRootObjects(out);
    engine.Scenes().DontDestroyOnLoadScene().AppendRootObjects(out);
}

void SceneTraversal::ActiveObjects(Engine& engine, std::vector<GameObject*>& out) {
    out.clear();
    // The roots need their own list, because CollectActive grows out while the loop below runs.
    ScratchVector<GameObject*, struct ActiveRootsTag> roots;
    Roots(engine, *roots);
    for (GameObject* root : *roots) CollectActive(*root, out);
}

}  // namespace engine
