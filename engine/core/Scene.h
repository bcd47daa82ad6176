#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// A loaded scene: a named set of root objects. While a scene is being built its objects stay
// inactive, so Awake and OnEnable see every field the builder set.
class Scene {
public:
    Scene(Engine& engine, std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int Handle() const { return _handle; }
    Engine& GetEngine() const { return _engine; }
    bool IsLoaded() const { return _loaded; }
    bool IsBuilding() const { return _building; }

    GameObject* CreateObject(std::string name);
    std::vector<GameObject*> RootObjects() const;
    // The same, appended to `out` (frame walks reuse their vector).
    void AppendRootObjects(std::vector<GameObject*>& out) const;
    size_t RootCount() const { return _roots.size(); }
    // First root with this name, or a path "root/child/..." of names.
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class TemplateRegistry;

    void SetBuilding(bool building);
    // Runs every root's destroy callbacks and frees them.
    void DestroyAllNow();

    Engine& _engine;
    std::string _name;
    int _handle;
    bool _loaded = true;
    bool _building = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
