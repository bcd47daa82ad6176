/*
 * Drives the state service through the main menu and the mini-games and checks what happens to
 * their scenes on the way: loading, pre-warming, activating and unloading, along with the curtain,
 * the loading events and the gravity. Every test starts in the main menu with an empty analytics
 * record. A change of state is run to its end by the fixture, while background pre-loads need
 * extra ticks. Mini-games are reached through the main menu, since they do not lead to one
 * another. Broken scenes are made by registering another builder under a scene's address.
 */
#include "Game/Modules/Main/GameStateSceneBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Game/Modules/Main/LiquidSortGameMenuGameState.h"
#include "Game/Modules/Main/MainMenuGameState.h"
#include "Game/Modules/Main/TRMGameMenuGameState.h"
#include "Game/Modules/Main/TableSortGameMenuGameState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "support/GameStateFixture.h"

namespace parlor::gamestatescenestest {

using test::GameStateTest;

const std::string MainScene = MainMenuGameState::MainMenuScene;
const std::string TableSortScene = TableSortGameMenuGameState::SceneAddress;
const std::string LiquidSortScene = LiquidSortGameMenuGameState::SceneAddress;

class GameStateScenesTest : public GameStateTest {
protected:
    // Entering the main menu here is a cold entry, which already shows the curtain once. Tests
    // must therefore count curtain showings from 1 or relative to an earlier value; the analytics
    // are cleared and start from zero.
    GameStateScenesTest() {
        ChangeTo(GameStateType::Main);
        analytics->Clear();
    }

    size_t LoadingEvents() const {
        size_t n = 0;
        // Searching backwards from position 0 can match only at the start, so this counts the
        // names with the given prefix, whichever state or phase follows it.
        for (const auto& e : analytics->custom) n += e.name.rfind("LoadingScreen:", 0) == 0;
        return n;
    }
    template <class T>
    std::shared_ptr<T> StateOf(GameStateType type) {
        // Gives null if the state is missing or of another type.
        return std::dynamic_pointer_cast<T>(gameStates->GetState(type));
    }
};

TEST_F(GameStateScenesTest, EveryGameStateSceneCanBeEnteredAndShowsItsContext) {
    const GameStateType miniGames[] = {
        GameStateType::Game_TableSort,  GameStateType::Game_ColumnSort, GameStateType::Game_ColumnSortExt,
        GameStateType::Game_ClosetSort, GameStateType::Game_TileSort,   GameStateType::Game_LiquidSort,
        GameStateType::Game_ArrowsAway, GameStateType::Game_CaptureCat, GameStateType::Game_TripleMatch,
    };
    EXPECT_NE(StateOf<GameStateSceneBase>(GameStateType::Main)->Context(), nullptr);
    for (GameStateType type : miniGames) {
        SCOPED_TRACE(EnumName(type));
        ASSERT_EQ(ChangeTo(type), StateChangeResult::Done);
        auto state = StateOf<GameStateSceneBase>(type);
        ASSERT_NE(state->Context(), nullptr);
        EXPECT_TRUE(state->Context()->IsInitialized());
        // Goes back to the main menu after each mini-game, since it is the only place from which
        // the next one may be entered.
        ASSERT_EQ(ChangeTo(GameStateType::Main), StateChangeResult::Done);
        // The state object lives on after it is left, but it must let go of the context, which
        // belongs to the unloaded scene.
        EXPECT_EQ(state->Context(), nullptr);
    }
}

TEST_F(GameStateScenesTest, ColdEntryLoadsBehindTheCurtainAndReportsTheLoadingScreen) {
    clock->Advance(std::chrono::milliseconds(10));  // the engine clock stands still between frames
    ASSERT_EQ(ChangeTo(GameStateType::Game_TableSort), StateChangeResult::Done);

    EXPECT_EQ(curtain->TimesShown(), 2);  // once for the main menu's cold entry, once here
    EXPECT_FALSE(curtain->IsShown());
    EXPECT_EQ(curtain->ConfiguredFor(), MiniGameType::TableSort);
    // The two events name the game differently: the start uses the state's name, "Game_TableSort",
    // and the finish the mini-game's, "TableSort". Whoever pairs them up must allow for that.
    ASSERT_EQ(analytics->Custom("LoadingScreen:Game_TableSort:Started").size(), 1u);
    auto finished = analytics->Custom("LoadingScreen:TableSort:Finished");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished[0].fields["durationMilliseconds"].is_number_integer());
    EXPECT_EQ(StatusOf(TableSortScene), SceneStatus::Active);
}

TEST_F(GameStateScenesTest, MainMenuColdEntryFinishesUnderAnEmptyName) {
    ChangeTo(GameStateType::Game_TableSort);
    // Entering the mini-game has begun to load the main menu again. Without this unload the return
    // would find the scene ready, and there would be no loading screen to report.
    Await(scenes->ForceUnloadAsync(MainScene));  // drop the background pre-load
    analytics->Clear();
    ChangeTo(GameStateType::Main);
    EXPECT_EQ(analytics->Custom("LoadingScreen:Main:Started").size(), 1u);
    // The main menu has no mini-game whose name could be used, so nothing stands between the two
    // colons.
    EXPECT_EQ(analytics->Custom("LoadingScreen::Finished").size(), 1u);
}

TEST_F(GameStateScenesTest, MiniGamePreloadsTheMainMenuSoReturningShowsNoCurtain) {
    EXPECT_FALSE(StateOf<GameStateBase>(GameStateType::Game_LiquidSort)->CanTransitionTo(GameStateType::Game_TableSort));
    ChangeTo(GameStateType::Game_LiquidSort);
    EXPECT_EQ(StatusOf(MainScene), SceneStatus::Loading);  // unloaded on leaving, loading again
    Tick(3);
    EXPECT_EQ(StatusOf(MainScene), SceneStatus::PreWarmed);

    EXPECT_TRUE(gameStates->CanTransitionTo(GameStateType::Main));
    EXPECT_FALSE(gameStates->CanTransitionTo(GameStateType::Game_TableSort));
    EXPECT_FALSE(gameStates->CanTransitionTo(GameStateType::Boot));
    EXPECT_FALSE(gameStates->CanTransitionTo(GameStateType::Loading));  // allowed, but has no state

    analytics->Clear();
    // Compares counts, because a curtain that was shown and lifted again during the change would
    // look untouched afterwards.
    int shownBefore = curtain->TimesShown();
    ChangeTo(GameStateType::Main);
    EXPECT_EQ(curtain->TimesShown(), shownBefore);
    EXPECT_EQ(LoadingEvents(), 0u);
    EXPECT_EQ(StatusOf(MainScene), SceneStatus::Active);
    EXPECT_EQ(StatusOf(LiquidSortScene), SceneStatus::NotLoaded);
}

TEST_F(GameStateScenesTest, LeavingReportsTheStateWithTheTimeSpentUnderOneEventId) {
    struct Case {
        GameStateType from;
        GameStateType to;
        const char* state;
        nlohmann::json gameplay;
    };
    // The second case starts where the first one ends, so their order matters. The null stands for
    // a JSON null: outside a mini-game there is no gameplay to name.
    const Case cases[] = {
        {GameStateType::Main, GameStateType::Game_CaptureCat, "Main", nullptr},
        {GameStateType::Game_CaptureCat, GameStateType::Main, "InGame", "CaptureCat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.from));
        ASSERT_EQ(gameStates->CurrentState(), c.from);
        analytics->Clear();
        // The only time that passes in the state, so the reported duration can be checked exactly.
        clock->Advance(std::chrono::milliseconds(2500));
        ChangeTo(c.to);

        auto custom = analytics->Custom("game_state");
        auto typed = analytics->Typed("GameStateExited");
        ASSERT_EQ(custom.size(), 1u);
        ASSERT_EQ(typed.size(), 1u);
        // The custom event carries the state's own name, such as "Game_CaptureCat", while the
        // typed record says "InGame" and puts the game into a separate field.
        EXPECT_EQ(custom[0].fields["game_state"], std::string(EnumName(c.from)));
        EXPECT_EQ(custom[0].fields["duration_ms"], 2500);
        // The custom event holds the id as text, so the typed event's id is written in its
        // hyphenated form for the comparison.
        EXPECT_EQ(custom[0].fields["event_id"], typed[0].eventId->ToString('D'));
        EXPECT_EQ(typed[0].record["game_state"], c.state);
        EXPECT_EQ(typed[0].record["gameplay"], c.gameplay);
        EXPECT_EQ(typed[0].record["duration_ms"], 2500);
        EXPECT_EQ(typed[0].record["schema_version"], 2);
        Tick(3);  // let the background pre-load of the main menu finish
    }
}

TEST_F(GameStateScenesTest, EnteringWhileTheScenePreloadsWaitsForItInsteadOfShowingNothing) {
    // Not awaited on purpose: the change below has to meet a scene that is still loading.
    auto preload = gameStates->PreloadState(GameStateType::Game_LiquidSort);
    EXPECT_EQ(StatusOf(LiquidSortScene), SceneStatus::Loading);
    int shownBefore = curtain->TimesShown();

    EXPECT_EQ(ChangeTo(GameStateType::Game_LiquidSort), StateChangeResult::Done);
    // The change waited for the running load instead of starting its own, so the task of the
    // pre-load is complete as well.
    EXPECT_TRUE(preload.IsCompletedSuccessfully());
    EXPECT_EQ(StatusOf(LiquidSortScene), SceneStatus::Active);
    EXPECT_NE(StateOf<GameStateSceneBase>(GameStateType::Game_LiquidSort)->Context(), nullptr);
    EXPECT_EQ(curtain->TimesShown(), shownBefore);
    EXPECT_EQ(LoadingEvents(), 0u);
}

TEST_F(GameStateScenesTest, SceneThatCannotBeShownFailsTheChangeAndLiftsTheCurtain) {
    // A broken table-sort scene: it has a context but no gate.
    engine->Scenes().Registry().Register(TableSortScene, [](engine::Scene& scene) {
        scene.CreateObject("Root")->AddComponent<ContextBase>();
    });
    // The failure comes back as a result and not as an exception. The checks below make sure that
    // it leaves no curtain up, no finish or entry event behind, and no transition pending.
    EXPECT_EQ(ChangeTo(GameStateType::Game_TableSort), StateChangeResult::Failed);
    EXPECT_TRUE(console.Contains("Error during state transition to Game_TableSort"));
    EXPECT_TRUE(console.Contains("[SceneLifecycleService] Failed to load scene '" + TableSortScene + "'"));
    EXPECT_FALSE(curtain->IsShown());
    EXPECT_TRUE(analytics->Custom("LoadingScreen:TableSort:Finished").empty());
    EXPECT_TRUE(analytics->Custom("GameStateEntered:Game_TableSort").empty());
    EXPECT_FALSE(gameStates->IsTransitioning());
}

TEST_F(GameStateScenesTest, FailedPreloadFailsItsTaskAndALaterEntryLoadsAgain) {
    engine->Scenes().Registry().Register(TableSortScene, [](engine::Scene&) { throw std::runtime_error("broken"); });
    auto preload = gameStates->PreloadState(GameStateType::Game_TableSort);
    // The exception from the builder reaches the task some frames later; the limit of five keeps a
    // task that never completes from hanging the test.
    for (int i = 0; i < 5 && !preload.IsCompleted(); ++i) Tick();
    EXPECT_TRUE(preload.IsFaulted());
    // The failed load must leave no half-loaded entry behind, or the later entry would wait for it
    // or take it for ready.
    EXPECT_EQ(StatusOf(TableSortScene), SceneStatus::NotLoaded);

    // Fills in only the addresses that have no builder yet, so the working one has to be
    // registered explicitly below.
    GameStateScenes::RegisterEmptyScenes(engine->Scenes().Registry());  // keeps the broken builder
    engine->Scenes().Registry().Register(TableSortScene,
                                         [](engine::Scene& scene) { GameStateScenes::BuildSceneRoot(scene, false); });
    EXPECT_EQ(ChangeTo(GameStateType::Game_TableSort), StateChangeResult::Done);
}

TEST_F(GameStateScenesTest, UnloadingAPreloadedStateDropsItsScene) {
    Await(gameStates->PreloadState(GameStateType::Game_TableSort));
    EXPECT_EQ(StatusOf(TableSortScene), SceneStatus::PreWarmed);
    Await(gameStates->UnloadPreloadedState(GameStateType::Game_TableSort));
    EXPECT_EQ(StatusOf(TableSortScene), SceneStatus::NotLoaded);
}

TEST_F(GameStateScenesTest, LevelEditorSkipsTheMainMenuPreload) {
    // Must be set before the change, because the pre-load of the main menu is started on entering
    // a mini-game.
    BootGameState::IsUsingLevelEditor = true;
    ChangeTo(GameStateType::Game_TileSort);
    Tick(5);
    EXPECT_EQ(StatusOf(MainScene), SceneStatus::NotLoaded);
}

TEST_F(GameStateScenesTest, TripleMatchUsesItsOwnGravityAndRestoresTheStandardOne) {
    // A value that is neither the mini-game's nor the standard one. It shows that entering sets
    // the gravity, and that leaving restores the fixed standard and not whatever was in force
    // before.
    engine::Physics::SetGravity({0, -3, 0});
    ChangeTo(GameStateType::Game_TripleMatch);
    // One fifth of the standard gravity: 9.81 * 0.2 = 1.962.
    EXPECT_EQ(engine::Physics::Gravity(), (engine::Vector3{0, -1.962f, 0}));
    ChangeTo(GameStateType::Main);
    EXPECT_EQ(engine::Physics::Gravity(), (engine::Vector3{0, -9.81f, 0}));
}

// A physics world takes the gravity in force when it is made, and a pre-load makes the scene's:
// the pile's gravity holds from the pre-load on, and a pre-load unloaded unplayed puts the
// standard one back.
TEST_F(GameStateScenesTest, TripleMatchsGravityHoldsFromItsPreloadAndGoesWithAnUnplayedOne) {
    engine::Physics::SetGravity({0, -3, 0});
    Await(gameStates->PreloadState(GameStateType::Game_TripleMatch));
    EXPECT_EQ(engine::Physics::Gravity(), TRMGameMenuGameState::PileGravity);
    Await(gameStates->UnloadPreloadedState(GameStateType::Game_TripleMatch));
    EXPECT_EQ(engine::Physics::Gravity(), TRMGameMenuGameState::StandardGravity);

    // The second round enters the pre-loaded state, and the pile's gravity must survive the step
    // from pre-loaded to active.
    Await(gameStates->PreloadState(GameStateType::Game_TripleMatch));
    ChangeTo(GameStateType::Game_TripleMatch);
    EXPECT_EQ(engine::Physics::Gravity(), TRMGameMenuGameState::PileGravity);
}

TEST_F(GameStateScenesTest, MainMenuMayBeLeftForAnyStateButItselfAndBoot) {
    auto main = StateOf<GameStateBase>(GameStateType::Main);
    EXPECT_FALSE(main->CanTransitionTo(GameStateType::Main));
    EXPECT_FALSE(main->CanTransitionTo(GameStateType::Boot));
    EXPECT_TRUE(main->CanTransitionTo(GameStateType::Game_LiquidSort));
}

}  // namespace parlor::gamestatescenestest
