/*
 * Searches the scene trees for elements whose id matches, either once or again each frame until
 * one turns up. The member functions all end in the static Find, so they share its matching rules.
 */
#include "Services/Automation/AutomatedInteractionService.h"

#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace parlor {

AutomatedInteractionService::Found AutomatedInteractionService::Find(engine::Engine& engine, const InteractionId& id) {
    Found found;
    auto collect = [&](engine::Scene& scene) {
        for (engine::GameObject* root : scene.RootObjects())
            for (AutomatedInteractionId* element : root->GetComponentsInChildren<AutomatedInteractionId>(true))
                if (element->Id() == id) found.emplace_back(element);
    };
    for (engine::Scene* scene : engine.Scenes().LoadedScenes()) collect(*scene);
    // Objects kept across loads have a scene of their own, asked for separately.
    collect(engine.Scenes().DontDestroyOnLoadScene());
    return found;
}

AutomatedInteractionService::Found AutomatedInteractionService::GetAutomatedInteractionId(const InteractionId& id) const {
    return Find(GetEngine(), id);
}

engine::Task<AutomatedInteractionService::Found> AutomatedInteractionService::GetAutomatedInteractionIdAsync(
    InteractionId id, engine::CancellationToken ct) {
    // The search comes before the wait, so an element already there is returned even if ct is
    // cancelled.
    while (true) {
        Found found = GetAutomatedInteractionId(id);
        if (!found.empty()) co_return found;
        try {
            co_await engine::NextFrame(ct);
        } catch (const engine::OperationCanceledException&) {
            co_return Found{};
        }
    }
}

}  // namespace parlor
