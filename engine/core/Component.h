#pragma once

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Engine;
class Transform;

// Behaviour attached to a GameObject. The engine calls, in this order:
//   Awake       once, when the object is first active in the hierarchy (at AddComponent if it is)
//   OnEnable    each time the component becomes active and enabled (right after Awake the first time)
//   Start       once, at the beginning of the next update phase, before the first Update
//   Update / LateUpdate   every frame while active and enabled, with the scaled frame time
//   OnDisable   each time it stops being active and enabled, and before OnDestroy
//   OnDestroy   once, when it is destroyed, if it was ever awoken
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy and enabled: the component receives updates.
    bool IsActiveAndEnabled() const { return _enableDelivered; }
    bool IsDestroyRequested() const { return _destroyRequested; }

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void LateUpdate(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Components that never Update or LateUpdate (transforms, data holders) stay off the run list.
    bool _receivesUpdates = true;

private:
    friend class GameObject;
    friend class Engine;
    friend struct Lifecycle;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableDelivered = false;
    bool _destroyRequested = false;
    bool _destroyed = false;
    bool _startPending = false;
    int _runIndex = -1;
};

}  // namespace engine
