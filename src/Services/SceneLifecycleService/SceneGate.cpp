/*
 * Switches a scene's content through the active flag of one root object; with no root set, showing
 * and hiding do nothing and it counts as hidden.
 */
#include "Services/SceneLifecycleService/SceneGate.h"

#include "engine/core/GameObject.h"

namespace parlor {

bool SceneGate::IsVisible() const {
    engine::GameObject* root = _contentRoot.Get();
    return root && root->ActiveSelf();
}

void SceneGate::Show() {
    if (engine::GameObject* root = _contentRoot.Get()) root->SetActive(true);
}

void SceneGate::Hide() {
    if (engine::GameObject* root = _contentRoot.Get()) root->SetActive(false);
}

}  // namespace parlor
