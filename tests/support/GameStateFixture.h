#pragma once

#include <string>

#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/SceneLifecycleService/SceneLifecycleService.h"
#include "support/RecordingTransitionScreenPresenter.h"
#include "support/GlobalContextFixture.h"
#include "support/RecordingAnalyticsService.h"

namespace parlor::test {

// The game-state service booted with its collaborators (recording analytics, the crash reporter,
// the scene lifecycle and the stand-in transition curtain) and the empty game-state scenes
// registered. Boot runs no start-up sequence here; after the constructor the machine has entered it.
class GameStateTest : public GlobalContextTest {
public:
    GameStateTest();
    ~GameStateTest() override;
    void TearDown() override;

    // Ticks until the task finishes (at most a few dozen frames) and returns its result.
    template <class T>
    T Await(const engine::Task<T>& task) {
        for (int i = 0; i < 60 && !task.IsCompleted(); ++i) Tick();
        if (!task.IsCompleted()) throw std::logic_error("task did not finish");
        return task.Result();
    }
    void Await(const engine::Task<void>& task) {
        for (int i = 0; i < 60 && !task.IsCompleted(); ++i) Tick();
        if (!task.IsCompleted()) throw std::logic_error("task did not finish");
        task.Result();
    }
    // Changes state and ticks until the change is over.
    StateChangeResult ChangeTo(GameStateType state) { return Await(gameStates->ChangeState(state)); }
    SceneStatus StatusOf(const std::string& sceneName) { return scenes->GetStatus(sceneName); }

    RecordingAnalyticsService* analytics = nullptr;
    CrashlyticsService* crashlytics = nullptr;
    SceneLifecycleService* scenes = nullptr;
    RecordingTransitionScreenPresenter* curtain = nullptr;
    GameStateService* gameStates = nullptr;
};

}  // namespace parlor::test
