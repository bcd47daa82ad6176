/*
 * Turns changes in a component's state into its virtual callbacks. The state-changing Lifecycle
 * functions set their flags before the callback runs, and Enable and Disable also update the
 * engine's run list. Callbacks go through Guarded, so a throwing component is logged and the frame
 * carries on.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

Engine& Component::GetEngine() const { return _gameObject->GetEngine(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive object only the setting is stored; GameObject::ActivateComponents reads it
    // when the object becomes active.
    if (_destroyed || !_gameObject->ActiveInHierarchy()) return;
    if (enabled && !_enableDelivered) {
        if (!_awoken) Lifecycle::Awake(*this);
        Lifecycle::Enable(*this);
    } else if (!enabled && _enableDelivered) {
        Lifecycle::Disable(*this);
    }
}

namespace {

template <class F>
void Guarded(Component& c, const char* callback, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Console::LogException(Lifecycle::TypeNameOf(c) + "." + callback + ": " + e.what());
    } catch (...) {
        Console::LogException(Lifecycle::TypeNameOf(c) + "." + callback + ": unknown exception");
    }
}

}  // namespace

std::string Lifecycle::TypeNameOf(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter; on failure the
    // mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

void Lifecycle::Awake(Component& c) {
    c._awoken = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
}

void Lifecycle::Enable(Component& c) {
    // Set before OnEnable runs, so a SetEnabled(false) made inside it sees a delivered enable and
    // sends the matching OnDisable.
    c._enableDelivered = true;
    c.GetEngine().OnComponentEnabled(c);
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void Lifecycle::Disable(Component& c) {
    c._enableDelivered = false;
    c.GetEngine().OnComponentDisabled(c);
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void Lifecycle::Start(Component& c) {
    c._started = true;
    Guarded(c, "Start", [&] { c.Start(); });
}

void Lifecycle::Update(Component& c, float dt) {
    Guarded(c, "Update", [&] { c.Update(dt); });
}

void Lifecycle::LateUpdate(Component& c, float dt) {
    Guarded(c, "LateUpdate", [&] { c.LateUpdate(dt); });
}

void Lifecycle::Destroy(Component& c) {
    if (c._destroyed) return;
    if (c._enableDelivered) Disable(c);
    c._destroyed = true;
    // Also set for components that go with their object, so a later Engine::Destroy on one returns
    // early.
    c._destroyRequested = true;
    if (c._gameObject) c._gameObject->ForgetLookups();
    if (c._awoken) Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    c.MarkDead();
}

}  // namespace engine
