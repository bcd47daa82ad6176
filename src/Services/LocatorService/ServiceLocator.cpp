/*
 * Finds services by type through a chain of locators: the nearest one up the object tree, then the
 * scene's, then the global one. One shared record holds the global locator and one locator per
 * scene; the Configure methods fill it and OnDestroy clears it. Lookups wake bootstrappers that
 * have not run yet, and Global creates a locator when it finds none, so a plain lookup can add
 * objects to the active scene.
 */
#include "Services/LocatorService/ServiceLocator.h"

#include <unordered_map>

#include "Services/LocatorService/ServiceLocatorGlobal.h"
#include "Services/LocatorService/ServiceLocatorScene.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace parlor {
namespace {

struct LocatorStatics {
    engine::Ref<ServiceLocator> global;
    std::unordered_map<const engine::Scene*, engine::Ref<ServiceLocator>> sceneContainers;
};

// Built on first use, so it is ready however early the first caller comes.
LocatorStatics& Statics() {
    static LocatorStatics statics;
    return statics;
}

// The scene's live entry; a stale one (its locator destroyed without notice) is dropped.
ServiceLocator* SceneEntry(const engine::Scene& scene) {
    auto& table = Statics().sceneContainers;
    auto it = table.find(&scene);
    if (it == table.end()) return nullptr;
    if (ServiceLocator* locator = it->second.Get()) return locator;
    table.erase(it);
    return nullptr;
}

ServiceLocatorGlobal* FindGlobalBootstrapper(engine::Engine& engine) {
    auto& scenes = engine.Scenes();
    std::vector<engine::Scene*> loaded = scenes.LoadedScenes();
    // The scene of persistent objects is searched last, so a bootstrapper in an ordinary loaded
    // scene is preferred.
    loaded.push_back(&scenes.DontDestroyOnLoadScene());
    for (engine::Scene* scene : loaded)
        for (engine::GameObject* root : scene->RootObjects())
            if (auto* bootstrapper = root->GetComponentInChildren<ServiceLocatorGlobal>()) return bootstrapper;
    return nullptr;
}

}  // namespace

ServiceLocator& ServiceLocator::Global() {
    if (ServiceLocator* global = Statics().global.Get()) return *global;
    engine::Engine& engine = engine::Engine::Current();
    ServiceLocatorGlobal* bootstrapper = FindGlobalBootstrapper(engine);
    if (!bootstrapper) {
        engine::GameObject* object = engine.Scenes().ActiveScene().CreateObject(k_globalServiceLocatorName);
        object->AddComponent<ServiceLocator>();
        bootstrapper = object->AddComponent<ServiceLocatorGlobal>();
    }
    bootstrapper->BootstrapOnDemand();
    // Read again because bootstrapping is expected to register the global locator through
    // ConfigureAsGlobal.
    if (ServiceLocator* global = Statics().global.Get()) return *global;
    // The bootstrapper found had already run for a locator that is gone: make its locator global.
    bootstrapper->Container()->ConfigureAsGlobal(bootstrapper->DontDestroyOnLoad());
    return *Statics().global.Get();
}

ServiceLocator& ServiceLocator::ForSceneOf(const engine::Component& component) {
    engine::Scene& scene = component.GetGameObject().GetScene();
    // The asking component is excluded, here and in the loop below, so that a scene's own locator
    // looking for its successor gets the global one and not itself.
    if (ServiceLocator* locator = SceneEntry(scene); locator && locator != &component) return *locator;
    // The scene locator may not have woken yet.
    for (engine::GameObject* root : scene.RootObjects()) {
        auto* bootstrapper = root->GetComponent<ServiceLocatorScene>();
        if (!bootstrapper) continue;
        ServiceLocator* container = bootstrapper->Container();
        if (container == &component) continue;
        bootstrapper->BootstrapOnDemand();
        return *container;
    }
    return Global();
}

ServiceLocator& ServiceLocator::For(const engine::Component& component) {
    if (auto* locator = component.GetGameObject().GetComponentInParent<ServiceLocator>()) return *locator;
    return ForSceneOf(component);
}

// Unlike ForSceneOf, this consults only the table and does not wake a scene bootstrapper; without
// an entry it goes straight to the global locator.
ServiceLocator& ServiceLocator::ForScene(const engine::Scene& scene) {
    if (ServiceLocator* locator = SceneEntry(scene)) return *locator;
    return Global();
}

ServiceLocator* ServiceLocator::GetSceneLocator(const engine::Scene& scene) { return SceneEntry(scene); }

void ServiceLocator::ResetStatics() {
    Statics().global.Reset();
    Statics().sceneContainers.clear();
}

// Returns false only for the global locator, where the chain ends. The search starts at the parent
// object, so a locator does not find itself.
bool ServiceLocator::TryGetNextInHierarchy(ServiceLocator*& container) {
    container = nullptr;
    if (Statics().global.Get() == this) return false;
    if (engine::GameObject* parent = GetGameObject().Parent())
        if ((container = parent->GetComponentInParent<ServiceLocator>())) return true;
    container = &ForSceneOf(*this);
    return true;
}

// The first locator holding the type wins, so a nearer registration hides a global one. Returns
// null when the global locator lacks it too.
void* ServiceLocator::Resolve(std::type_index type) {
    for (ServiceLocator* locator = this; locator;) {
        if (void* service = locator->_services.Find(type)) return service;
        ServiceLocator* next = nullptr;
        if (!locator->TryGetNextInHierarchy(next)) return nullptr;
        locator = next;
    }
    return nullptr;
}

void ServiceLocator::ConfigureAsGlobal(bool dontDestroyOnLoad) {
    ServiceLocator* global = Statics().global.Get();
    // Configuring the same locator again does nothing; a different one is refused, so the first
    // stays global.
    if (global == this) return;
    if (global) {
        ELog::LogError("ServiceLocator.ConfigureAsGlobal: Another ServiceLocator is already configured as global");
        return;
    }
    Statics().global = this;
    if (dontDestroyOnLoad) GetEngine().Scenes().DontDestroyOnLoad(GetGameObject());
}

void ServiceLocator::ConfigureForScene() {
    const engine::Scene& scene = GetGameObject().GetScene();
    // Checking through SceneEntry also removes a stale entry, so a destroyed locator does not
    // block its successor.
    if (SceneEntry(scene)) {
        ELog::LogError("ServiceLocator.ConfigureForScene: Another ServiceLocator is already configured for this scene");
        return;
    }
    Statics().sceneContainers[&scene] = this;
}

void ServiceLocator::OnDestroy() {
    auto& statics = Statics();
    if (statics.global.Get() == this) {
        statics.global.Reset();
        return;
    }
    // Only the entry naming this locator goes: an object locator dying must not unhook its
    // scene's locator.
    auto it = statics.sceneContainers.find(&GetGameObject().GetScene());
    if (it != statics.sceneContainers.end() && it->second.Get() == this) statics.sceneContainers.erase(it);
}

}  // namespace parlor
