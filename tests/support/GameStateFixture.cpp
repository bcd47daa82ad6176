#include "support/GameStateFixture.h"

#include "Game/Modules/Main/BootGameState.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"

namespace parlor::test {

GameStateTest::GameStateTest() {
    BootGameState::IsUsingLevelEditor = false;
    engine::Physics::SetGravity(engine::Physics::DefaultGravity);
    GameStateScenes::RegisterEmptyScenes(engine->Scenes().Registry());
    analytics = &AddService<RecordingAnalyticsService>();
    crashlytics = &AddService<CrashlyticsService>();
    scenes = &AddService<SceneLifecycleService>();
    curtain = &AddService<StandInTransitionScreenPresenter>();
    gameStates = &AddService<GameStateService>();
    Boot();
}

GameStateTest::~GameStateTest() {
    BootGameState::IsUsingLevelEditor = false;
    engine::Physics::SetGravity(engine::Physics::DefaultGravity);
}

void GameStateTest::TearDown() { engine.reset(); }

}  // namespace parlor::test
