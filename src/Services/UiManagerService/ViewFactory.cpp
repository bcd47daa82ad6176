/*
 * Turns a screen id into a live UiScreen: it looks up the template key, instantiates it in the
 * staging scene, checks the class and only then moves the object to its place. An unknown id, a
 * template error or a wrong class is logged and gives null, so callers must test the result.
 */
#include "Services/UiManagerService/ViewFactory.h"

#include "Services/UiManagerService/UiScreen.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace parlor {

void ViewFactory::SetContainer(engine::GameObject* container) { _container = container; }

void ViewFactory::RegisterViewPrefab(std::string screenId, std::string prefab) {
    // To replace a template, unregister its id first.
    _viewPrefabs.try_emplace(std::move(screenId), std::move(prefab));
}

void ViewFactory::UnregisterView(std::string_view screenId) {
    // The map's std::less<> lets find take the string_view without building a string.
    if (auto found = _viewPrefabs.find(screenId); found != _viewPrefabs.end()) _viewPrefabs.erase(found);
}

UiScreen* ViewFactory::CreateView(const std::string& screenId) {
    // The match accepts any screen, but the root must still carry a UiScreen.
    return CreateView(screenId, ViewType{"UiScreen", [](const UiScreen&) { return true; }});
}

UiScreen* ViewFactory::CreateView(const std::string& screenId, const ViewType& type) {
    auto found = _viewPrefabs.find(screenId);
    if (found == _viewPrefabs.end()) {
        ELog::LogError("No view prefab registered for screen ID: '" + screenId + "'");
        return nullptr;
    }
    engine::Engine& engine = _container ? _container->GetEngine() : engine::Engine::Current();
    // Built in the staging scene, where it stays asleep until it passes the type check.
    engine::GameObject* object = nullptr;
    // Only a TemplateError becomes a null result; other exceptions reach the caller.
    try {
        object = engine.Templates().Instantiate(found->second, engine.Scenes().StagingScene());
    } catch (const engine::TemplateError& error) {
        ELog::LogError(std::string("[ViewFactory] ") + error.what());
        return nullptr;
    }
    auto* view = object->GetComponent<UiScreen>();
    // The null test comes first because Matches takes a reference.
    if (!view || !type.Matches(*view)) {
        ELog::LogError("View prefab for '" + screenId + "' is not of type " + type.Name);
        // Keeps a rejected object from staying behind in the staging scene.
        engine.DestroyImmediate(object);
        return nullptr;
    }
    if (engine::GameObject* container = _container.Get()) {
        object->SetParent(container, false);
    } else {
        engine.Scenes().MoveGameObjectToScene(*object, engine.Scenes().ActiveScene());
    }
    // Set after the move, so the scale of one is relative to the final parent.
    object->GetTransform().SetLocalScale(engine::Vector3::One());
    return view;
}

}  // namespace parlor
