#pragma once

#include "Services/GameStateService/GameStateService.h"
#include "Services/GameStateService/GameStateType.h"
#include "Services/LocatorService/ServiceLocator.h"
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

// A level demo's way from the booted game's main menu onto its field, and what follows.
enum class DemoLevelStage { Menu, Starting, Shown, Done };

// One frame of that way in, as a player starts a level: once the main menu is up `setUp` sets the
// level up (false: there is none, the demo ends) and the mini-game's state opens; then the level
// goal is skipped each frame until `shown` says the field is on screen. The stage for the next
// frame; Shown and Done stay as they are.
template <class TSetUp, class TShown>
DemoLevelStage StepIntoDemoLevel(DemoLevelStage stage, IUiManagerService& screens, GameStateType game, TSetUp&& setUp,
                                 TShown&& shown) {
    switch (stage) {
        case DemoLevelStage::Menu:
            if (!screens.IsWindowOpen(ScreenIds::MainMenu)) return stage;
            if (!setUp()) return DemoLevelStage::Done;
            if (auto* states = ServiceLocator::Global().TryGet<GameStateService>()) states->ChangeState(game).Forget();
            return DemoLevelStage::Starting;
        case DemoLevelStage::Starting:
            SkipLevelGoal(screens);
            return shown() ? DemoLevelStage::Shown : stage;
        case DemoLevelStage::Shown:
        case DemoLevelStage::Done:
            break;
    }
    return stage;
}

}  // namespace parlor::app
