/*
 * Owns a scene's root objects: creates them, finds them by name or path, and tears them down.
 * Lookups skip roots that are marked destroyed but still in the list.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int handle) : _engine(engine), _name(std::move(name)), _handle(handle) {}

Scene::~Scene() { DestroyAllNow(); }

GameObject* Scene::CreateObject(std::string name) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    _roots.push_back(std::move(object));
    raw->UpdateActiveInHierarchy();
    return raw;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    AppendRootObjects(roots);
    return roots;
}

void Scene::AppendRootObjects(std::vector<GameObject*>& out) const {
    for (auto& r : _roots)
        if (!r->_destroyed) out.push_back(r.get());
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    for (auto& r : _roots) {
        if (r->_destroyed || r->Name() != name) continue;
        if (slash == std::string_view::npos) return r.get();
        // Only the first live root with a matching name is searched. For "a/b" that is the first
        // "a", even if a second "a" is the one holding "b".
        return r->Find(path.substr(slash + 1));
    }
    return nullptr;
}

void Scene::SetBuilding(bool building) {
    _building = building;
    // Indexing with a size read on each pass keeps working if the update adds roots, where an
    // iterator could be invalidated.
    for (size_t i = 0; i < _roots.size(); ++i) _roots[i]->UpdateActiveInHierarchy();
}

void Scene::DestroyAllNow() {
    // Callbacks may create or destroy roots; run until the scene is empty.
    while (!_roots.empty()) {
        // Moving the list aside lets callbacks add roots without disturbing this loop; the next
        // pass takes those. All callbacks of a batch run before any of its roots is freed.
        auto roots = std::move(_roots);
        _roots.clear();
        for (auto& r : roots) r->RunDestroyCallbacks();
        roots.clear();
    }
}

}  // namespace engine
