/*
 * Keeps one shared record per scene address and moves it along: a load ends pre-warmed, showing
 * makes it active, leaving puts it in standby or unloads it. Calls that name a scene look its
 * record up through FindValidEntry, so each works on a load in progress or a scene the engine
 * still has. Coroutines hold the record by shared pointer across their waits, so it outlives its
 * removal from the map. LoadFinished ties a running load to the calls that wait for it.
 */
#include "Services/SceneLifecycleService/SceneLifecycleService.h"

#include <exception>

#include "Contexts/ContextBase.h"
#include "Services/SceneLifecycleService/SceneGate.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace parlor {

engine::Task<bool> SceneLifecycleService::LoadAsync(std::string sceneName) {
    if (FindValidEntry(sceneName)) co_return true;

    auto entry = std::make_shared<SceneEntry>();
    entry->SceneName = sceneName;
    entry->Status = SceneStatus::Loading;
    // Stored before the first wait, so a second LoadAsync for the same name finds this entry
    // instead of starting another load.
    _scenes[sceneName] = entry;

    std::string failure;
    engine::Scene* scene = nullptr;
    try {
        entry->LoadHandle = GetEngine().Scenes().LoadSceneAsync(sceneName);
        scene = co_await entry->LoadHandle;
        // Must precede FindSceneComponents: with the handle still 0, LoadedScene returns null and
        // the check would report the scene as gone.
        entry->SceneHandle = scene->Handle();
        failure = FindSceneComponents(*entry);
    } catch (...) {
        // Only the text is kept here, because a handler may not contain co_await; the unload
        // follows below.
        failure = ExceptionText(std::current_exception());
    }

    if (!failure.empty()) {
        ELog::LogError(std::string(Tag) + "Failed to load scene '" + sceneName + "': " + failure);
        // A scene that broke its contract is not kept half-usable.
        if (scene && scene->IsLoaded()) co_await GetEngine().Scenes().UnloadSceneAsync(*scene);
        // Removed before LoadFinished completes, so a resumed waiter no longer finds the failed
        // entry.
        Forget(entry);
        entry->LoadFinished.TrySetResult(false);
        co_return false;
    }

    entry->RetentionPolicy = entry->Gate->RetentionPolicy();
    // Set before LoadFinished completes: a waiter may go straight on to InitializeAndShowAsync,
    // which ignores a scene still marked Loading.
    entry->Status = SceneStatus::PreWarmed;
    entry->LoadFinished.TrySetResult(true);
    co_return true;
}

engine::Task<bool> SceneLifecycleService::WaitForLoadAsync(std::string sceneName) {
    EntryPtr entry = FindValidEntry(sceneName);
    if (!entry) co_return false;
    if (entry->Status == SceneStatus::Loading) co_return co_await entry->LoadFinished.GetTask();
    co_return true;
}

engine::Task<void> SceneLifecycleService::InitializeAndShowAsync(std::string sceneName) {
    EntryPtr entry = FindValidEntry(sceneName);
    if (!entry) {
        ELog::LogError(std::string(Tag) + "Cannot initialize scene '" + sceneName + "' \u2014 not loaded");
        co_return;
    }
    if (entry->Status != SceneStatus::PreWarmed && entry->Status != SceneStatus::Standby) co_return;
    if (engine::Scene* scene = LoadedScene(*entry)) GetEngine().Scenes().SetActiveScene(*scene);
    // The content is shown first, so the context initialises with its scene's content already
    // active.
    entry->Gate->Show();
    entry->Context->Initialize();
    entry->Status = SceneStatus::Active;
}

void SceneLifecycleService::DeactivateScene(const std::string& sceneName) {
    EntryPtr entry = FindValidEntry(sceneName);
    if (entry && entry->Status == SceneStatus::Active) Deactivate(*entry);
}

engine::Task<void> SceneLifecycleService::UnloadAsync(std::string sceneName) {
    EntryPtr entry = FindValidEntry(sceneName);
    if (!entry) co_return;
    // With the Standby policy, a first call on an active scene only hides it; a second call finds
    // it in Standby and really unloads it.
    if (entry->Status == SceneStatus::Active && entry->RetentionPolicy == RetentionPolicy::Standby) {
        Deactivate(*entry);
        co_return;
    }
    co_await PerformUnload(entry);
}

engine::Task<void> SceneLifecycleService::ForceUnloadAsync(std::string sceneName) {
    EntryPtr entry = FindValidEntry(sceneName);
    if (!entry) co_return;
    co_await PerformUnload(entry);
}

bool SceneLifecycleService::IsLoaded(const std::string& sceneName) { return FindValidEntry(sceneName) != nullptr; }

SceneStatus SceneLifecycleService::GetStatus(const std::string& sceneName) {
    EntryPtr entry = FindValidEntry(sceneName);
    return entry ? entry->Status : SceneStatus::NotLoaded;
}

ContextBase* SceneLifecycleService::GetContext(const std::string& sceneName) {
    EntryPtr entry = FindValidEntry(sceneName);
    return entry ? entry->Context.Get() : nullptr;
}

// Null while the scene is loading too, since its handle is still 0 until the engine delivers it.
engine::Scene* SceneLifecycleService::GetScene(const std::string& sceneName) {
    EntryPtr entry = FindValidEntry(sceneName);
    return entry ? LoadedScene(*entry) : nullptr;
}

// Coroutines already running keep their own record, so a load in progress still finishes and
// answers its waiters.
void SceneLifecycleService::Reset() { _scenes.clear(); }

SceneLifecycleService::EntryPtr SceneLifecycleService::FindValidEntry(const std::string& sceneName) {
    auto it = _scenes.find(sceneName);
    if (it == _scenes.end()) return nullptr;
    // A loading entry counts as valid without asking the engine, as it may have no handle yet.
    if (it->second->Status == SceneStatus::Loading || LoadedScene(*it->second)) return it->second;
    _scenes.erase(it);  // unloaded behind our back
    return nullptr;
}

// Looks the scene up by handle each time instead of keeping a pointer, which would dangle once the
// scene is unloaded elsewhere.
engine::Scene* SceneLifecycleService::LoadedScene(const SceneEntry& entry) const {
    if (entry.SceneHandle == 0) return nullptr;
    engine::Scene* scene = GetEngine().Scenes().FindSceneByHandle(entry.SceneHandle);
    return scene && scene->IsLoaded() ? scene : nullptr;
}

std::string SceneLifecycleService::FindSceneComponents(SceneEntry& entry) const {
    engine::Scene* scene = LoadedScene(entry);
    if (!scene) return "the scene is gone";
    // The two may sit under different roots: with the context under the first and the gate under
    // the third, the search ends at the third. The first of each kind found is kept.
    for (engine::GameObject* root : scene->RootObjects()) {
        if (!entry.Context) entry.Context = root->GetComponentInChildren<ContextBase>(true);
        if (!entry.Gate) entry.Gate = root->GetComponentInChildren<SceneGate>(true);
        if (entry.Context && entry.Gate) return {};
    }
    if (!entry.Gate && !entry.Context) return "it has neither a SceneGate nor a ContextBase";
    return entry.Gate ? "it has no ContextBase" : "it has no SceneGate";
}

void SceneLifecycleService::Deactivate(SceneEntry& entry) {
    if (ContextBase* context = entry.Context.Get()) context->Dispose();
    if (SceneGate* gate = entry.Gate.Get()) gate->Hide();
    entry.Status = SceneStatus::Standby;
}

engine::Task<void> SceneLifecycleService::PerformUnload(EntryPtr entry) {
    if (entry->Status == SceneStatus::Active) Deactivate(*entry);
    // A running load has to end first, as there may be no handle to unload by. If it failed, it
    // has already removed its entry and Forget finds nothing to erase.
    if (entry->Status == SceneStatus::Loading) co_await entry->LoadFinished.GetTask();
    if (engine::Scene* scene = LoadedScene(*entry)) co_await GetEngine().Scenes().UnloadSceneAsync(*scene);
    Forget(entry);
}

// Compares the record as well as the name: after Reset and a new load, the name may belong to a
// newer entry, which must stay.
void SceneLifecycleService::Forget(const EntryPtr& entry) {
    auto it = _scenes.find(entry->SceneName);
    if (it != _scenes.end() && it->second == entry) _scenes.erase(it);
}

}  // namespace parlor
