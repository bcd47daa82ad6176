#pragma once

#include <map>
#include <memory>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/SceneLifecycleService/ISceneLifecycleService.h"
#include "Services/SceneLifecycleService/SceneEntry.h"

namespace parlor {

// The global service that loads, shows, hides and unloads the game-state scenes. A scene that
// fails to load (the engine's load throws, or the scene lacks its SceneGate or ContextBase) is
// logged, unloaded again when it was built, and leaves no entry.
class SceneLifecycleService final : public VTService<ISceneLifecycleService> {
public:
    static constexpr const char* Tag = "[SceneLifecycleService] ";

    SceneLifecycleService() { _receivesUpdates = false; }

    void Init(ContextBase& /*context*/) override {}
    void Activate() override {}

    engine::Task<bool> LoadAsync(std::string sceneName) override;
    engine::Task<bool> WaitForLoadAsync(std::string sceneName) override;
    engine::Task<void> InitializeAndShowAsync(std::string sceneName) override;
    void DeactivateScene(const std::string& sceneName) override;
    engine::Task<void> UnloadAsync(std::string sceneName) override;
    engine::Task<void> ForceUnloadAsync(std::string sceneName) override;

    bool IsLoaded(const std::string& sceneName) override;
    SceneStatus GetStatus(const std::string& sceneName) override;
    ContextBase* GetContext(const std::string& sceneName) override;
    engine::Scene* GetScene(const std::string& sceneName) override;
    void Reset() override;

private:
    using EntryPtr = std::shared_ptr<SceneEntry>;

    // The entry of a scene that is loading or still loaded; a stale one is dropped.
    EntryPtr FindValidEntry(const std::string& sceneName);
    engine::Scene* LoadedScene(const SceneEntry& entry) const;
    // Empty when both were found; otherwise what is missing.
    std::string FindSceneComponents(SceneEntry& entry) const;
    void Deactivate(SceneEntry& entry);
    engine::Task<void> PerformUnload(EntryPtr entry);
    void Forget(const EntryPtr& entry);

    std::map<std::string, EntryPtr> _scenes;
};

}  // namespace parlor
