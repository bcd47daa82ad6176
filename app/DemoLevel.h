#pragma once

#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/LevelGoalsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

namespace parlor::app {

// Taps the level goal's button while it shows, as a player skips the goal.
inline void SkipLevelGoal(IUiManagerService& screens) {
    LevelGoalsPopUpView* goals = nullptr;
    if (screens.TryGetTopWindow(ScreenIds::LevelGoalsPopUp, goals) && goals && goals->IsAnimating())
        if (UiButton* button = goals->Button()) button->InvokeClick();
}

// The first T of the loaded scenes, inactive objects included.
template <class T>
T* FindInLoadedScenes(engine::Engine& engine) {
    for (engine::Scene* scene : engine.Scenes().LoadedScenes())
        for (engine::GameObject* root : scene->RootObjects())
            if (auto* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

}  // namespace parlor::app
