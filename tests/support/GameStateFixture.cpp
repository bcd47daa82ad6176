/*
 * Boots the game-state service on a global context that holds the services its states read. The
 * constructor registers scenes and services, keeps pointers to those a test inspects, and calls
 * Boot() last, so a test body starts with everything initialised. Tear-down drops the engine, then
 * the destructor puts the process-wide values back.
 */
#include "Game/GameRegistrations.h"
#include "support/GameStateFixture.h"

#include "Game/Modules/Main/BootGameState.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "engine/core/SceneManager.h"
#include "Services/AdjustService/AdjustService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/DateService/DateService.h"
#include "Services/ModelContainerService/ModelContainerService.h"
#include "Services/FirebaseService/FirebaseService.h"
#include "Services/PersonalEventsService/PersonalEventsService.h"
#include "Services/Satori/SatoriService.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "engine/physics/Physics.h"
#include "engine/storage/MemoryPreferences.h"
#include "support/PassThroughBootState.h"

namespace parlor::test {

GameStateTest::GameStateTest() {
    BootGameState::IsUsingLevelEditor = false;
    // Gravity and the level-editor flag are static, so a value left by an earlier test in this
    // process would carry over without these resets.
    engine::Physics::SetGravity(engine::Physics::DefaultGravity);
    GameStateScenes::RegisterEmptyScenes(engine->Scenes().Registry());
    analytics = &AddService<RecordingAnalyticsService>();
    crashlytics = &AddService<CrashlyticsService>();
    scenes = &AddService<SceneLifecycleService>();
    curtain = &AddService<RecordingTransitionScreenPresenter>();
    // What the main-menu state reads on entry: the event schedule, the identity report's SDKs and
    // what the profile-name sync runs its commands with (there is no save here).
    AddService<PrefsStorageService>(std::make_shared<engine::MemoryPreferences>());
    AddService<CommandService>();
    AddService<DateService>();
    AddService<ConfigService>();
    GameRegistrations::RegisterContainers(AddService<ModelContainerService>());
    AddService<PersonalEventsService>();
    AddService<AdjustService>();
    AddService<FirebaseService>();
    AddService<SatoriService>();
    gameStates = &AddService<GameStateService>();
    GameRegistrations::RegisterGameStates(*gameStates);
    // Has to come before Boot(), which initialises the services and has the machine enter this
    // state.
    gameStates->SetBootState(std::make_shared<PassThroughBootState>());
    Boot();
}

GameStateTest::~GameStateTest() {
    BootGameState::IsUsingLevelEditor = false;
    engine::Physics::SetGravity(engine::Physics::DefaultGravity);
}

// Drops the engine while the members of a derived test still exist. The service pointers, such as
// analytics and gameStates, dangle from here on.
void GameStateTest::TearDown() { engine.reset(); }

}  // namespace parlor::test
