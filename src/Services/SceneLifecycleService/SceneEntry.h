#pragma once

#include <string>

#include "Services/SceneLifecycleService/RetentionPolicy.h"
#include "Services/SceneLifecycleService/SceneStatus.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace parlor {

class ContextBase;
class SceneGate;

// The scene lifecycle service's record of one scene, keyed by its catalogue address.
struct SceneEntry {
    std::string SceneName;
    // The engine's load of the scene.
    engine::Task<engine::Scene*> LoadHandle;
    SceneStatus Status = SceneStatus::Loading;
    parlor::RetentionPolicy RetentionPolicy = parlor::RetentionPolicy::Unload;
    engine::Ref<ContextBase> Context;
    engine::Ref<SceneGate> Gate;
    // The loaded scene's handle; 0 until the load succeeded.
    int SceneHandle = 0;
    // Completes, true or false, once the load and its checks are over.
    engine::TaskCompletionSource<bool> LoadFinished;
};

}  // namespace parlor
