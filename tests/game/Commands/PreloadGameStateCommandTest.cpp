/*
 * Checks that asking and running the preload command are separate: CanExecute puts the question to
 * the current game state, while ExecuteAsync goes ahead without it.
 */
#include "Commands/PreloadGameStateCommand.h"

#include <gtest/gtest.h>

#include "Game/Modules/Main/TileSortGameMenuGameState.h"
#include "support/GameStateFixture.h"

namespace parlor::preloadgamestatecommandtest {

using PreloadGameStateCommandTest = test::GameStateTest;

TEST_F(PreloadGameStateCommandTest, AsksTheCurrentStateAndPreloadsWithoutAskingAgain) {
    EXPECT_FALSE(PreloadGameStateCommand(GameStateType::Boot).CanExecute());
    EXPECT_TRUE(PreloadGameStateCommand(GameStateType::Main).CanExecute());

    // Boot refuses Boot, yet executing does not consult CanExecute.
    PreloadGameStateCommand tileSort(GameStateType::Game_TileSort);
    Await(tileSort.ExecuteAsync());
    EXPECT_EQ(StatusOf(TileSortGameMenuGameState::SceneAddress), SceneStatus::PreWarmed);
}

// Starts the engine alone, so the command finds no game state service: asked, it says no; run, it
// returns a faulted task and does not throw at the caller.
class PreloadWithoutServiceTest : public test::EngineTest {};

TEST_F(PreloadWithoutServiceTest, CannotExecuteAndFailsWhenRunAnyway) {
    PreloadGameStateCommand command(GameStateType::Main);
    EXPECT_FALSE(command.CanExecute());
    EXPECT_TRUE(command.ExecuteAsync().IsFaulted());
}

}  // namespace parlor::preloadgamestatecommandtest
