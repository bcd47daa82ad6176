#include "engine/world/SceneTraversal.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

void CollectActive(GameObject& object, std::vector<GameObject*>& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return;
    out.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectActive(*object.Child(i), out);
}

}  // namespace

std::vector<GameObject*> SceneTraversal::Roots(Engine& engine) {
    std::vector<Scene*> scenes = engine.Scenes().LoadedScenes();
    scenes.push_back(&engine.Scenes().DontDestroyOnLoadScene());
    std::vector<GameObject*> roots;
    for (Scene* scene : scenes)
        for (GameObject* root : scene->RootObjects()) roots.push_back(root);
    return roots;
}

std::vector<GameObject*> SceneTraversal::ActiveObjects(Engine& engine) {
    std::vector<GameObject*> out;
    for (GameObject* root : Roots(engine)) CollectActive(*root, out);
    return out;
}

}  // namespace engine
