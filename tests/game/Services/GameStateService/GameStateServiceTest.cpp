/*
 * Tests the movement between game states and the reports each entry leaves behind. The fixture
 * starts with the service already active in Boot; tests then ask for changes, wait for them where
 * scenes load over frames, and compare the recorded analytics and crash data. An entry produces a
 * custom event named after the state and a typed record with the schema's names. A last table
 * checks the static mapping from state to label and schema state without any service.
 */
#include "Services/GameStateService/GameStateService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Game/Modules/Main/MainMenuGameState.h"
#include "Services/GameStateService/GameStateTypeExtensions.h"
#include "support/GameStateFixture.h"
#include "support/PassThroughBootState.h"

namespace parlor::gamestateservicetest {

using test::GameStateTest;
using State = GameStateEntered::GameState;

// Adds one helper to the shared fixture, which supplies the service, a clock moved by hand and the
// recorders for analytics and crash data.
class GameStateServiceTest : public GameStateTest {
protected:
    // The custom "GameStateEntered:..." event and its typed twin must share one event id.
    void ExpectEnteredPair(const std::string& stateName, const nlohmann::json& record) {
        // The custom event carries the state in its name while the typed one has a single name for
        // all states. So exactly one custom event is expected, and the typed twin is taken as the
        // latest. The helper therefore suits a state entered once in the test, checked before
        // another state is entered.
        auto custom = analytics->Custom("GameStateEntered:" + stateName);
        auto typed = analytics->Typed("GameStateEntered");
        ASSERT_EQ(custom.size(), 1u);
        ASSERT_FALSE(typed.empty());
        const auto& last = typed.back();
        ASSERT_TRUE(last.eventId.has_value());
        EXPECT_EQ(custom[0].fields["event_id"], last.eventId->ToString('D'));
        EXPECT_EQ(custom[0].value, 0.0f);
        // Compares just the keys the caller lists, so a test may leave out fields it has no
        // interest in.
        for (auto it = record.begin(); it != record.end(); ++it)
            EXPECT_EQ(last.record[it.key()], it.value()) << it.key();
    }
};

// Uses a bare machine without the service. At the start there is no earlier state, so the
// transition signal names Boot on both sides; the service's own report of that same start says
// "None" instead, as the next test shows.
TEST_F(GameStateServiceTest, MachineOverGameStatesStartsWithBootAsItsOwnPrevious) {
    StateMachine<GameStateType> machine;
    machine.RegisterState(std::make_shared<test::PassThroughBootState>());
    std::vector<std::pair<GameStateType, GameStateType>> transitions;
    auto connection = machine.OnStateTransition().Connect(
        [&](GameStateType from, GameStateType to) { transitions.emplace_back(from, to); });
    EXPECT_EQ(Await(machine.StartStateMachine(GameStateType::Boot)), StateChangeResult::Done);
    ASSERT_EQ(transitions.size(), 1u);
    EXPECT_EQ(transitions[0], std::make_pair(GameStateType::Boot, GameStateType::Boot));
}

// No change is asked for here: the entry comes from the activation done by the fixture. With
// nothing before Boot, the previous state is "None" and the duration 0.
TEST_F(GameStateServiceTest, ActivationEntersBootAndReportsIt) {
    EXPECT_EQ(gameStates->CurrentState(), GameStateType::Boot);
    ExpectEnteredPair("Boot", {{"game_state", "Boot"},
                               {"previous_game_state", "None"},
                               {"previous_state_duration_ms", 0},
                               {"context_label", "None"},
                               {"gameplay", nullptr},
                               {"schema_version", 3}});
    EXPECT_EQ(crashlytics->CustomKeys().at("game_state"), "Boot");
    EXPECT_EQ(crashlytics->Breadcrumbs().back(), "State: Boot");

    // The state the game is already in is not an allowed target, while Main is.
    EXPECT_FALSE(gameStates->CanTransitionTo(GameStateType::Boot));
    EXPECT_TRUE(gameStates->CanTransitionTo(GameStateType::Main));
}

// The clock is moved before the change, because the time spent in Boot is measured when Main is
// entered: 1500 ms forward must come out as exactly 1500 in the record.
TEST_F(GameStateServiceTest, EnteringMainAfterBootReportsBootAsPreviousWithTheTimeSpentThere) {
    std::vector<GameStateType> exited;
    auto connection = gameStates->StateExited().Connect([&](GameStateType t) { exited.push_back(t); });
    clock->Advance(std::chrono::milliseconds(1500));

    EXPECT_EQ(ChangeTo(GameStateType::Main), StateChangeResult::Done);

    EXPECT_EQ(exited, std::vector<GameStateType>{GameStateType::Boot});
    ExpectEnteredPair("Main", {{"game_state", "Main"},
                               {"previous_game_state", "Boot"},
                               {"previous_state_duration_ms", 1500},
                               {"context_label", "None"},
                               {"gameplay", nullptr}});
    EXPECT_EQ(crashlytics->CustomKeys().at("game_state"), "Main");
}

// Three names for one state: the custom event keeps the full "Game_ColumnSortExt", the schema
// state is the general "InGame", and label and gameplay drop the "Ext" so that both column sort
// variants are counted together.
TEST_F(GameStateServiceTest, ExtendedColumnSortReportsInGameUnderTheColumnSortLabel) {
    ChangeTo(GameStateType::Main);
    EXPECT_EQ(ChangeTo(GameStateType::Game_ColumnSortExt), StateChangeResult::Done);
    ExpectEnteredPair("Game_ColumnSortExt", {{"game_state", "InGame"},
                                             {"previous_game_state", "Main"},
                                             {"context_label", "ColumnSort"},
                                             {"gameplay", "ColumnSort"}});
}

// Loading is a value of the enum with no state object registered for it. Asking for it returns
// NotRegistered, logs the reason and leaves the game in Boot.
TEST_F(GameStateServiceTest, LoadingHasNoStateSoChangesToItChangeNothing) {
    EXPECT_EQ(gameStates->GetState(GameStateType::Loading), nullptr);
    EXPECT_FALSE(gameStates->CanTransitionTo(GameStateType::Loading));
    EXPECT_EQ(ChangeTo(GameStateType::Loading), StateChangeResult::NotRegistered);
    EXPECT_TRUE(console.Contains("State Loading is not registered"));
    EXPECT_EQ(gameStates->CurrentState(), GameStateType::Boot);

    // The failure is carried by the returned task and not thrown from the call, so a caller has to
    // look at the task to notice it.
    auto unload = gameStates->UnloadPreloadedState(GameStateType::Loading);
    EXPECT_TRUE(unload.IsFaulted());
}

// The first change is left pending so that the second one arrives in the middle of it. The second
// is answered at once, which is why its result is read without waiting. It is not queued either:
// when the first finishes, the game is in Main and stays there.
TEST_F(GameStateServiceTest, ChangeAskedDuringATransitionIsDroppedAndSaysSo) {
    auto first = gameStates->ChangeState(GameStateType::Main);  // the scene loads over frames
    EXPECT_TRUE(gameStates->IsTransitioning());
    auto second = gameStates->ChangeState(GameStateType::Game_LiquidSort);
    EXPECT_EQ(second.Result(), StateChangeResult::Dropped);
    EXPECT_TRUE(console.Contains("State change to Game_LiquidSort dropped"));
    EXPECT_EQ(Await(first), StateChangeResult::Done);
    EXPECT_EQ(gameStates->CurrentState(), GameStateType::Main);
}

// The level is handed over before the game state that plays it is entered, so it has to survive
// the stop in Main. The shared pointers are compared, so it must be the very same object and not
// an equal copy.
TEST_F(GameStateServiceTest, LevelToPlayIsKeptAcrossStateChanges) {
    struct Level : AbstractMiniGameLevelData {
        Level() : AbstractMiniGameLevelData(MiniGameType::LiquidSort) {}
    };
    auto level = std::make_shared<Level>();
    gameStates->SetLevelToPlay(level);
    ChangeTo(GameStateType::Main);
    ChangeTo(GameStateType::Game_LiquidSort);
    EXPECT_EQ(gameStates->LevelToPlay(), level);
}

// Needs no fixture since the functions under test are static. Boot, Loading and Main map to schema
// states of their own with the label "None"; the mini-games all map to InGame and are told apart
// by the label. A new game state needs a row here.
TEST(GameStateServiceStaticsTest, LabelsAndAnalyticsStatesOfEveryGameState) {
    struct Case {
        GameStateType type;
        const char* label;
        State state;
        bool miniGame;
    };
    const Case cases[] = {
        {GameStateType::Boot, "None", State::Boot, false},
        {GameStateType::Loading, "None", State::Loading, false},
        {GameStateType::Main, "None", State::Main, false},
        {GameStateType::Game_TableSort, "TableSort", State::InGame, true},
        {GameStateType::Game_ColumnSort, "ColumnSort", State::InGame, true},
        {GameStateType::Game_ColumnSortExt, "ColumnSort", State::InGame, true},
        {GameStateType::Game_ClosetSort, "ClosetSort", State::InGame, true},
        {GameStateType::Game_TileSort, "TileSort", State::InGame, true},
        {GameStateType::Game_LiquidSort, "LiquidSort", State::InGame, true},
        {GameStateType::Game_ArrowsAway, "ArrowsAway", State::InGame, true},
        {GameStateType::Game_CaptureCat, "CaptureCat", State::InGame, true},
        {GameStateType::Game_TripleMatch, "TripleMatch", State::InGame, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_EQ(GameStateService::GetContextLabel(c.type), c.label);
        // Starts at None, which no row expects, so a mapping that returns true without writing a
        // value is caught.
        State mapped = State::None;
        EXPECT_TRUE(GameStateService::TryMapToSchemaGameState(c.type, mapped));
        EXPECT_EQ(mapped, c.state);
        EXPECT_EQ(GameStateTypeExtensions::IsMiniGameState(c.type), c.miniGame);
    }
    // For a value outside the mapping the function returns false and must leave the output alone.
    // Starting from Shop shows this, as a reset to None would be noticed.
    State untouched = State::Shop;
    EXPECT_FALSE(GameStateService::TryMapToSchemaGameState(static_cast<GameStateType>(40), untouched));
    EXPECT_EQ(untouched, State::Shop);
}

}  // namespace parlor::gamestateservicetest
