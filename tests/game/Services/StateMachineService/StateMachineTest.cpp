/*
 * Drives StateMachine<Phase> with scripted states and checks the order of its work. The states'
 * own calls and the machine's signals go into one shared journal, so a single comparison covers
 * how exits, entries and events interleave. A test stops a transition midway by setting a hold
 * flag before the change, then lets it go on by completing the matching gate, with no threads or
 * frames involved. Tests that need a running machine call Settle first, which makes Idle current
 * and empties the journal.
 */
#include "Services/StateMachineService/StateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Console.h"
#include "support/EngineFixture.h"

namespace parlor::statemachinetest {

// Idle has to stay the first enumerator: the first-start test expects the zero value to be
// reported as the previous state. Missing is the type no test registers, which also makes it a
// harmless default for a state's refused target.
enum class Phase { Idle, Playing, Paused, Missing };

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new Phase that lacks a name. A value outside the enumeration gives an empty view.
std::string_view EnumName(Phase phase) {
    switch (phase) {
        case Phase::Idle: return "Idle";
        case Phase::Playing: return "Playing";
        case Phase::Paused: return "Paused";
        case Phase::Missing: return "Missing";
    }
    return {};
}

using Journal = std::vector<std::string>;

// Records its calls; Enter and Exit may be held open or made to throw.
class TestState : public IState<Phase> {
public:
    // An empty tag falls back to the name of the type. A tag of its own tells two states of the
    // same type apart in the journal, as "Paused2" does. The journal is held by reference and must
    // outlive the state.
    TestState(Phase type, Journal& journal, std::string tag = {})
        : _type(type), _journal(journal), _tag(tag.empty() ? std::string(EnumName(type)) : tag) {}

    Phase StateType() const override { return _type; }
    engine::Signal<Phase>& OnStateChangeRequested() override { return _requests; }
    bool CanTransitionTo(Phase stateTo) const override { return stateTo != refused; }

    // The call is recorded first, so the journal shows an Enter that later waits or throws. The
    // request goes out while the transition is still running, and the throw comes after the gate,
    // so with both flags set Enter fails only once it is released.
    engine::Task<void> Enter() override {
        _journal.push_back(_tag + ".Enter");
        if (requestFromEnter) _requests.Emit(*requestFromEnter);
        if (holdEnter) co_await enterGate.GetTask();
        if (throwOnEnter) throw std::runtime_error("enter failed");
    }
    engine::Task<void> Exit() override {
        _journal.push_back(_tag + ".Exit");
        if (holdExit) co_await exitGate.GetTask();
        if (throwOnExit) throw std::runtime_error("exit failed");
    }
    engine::Task<void> Preload() override {
        _journal.push_back(_tag + ".Preload");
        if (holdPreload) co_await preloadGate.GetTask();
        if (throwOnPreload) throw std::runtime_error("preload failed");
    }
    // With nothing to await, the co_return is what makes this a coroutine that yields a completed
    // task.
    engine::Task<void> Unload() override {
        _journal.push_back(_tag + ".Unload");
        co_return;
    }

    // Emitting does not depend on registration: a state the machine has dropped still emits, but
    // the machine no longer hears it.
    void Request(Phase type) { _requests.Emit(type); }

    // The flags are read while the coroutine runs, so a test must set them before it starts the
    // change or preload.
    bool holdEnter = false, holdExit = false, holdPreload = false;
    bool throwOnEnter = false, throwOnExit = false, throwOnPreload = false;
    // Not cleared after use, so every later Enter of this state would emit the request again.
    std::optional<Phase> requestFromEnter;
    Phase refused = Phase::Missing;
    // Completing a gate resumes the waiting coroutine within SetResult, which is why tests can
    // check the journal on the very next line.
    engine::TaskCompletionSource<void> enterGate, exitGate, preloadGate;

private:
    Phase _type;
    Journal& _journal;
    std::string _tag;
    engine::Signal<Phase> _requests;
};

// Registers one state for each phase except Missing and listens to all three transition signals,
// leaving the machine not yet started.
class StateMachineTest : public test::EngineTest {
protected:
    StateMachineTest() {
        // Several tests provoke errors on purpose. Only the stderr output is turned off; the
        // capture still receives the messages. The switch is static, so the destructor has to turn
        // it on again for later tests.
        engine::Console::SetStderrEnabled(false);
        idle = Add(Phase::Idle);
        playing = Add(Phase::Playing);
        paused = Add(Phase::Paused);
        _connections.Add(machine->OnStateExited().Connect([this](Phase p) { journal.push_back("Exited " + Name(p)); }));
        _connections.Add(machine->OnStateEntered().Connect([this](Phase p) { journal.push_back("Entered " + Name(p)); }));
        _connections.Add(machine->OnStateTransition().Connect(
            [this](Phase from, Phase to) { journal.push_back("Transition " + Name(from) + "->" + Name(to)); }));
    }

    ~StateMachineTest() override { engine::Console::SetStderrEnabled(true); }

    // The returned pointer lets a test steer the state, and keeps it alive after the machine has
    // replaced or unregistered it.
    std::shared_ptr<TestState> Add(Phase type) {
        auto state = std::make_shared<TestState>(type, journal);
        machine->RegisterState(state);
        return state;
    }
    static std::string Name(Phase p) { return std::string(EnumName(p)); }

    // Starts in Idle and forgets the journal of the start.
    void Settle() {
        // ASSERT_EQ returns from this function only, so after a failed start the calling test
        // carries on with the journal not cleared.
        ASSERT_EQ(machine->StartStateMachine(Phase::Idle).Result(), StateChangeResult::Done);
        journal.clear();
    }

    // Members are destroyed in reverse order, so the journal outlasts the machine and the states
    // that write to it by reference.
    Journal journal;
    engine::ConsoleCapture console;
    std::unique_ptr<StateMachine<Phase>> machine = std::make_unique<StateMachine<Phase>>();
    std::shared_ptr<TestState> idle, playing, paused;

private:
    // Declared last and so destroyed first, ahead of the machine and the journal that its
    // listeners use.
    engine::ConnectionSet _connections;
};

TEST_F(StateMachineTest, FirstStartEntersWithoutExitAndReportsTheZeroValueAsPrevious) {
    EXPECT_EQ(machine->CurrentStateType(), Phase::Idle);
    // No state has been entered yet that could refuse a target, so being registered is enough
    // here.
    for (Phase p : {Phase::Idle, Phase::Playing, Phase::Paused}) EXPECT_TRUE(machine->CanTransitionTo(p));
    EXPECT_FALSE(machine->CanTransitionTo(Phase::Missing));

    auto result = machine->StartStateMachine(Phase::Playing);

    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.Result(), StateChangeResult::Done);
    // The transition names Idle as its origin although Idle was never entered, and for the same
    // reason there is no Idle.Exit.
    EXPECT_EQ(journal, (Journal{"Playing.Enter", "Entered Playing", "Transition Idle->Playing"}));
    EXPECT_EQ(machine->CurrentStateType(), Phase::Playing);
}

TEST_F(StateMachineTest, TransitionRunsExitExitedEnterEnteredTransitionInOrder) {
    Settle();
    // Both holds are set before the change, so the transition stops twice: first in Idle's Exit,
    // then in Playing's Enter.
    playing->holdEnter = true;
    idle->holdExit = true;

    auto result = machine->ChangeState(Phase::Playing);
    EXPECT_TRUE(machine->IsTransitioning());
    EXPECT_EQ(journal, (Journal{"Idle.Exit"}));
    idle->exitGate.SetResult();
    EXPECT_EQ(journal, (Journal{"Idle.Exit", "Exited Idle", "Playing.Enter"}));
    EXPECT_EQ(machine->CurrentStateType(), Phase::Playing);  // current before its Enter completes
    playing->enterGate.SetResult();

    EXPECT_EQ(result.Result(), StateChangeResult::Done);
    EXPECT_EQ(journal, (Journal{"Idle.Exit", "Exited Idle", "Playing.Enter", "Entered Playing",
                                "Transition Idle->Playing"}));
    EXPECT_FALSE(machine->IsTransitioning());
}

TEST_F(StateMachineTest, ChangingToTheCurrentTypeExitsAndReentersTheSameState) {
    Settle();
    // A change to the current type is not a no-op: the state goes through a full exit and entry.
    EXPECT_EQ(machine->ChangeState(Phase::Idle).Result(), StateChangeResult::Done);
    EXPECT_EQ(journal, (Journal{"Idle.Exit", "Exited Idle", "Idle.Enter", "Entered Idle", "Transition Idle->Idle"}));
}

TEST_F(StateMachineTest, ChangeDuringTransitionIsDroppedLoggedAndReportedAsDropped) {
    Settle();
    playing->holdEnter = true;
    auto first = machine->ChangeState(Phase::Playing);

    // Paused is registered and no state refuses it, so the answer is false only because a
    // transition is running.
    EXPECT_FALSE(machine->CanTransitionTo(Phase::Paused));
    auto second = machine->ChangeState(Phase::Paused);
    auto restart = machine->StartStateMachine(Phase::Paused);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result(), StateChangeResult::Dropped);
    EXPECT_EQ(restart.Result(), StateChangeResult::Dropped);
    EXPECT_TRUE(console.Contains("State change to Paused dropped"));

    playing->enterGate.SetResult();
    EXPECT_EQ(first.Result(), StateChangeResult::Done);
    EXPECT_EQ(machine->CurrentStateType(), Phase::Playing);
    // Counted after the first change has finished, which shows that the dropped requests were not
    // queued for later.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Paused.Enter"), 0);
}

TEST_F(StateMachineTest, UnregisteredTypeIsLoggedByNameAndChangesNothing) {
    Settle();
    EXPECT_EQ(machine->ChangeState(Phase::Missing).Result(), StateChangeResult::NotRegistered);
    EXPECT_TRUE(console.Contains("State Missing is not registered"));
    EXPECT_EQ(machine->CurrentStateType(), Phase::Idle);
    // The empty journal shows that the target is looked up before the current state is exited.
    EXPECT_TRUE(journal.empty());

    // The message of the failed change would otherwise satisfy the same check after the preload.
    console.Clear();
    auto preload = machine->PreloadState(Phase::Missing);
    // Preloading an unknown type is only logged; the task does not fault.
    EXPECT_TRUE(preload.IsCompletedSuccessfully());
    EXPECT_TRUE(console.Contains("State Missing is not registered"));
}

TEST_F(StateMachineTest, NullStateIsRefusedWithItsMessage) {
    machine->RegisterState(nullptr);
    EXPECT_TRUE(console.Contains("Cannot register null state"));
    // The refused null leaves the earlier registration of Idle in place.
    EXPECT_NE(machine->GetState(Phase::Idle), nullptr);
}

TEST_F(StateMachineTest, EnterThatThrowsLeavesTheNewStateCurrentAndReportsFailure) {
    Settle();
    playing->throwOnEnter = true;

    EXPECT_EQ(machine->ChangeState(Phase::Playing).Result(), StateChangeResult::Failed);
    EXPECT_TRUE(console.Contains("Error during state transition to Playing: runtime_error: enter failed"));
    // The new state becomes current before its Enter runs, and a failure there does not roll it
    // back. The Entered and Transition signals are left out.
    EXPECT_EQ(machine->CurrentStateType(), Phase::Playing);
    EXPECT_FALSE(machine->IsTransitioning());
    EXPECT_EQ(journal, (Journal{"Idle.Exit", "Exited Idle", "Playing.Enter"}));

    // The failure must not leave the machine stuck in a transition, so the next change has to go
    // through.
    playing->throwOnEnter = false;
    EXPECT_EQ(machine->ChangeState(Phase::Paused).Result(), StateChangeResult::Done);
}

TEST_F(StateMachineTest, ExitThatThrowsKeepsTheOldStateCurrent) {
    Settle();
    idle->throwOnExit = true;

    EXPECT_EQ(machine->ChangeState(Phase::Playing).Result(), StateChangeResult::Failed);
    EXPECT_TRUE(console.Contains("Error during state transition to Playing: runtime_error: exit failed"));
    // Exit runs before the current state is switched, so its failure stops the change while Idle
    // is still current, with no Exited signal and no Playing.Enter.
    EXPECT_EQ(machine->CurrentStateType(), Phase::Idle);
    EXPECT_EQ(journal, (Journal{"Idle.Exit"}));
}

TEST_F(StateMachineTest, ThrowingEventListenerIsLoggedAndTheTransitionCompletes) {
    Settle();
    auto throwing = machine->OnStateEntered().Connect([](Phase) { throw std::runtime_error("listener"); });
    EXPECT_EQ(machine->ChangeState(Phase::Playing).Result(), StateChangeResult::Done);
    EXPECT_TRUE(console.Contains("listener"));
    // The Transition signal comes after Entered, so finding it last shows that the exception did
    // not cut the sequence short.
    EXPECT_EQ(journal.back(), "Transition Idle->Playing");
}

TEST_F(StateMachineTest, StateRequestsChangeTheStateUnlessATransitionRuns) {
    Settle();
    // Nothing is held open, so the whole change runs inside this emit and the next line already
    // sees its result.
    idle->Request(Phase::Paused);
    EXPECT_EQ(machine->CurrentStateType(), Phase::Paused);

    // Asked from inside Enter, the request meets the running transition.
    playing->requestFromEnter = Phase::Idle;
    // The nested request for Idle is dropped without disturbing the outer change, which still ends
    // as Done.
    EXPECT_EQ(machine->ChangeState(Phase::Playing).Result(), StateChangeResult::Done);
    EXPECT_EQ(machine->CurrentStateType(), Phase::Playing);
    EXPECT_TRUE(console.Contains("State change to Idle dropped"));
}

TEST_F(StateMachineTest, ReplacedStateNoLongerReachesTheMachine) {
    Settle();
    auto replacement = std::make_shared<TestState>(Phase::Paused, journal, "Paused2");
    // Registering a second state for a type replaces the first and also ends the machine's
    // interest in the first one's requests.
    machine->RegisterState(replacement);
    EXPECT_EQ(machine->GetState(Phase::Paused), replacement);

    paused->Request(Phase::Playing);
    EXPECT_EQ(machine->CurrentStateType(), Phase::Idle);

    replacement->Request(Phase::Paused);
    EXPECT_EQ(machine->CurrentStateType(), Phase::Paused);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Paused2.Enter"), journal.end());
}

TEST_F(StateMachineTest, UnregisteredCurrentStateStaysCurrentAndIsExitedNextTime) {
    Settle();
    machine->UnregisterState(Phase::Idle);
    EXPECT_EQ(machine->GetState(Phase::Idle), nullptr);
    EXPECT_EQ(machine->CurrentStateType(), Phase::Idle);
    idle->Request(Phase::Playing);  // no longer heard
    EXPECT_EQ(machine->CurrentStateType(), Phase::Idle);

    // GetState no longer finds Idle, yet the machine still holds it as the current state and runs
    // its Exit before entering Playing.
    EXPECT_EQ(machine->ChangeState(Phase::Playing).Result(), StateChangeResult::Done);
    EXPECT_EQ(journal.front(), "Idle.Exit");
}

TEST_F(StateMachineTest, CanTransitionToAsksTheCurrentState) {
    Settle();
    idle->refused = Phase::Paused;
    EXPECT_FALSE(machine->CanTransitionTo(Phase::Paused));
    EXPECT_TRUE(machine->CanTransitionTo(Phase::Playing));
}

TEST_F(StateMachineTest, PreloadRunsAlongsideATransitionAndPassesItsFailureOn) {
    Settle();
    playing->holdEnter = true;
    paused->holdPreload = true;
    // This change stays open at Playing's gate while the preload starts and finishes, so a preload
    // is neither dropped nor delayed by a running transition.
    auto change = machine->ChangeState(Phase::Playing);
    auto preload = machine->PreloadState(Phase::Paused);
    EXPECT_FALSE(preload.IsCompleted());
    paused->preloadGate.SetResult();
    EXPECT_TRUE(preload.IsCompletedSuccessfully());
    playing->enterGate.SetResult();
    EXPECT_EQ(change.Result(), StateChangeResult::Done);

    idle->throwOnPreload = true;
    auto failing = machine->PreloadState(Phase::Idle);
    EXPECT_TRUE(failing.IsFaulted());
    // A failed change turns the exception into StateChangeResult::Failed, whereas a failed preload
    // keeps it in the task and Result rethrows it.
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(StateMachineTest, MachineDestroyedMidTransitionLetsTheTransitionFinishSafely) {
    Settle();
    playing->holdEnter = true;
    auto change = machine->ChangeState(Phase::Playing);
    machine.reset();
    // The transition resumes after its machine is gone and still has to report Done. The fixture's
    // own pointer to the state keeps the gate alive until then.
    playing->enterGate.SetResult();
    EXPECT_EQ(change.Result(), StateChangeResult::Done);
}

}  // namespace parlor::statemachinetest
