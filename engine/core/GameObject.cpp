/*
 * Keeps the tree of game objects and decides when their components receive callbacks. Each object
 * is owned by its parent's child list or, for a root, by its scene's list, and reparenting moves
 * that ownership. A change of the active flag, parent or scene ends in UpdateActiveInHierarchy,
 * which works out the effective state and passes it down the tree. User callbacks run in the
 * middle of these walks and may alter the tree, so the loops go by index and test the state again.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/CancellationToken.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : _name(std::move(name)), _scene(&scene) {
    _transform = AddComponent<Transform>();
}

GameObject::~GameObject() {
    // Children first, then components, the reverse of construction.
    _children.clear();
    _components.clear();
}

Engine& GameObject::GetEngine() const { return _scene->GetEngine(); }

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    if (_destroyed) return;
    // A child needs its own flag and an active parent; a root needs its own flag and a scene that
    // is no longer building, so callbacks hold off during the build.
    bool now = _activeSelf && (_parent ? _parent->_activeInHierarchy : !_scene->IsBuilding());
    if (now == _activeInHierarchy) return;
    // Stored before the callbacks, so a SetActive made inside one compares with the new state and
    // the loops can notice the reversal.
    _activeInHierarchy = now;
    // Parents before children, in both directions.
    if (now)
        ActivateComponents();
    else
        DeactivateComponents();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActiveInHierarchy();
}

void GameObject::ActivateComponents() {
    for (size_t i = 0; i < _components.size(); ++i) {
        if (!_activeInHierarchy) return;  // a callback switched us off again
        Component& c = *_components[i];
        if (c._destroyed) continue;
        if (!c._awoken) Lifecycle::Awake(c);
        // Everything is tested again because Awake may have disabled or destroyed the component,
        // switched the object off, or already caused the enable to be delivered.
        if (c._enabled && !c._enableDelivered && _activeInHierarchy && !c._destroyed) Lifecycle::Enable(c);
    }
}

void GameObject::DeactivateComponents() {
    for (size_t i = 0; i < _components.size(); ++i) {
        // An OnDisable that switches the object back on ends this walk; the nested activation has
        // already handled the components.
        if (_activeInHierarchy) return;
        Component& c = *_components[i];
        if (c._enableDelivered) Lifecycle::Disable(c);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner must be set before Awake, since GetTransform and GetEngine go through it. On an
    // inactive object Awake waits for ActivateComponents.
    c._gameObject = this;
    _components.push_back(std::move(component));
    ForgetLookups();
    if (_activeInHierarchy && !_destroyed) {
        Lifecycle::Awake(c);
        if (c._enabled && !c._enableDelivered && _activeInHierarchy && !c._destroyed) Lifecycle::Enable(c);
    }
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(_children.size());
    for (auto& c : _children) out.push_back(c.get());
    return out;
}

int GameObject::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    int from = SiblingIndex();
    if (from < 0) return;
    // The index refers to the list after removal: in A, B, C, D, moving A to 2 gives B, C, D and
    // then B, C, A, D. The last valid index equals the shortened list's size, so it inserts at the
    // end.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

// The large index is simply clamped to the last position.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    // Starts with the object itself, so it counts as its own child; SetParent relies on this to
    // refuse an object as its own parent.
    for (const GameObject* o = this; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

// Follows names such as "a/b" through direct children, inactive ones included. The first match at
// each level is final: if it has no "b", a second child named "a" is not tried.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : current->_children)
            if (c->_name == name && !c->_destroyed) {
                next = c.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // current is still this only when the path was empty, which yields null.
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

GameObject* GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(*_scene, std::move(name));
    GameObject* raw = child.get();
    AdoptAsChild(std::move(child));
    return raw;
}

// Hands ownership to the caller, who must store the result elsewhere or let the object be freed.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            auto self = std::move(*it);
            list.erase(it);
            _parent = nullptr;
            return self;
        }
    }
    throw std::logic_error("GameObject: not found under its owner");
}

void GameObject::AdoptAsChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    // Parent and scene are set before UpdateActiveInHierarchy, which reads both to find the new
    // state.
    raw->_parent = this;
    if (raw->_scene != _scene) raw->SetSceneRecursive(_scene);
    _children.push_back(std::move(child));
    raw->UpdateActiveInHierarchy();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& c : _children) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // Checked before anything is detached, so a refused call leaves the tree as it was.
    if (parent && parent->IsChildOf(*this)) throw std::invalid_argument("GameObject::SetParent: would create a cycle");
    // Must be read before detaching, while the old parents still contribute to it.
    Matrix2D oldWorld = _transform->LocalToWorldMatrix();
    auto self = DetachFromOwner();
    if (parent) {
        parent->AdoptAsChild(std::move(self));
    } else {
        // Becoming a root does not change the scene: the object joins the root list of the one it
        // is already in.
        _scene->_roots.push_back(std::move(self));
        UpdateActiveInHierarchy();
    }
    _transform->OnParentChanged(oldWorld, worldPositionStays);
}

CancellationToken GameObject::GetCancellationTokenOnDestroy() {
    // The source is created on first request; asking after destruction gives a token that is
    // already cancelled.
    if (!_destroyCancellation) {
        _destroyCancellation = std::make_unique<CancellationTokenSource>();
        if (_destroyed) _destroyCancellation->Cancel();
    }
    return _destroyCancellation->Token();
}

void GameObject::VisitSubtree(const std::function<bool(const GameObject&)>& visitor) const {
    if (_destroyed) return;
    // False skips only this object's subtree; the caller goes on with its siblings.
    if (!visitor(*this)) return;
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->VisitSubtree(visitor);
}

void GameObject::RunDestroyCallbacks() {
    if (_destroyed) return;
    // Descendants are marked too, though only the top object was queued, so a Destroy on one from
    // a callback does nothing.
    _destroyRequested = true;
    // Cancelled before any OnDestroy in this subtree runs.
    if (_destroyCancellation) _destroyCancellation->Cancel();
    // Children first: a parent's OnDestroy may still read its children's state but never sees
    // them alive after it.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RunDestroyCallbacks();
    for (size_t i = 0; i < _components.size(); ++i) Lifecycle::Destroy(*_components[i]);
    _destroyed = true;
    _activeInHierarchy = false;
    MarkDead();
}

}  // namespace engine
