#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Engine;
class Transform;
class RectTransform;
class CancellationToken;
class CancellationTokenSource;

// A node of a scene: a name, an active flag, a parent, children and components. Children and
// components are owned by their GameObject, root objects by their Scene. Destroy is deferred to
// the end of the frame; a destroyed object reads as null through every Ref to it.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Scene& GetScene() const { return *_scene; }
    Engine& GetEngine() const;
    Transform& GetTransform() const { return *_transform; }
    // Swaps the plain Transform for a RectTransform (keeping the local pose) the first time; UI
    // objects call it right after creation. Defined in engine/ui/RectTransform.cpp.
    RectTransform* EnsureRectTransform();

    GameObject* Parent() const { return _parent; }
    // Moves this object under `parent` (nullptr makes it a root of its scene). Moving under an
    // object of another scene moves it to that scene. Throws when it would create a cycle.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return _children.size(); }
    GameObject* Child(size_t index) const { return _children.at(index).get(); }
    std::vector<GameObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const GameObject& ancestor) const;
    // The first direct child with this name, or a path "a/b/c" of names.
    GameObject* Find(std::string_view path) const;

    GameObject* CreateChild(std::string name);

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // Lookups by type are answered from a per-object table filled on the first lookup of each
    // type and emptied whenever the components change, so frame code that asks every frame pays
    // no casts.
    template <class T>
    T* GetComponent() const {
        Lookup found = Find<T>();
        return found.count ? static_cast<T*>(_lookupMatches[found.begin].typed) : nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        Lookup found = Find<T>();
        std::vector<T*> out;
        out.reserve(found.count);
        for (uint32_t i = 0; i < found.count; ++i) out.push_back(static_cast<T*>(_lookupMatches[found.begin + i].typed));
        return out;
    }
    // Calls `visit` with each component of type T, without allocating. `visit` must not add or
    // remove components of this object.
    template <class T, class F>
    void ForEachComponent(F&& visit) const {
        Lookup found = Find<T>();
        for (uint32_t i = 0; i < found.count && found.begin + i < _lookupMatches.size(); ++i)
            visit(static_cast<T*>(_lookupMatches[found.begin + i].typed));
    }
    // The same, skipping components that are not active and enabled.
    template <class T, class F>
    void ForEachEnabledComponent(F&& visit) const {
        Lookup found = Find<T>();
        for (uint32_t i = 0; i < found.count && found.begin + i < _lookupMatches.size(); ++i) {
            const Match& m = _lookupMatches[found.begin + i];
            if (m.component->IsActiveAndEnabled()) visit(static_cast<T*>(m.typed));
        }
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    // This object first, then its ancestors. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->_parent) {
            if (!includeInactive && !o->_activeInHierarchy) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(
            [&](const GameObject& o) {
                if (found) return false;
                if (!includeInactive && !o._activeInHierarchy) return false;
                found = o.GetComponent<T>();
                return found == nullptr;
            });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree([&](const GameObject& o) {
            if (!includeInactive && !o._activeInHierarchy) return false;
            for (T* t : o.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& AllComponents() const { return _components; }

    bool IsDestroyRequested() const { return _destroyRequested; }
    // Cancelled when this object is destroyed; tasks tied to it stop there.
    CancellationToken GetCancellationTokenOnDestroy();

    // Pre-order walk; the visitor returns false to skip an object's children.
    void VisitSubtree(const std::function<bool(const GameObject&)>& visitor) const;

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    friend class SceneManager;
    friend struct Lifecycle;

    struct Lookup {
        const void* type;
        uint32_t begin, count;  // in _lookupMatches
    };
    struct Match {
        void* typed;  // the component as the looked-up type
        Component* component;
    };
    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    template <class T>
    Lookup Find() const {
        const void* type = TypeKey<T>();
        for (const Lookup& l : _lookups)
            if (l.type == type) return l;
        Lookup added{type, static_cast<uint32_t>(_lookupMatches.size()), 0};
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) {
                _lookupMatches.push_back({static_cast<void*>(t), c.get()});
                ++added.count;
            }
        _lookups.push_back(added);
        return added;
    }
    // Components were added, swapped or destroyed.
    void ForgetLookups() {
        _lookups.clear();
        _lookupMatches.clear();
    }

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy();
    void ActivateComponents();
    void DeactivateComponents();
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AdoptAsChild(std::unique_ptr<GameObject> child);
    // Runs OnDisable and OnDestroy of the subtree, children first; the memory goes with the owner.
    void RunDestroyCallbacks();

    std::string _name;
    Scene* _scene;
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::vector<Lookup> _lookups;
    mutable std::vector<Match> _lookupMatches;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyRequested = false;
    bool _destroyed = false;
    std::unique_ptr<CancellationTokenSource> _destroyCancellation;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace engine
