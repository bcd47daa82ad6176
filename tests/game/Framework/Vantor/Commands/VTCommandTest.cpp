/*
 * Exercises commands from lookup to execution. The generated helpers ask the command service for
 * the instance that belongs to a class and parameter record; its check fills a status, the status
 * is kept for a while, and execution hands it on to produce a result for the listeners. A kept
 * status lasts until a chain of executions finishes, which starts a new generation, or until its
 * own expiry time. The test commands keep their state in static members, so the fixture resets
 * these before each test.
 */
#include "Framework/Vantor/Commands/VTCommand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Services/CommandService/CommandService.h"
#include "support/GlobalContextFixture.h"

namespace parlor::vtcommandtest {

// What the counting command's check does; set by each test.
struct Check {
    int evaluations = 0;
    int executions = 0;
    int containerUpdates = 0;
    std::string refuse;                                  // non-empty: refuses with it
    std::optional<std::chrono::milliseconds> expiresIn;  // sets ExpireTime this far ahead
    // Looked at before the expiry and the refusal, so a throwing check sets neither of them.
    bool throws = false;
};

struct CountingCommandParams {
    int Id = 0;
    PARLOR_COMMAND_PARAMS(CountingCommandParams, Id)
};

// Counts the calls that the command machinery makes, so tests can tell a fresh check from a reused
// status.
class CountingCommand final : public VTCommand<CountingCommandParams> {
public:
    using VTCommand::VTCommand;
    // Static because the service hands out the instances, leaving a test no place to pass it in.
    // It must be set before a command is requested, since adding one already calls
    // UpdateContainers, which writes through it.
    static inline Check* check = nullptr;
    // Executed from ExecuteInternal when set, to show a child's check inside a chain.
    static inline int childId = 0;

    void UpdateContainers() override { ++check->containerUpdates; }

protected:
    bool CanExecuteInternal(const Params&, Status& status) override {
        ++check->evaluations;
        if (check->throws) throw std::runtime_error("boom");
        // Counted from the status's own ExecutionTime, which is therefore filled in before this
        // check runs.
        if (check->expiresIn) status.ExpireTime = VTTimestamp(status.ExecutionTime) + *check->expiresIn;
        status.ReasonMessage = check->refuse;
        return check->refuse.empty();
    }
    void ExecuteInternal(const Params& params, const Status&, Result&) override {
        ++check->executions;
        // The Id comparison ends the recursion: with childId 2, command 1 runs command 2, and
        // command 2 runs nothing further.
        if (childId != 0 && params.Id != childId) VTCommandExtensions<CountingCommand>::Execute(*_commandService, childId);
    }
};
PARLOR_COMMAND_EXTENSIONS(CountingCommand)

// A command with a status and a result of its own.
struct GrantCommandParams {
    std::string Resource;
    int Amount = 0;
    PARLOR_COMMAND_PARAMS(GrantCommandParams, Resource, Amount)
};
// Carries the balance seen by the check over to the execution.
struct GrantCommandStatus : VTCommand<>::Status {
    int BalanceBefore = 0;
};
struct GrantCommandResult : VTCommandResult<GrantCommandParams, GrantCommandStatus> {
    int BalanceAfter = 0;
};

// Shows a typed status and result working together: the check records the balance, the execution
// adds the amount and reports the new one.
class GrantCommand final : public VTCommand<GrantCommandParams, GrantCommandStatus, GrantCommandResult> {
public:
    using VTCommand::VTCommand;
    // Shared by all instances whatever their Resource, so grants of coins and gems add up in one
    // number.
    static inline int balance = 0;
    void UpdateContainers() override {}

protected:
    bool CanExecuteInternal(const Params&, Status& status) override {
        status.BalanceBefore = balance;
        return true;
    }
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override {
        // Builds on the balance from the check, not on the current one. A status kept across
        // another grant would lose that grant, so this relies on a new check in each generation.
        balance = status.BalanceBefore + params.Amount;
        result.BalanceAfter = balance;
    }
};
PARLOR_COMMAND_EXTENSIONS(GrantCommand)

// Every record hashes alike; only equality tells them apart.
struct CollidingCommandParams {
    int Value = 0;
    bool operator==(const CollidingCommandParams&) const = default;
    std::size_t Hash() const { return 7; }
};

// Accepts everything and does nothing, as only the identity of its instances is tested.
class CollidingCommand final : public VTCommand<CollidingCommandParams> {
public:
    using VTCommand::VTCommand;
    void UpdateContainers() override {}

protected:
    bool CanExecuteInternal(const Params&, Status&) override { return true; }
    void ExecuteInternal(const Params&, const Status&, Result&) override {}
};
PARLOR_COMMAND_EXTENSIONS(CollidingCommand)

class VTCommandTest : public test::FrameworkServicesTest {
protected:
    void SetUp() override {
        // Comes first, because the tests take the command service from the booted fixture.
        Boot();
        // Static members outlive a test, so the pointer has to be moved to this fixture's counters
        // each time.
        CountingCommand::check = &check;
        CountingCommand::childId = 0;
        GrantCommand::balance = 0;
    }
    CommandService& Commands() { return Service<CommandService>(); }
    CountingCommand& Counting(int id) { return CountingCommandExtensions::GetCountingCommand(Commands(), id); }
    // Any finished chain starts a new generation.
    void FinishSomeChain() { GrantCommandExtensions::ExecuteGrantCommand(Commands(), "coins", 0); }

    Check check;
};

TEST_F(VTCommandTest, GetReturnsOneInstancePerClassAndParameterRecord) {
    CountingCommand& first = Counting(1);
    EXPECT_EQ(check.containerUpdates, 1);  // added: initialised, then its containers fetched
    EXPECT_EQ(&Counting(1), &first);
    EXPECT_EQ(check.containerUpdates, 1);  // found, not added again
    EXPECT_NE(&Counting(2), &first);
    EXPECT_EQ(first.Parameters().Id, 1);
}

TEST_F(VTCommandTest, EqualHashesAloneDoNotMakeTheSameCommand) {
    CollidingCommand& one = CollidingCommandExtensions::GetCollidingCommand(Commands(), 1);
    CollidingCommand& two = CollidingCommandExtensions::GetCollidingCommand(Commands(), 2);
    ASSERT_EQ(one.GetParameterHashCode(), two.GetParameterHashCode());
    EXPECT_NE(&one, &two);
    EXPECT_EQ(two.Parameters().Value, 2);
    // Both are looked up again after both were added, so neither may have replaced the other under
    // their common hash.
    EXPECT_EQ(&CollidingCommandExtensions::GetCollidingCommand(Commands(), 1), &one);
    EXPECT_EQ(&CollidingCommandExtensions::GetCollidingCommand(Commands(), 2), &two);
}

TEST_F(VTCommandTest, StatusIsEvaluatedOncePerGenerationUnlessForced) {
    CountingCommand& command = Counting(1);
    int changes = 0;
    engine::Connection subscription = command.Subscribe([&] { ++changes; });

    // Three calls in one generation cost one check. The finished chain allows a second, and the
    // two forced calls add one each, making 4.
    EXPECT_TRUE(command.CanExecute());
    EXPECT_TRUE(command.CanExecute());
    std::shared_ptr<const IVTCommandStatus> status;
    EXPECT_TRUE(command.CanExecute(status));
    EXPECT_EQ(check.evaluations, 1);
    EXPECT_EQ(changes, 1);

    FinishSomeChain();
    EXPECT_TRUE(command.CanExecute());
    EXPECT_EQ(check.evaluations, 2);

    std::shared_ptr<const CountingCommand::Status> forced;
    EXPECT_TRUE(command.CanExecute(forced, true));
    EXPECT_TRUE(command.CanExecute(forced, true));
    EXPECT_EQ(check.evaluations, 4);
    // Subscribers are told once per evaluation, even though the answer was true every time;
    // reusing a status tells them nothing.
    EXPECT_EQ(changes, 4);
    // The clock has not moved in this test, so even the newest status carries the start time.
    EXPECT_EQ(forced->ExecutionTime, VTTimestamp::DateTime(StartTime));
}

TEST_F(VTCommandTest, StatusWithExpireTimeIsReusedOnlyBeforeThatInstant) {
    check.expiresIn = std::chrono::seconds(1);
    CountingCommand& command = Counting(1);
    command.CanExecute();
    // The status expires 1000 ms after the start. At 999 ms it is still reused, and one more
    // millisecond reaches the limit, which already counts as expired.
    clock->Advance(std::chrono::milliseconds(999));
    command.CanExecute();
    EXPECT_EQ(check.evaluations, 1);
    clock->Advance(std::chrono::milliseconds(1));
    command.CanExecute();
    EXPECT_EQ(check.evaluations, 2);
    EXPECT_EQ(command.GetStatus()->ExecutionTime, VTTimestamp::DateTime(StartTime + std::chrono::seconds(1)));
}

TEST_F(VTCommandTest, RefusalIsCachedAndThrowsWithTheTypeNameAndReason) {
    check.refuse = "Not enough lives";
    CountingCommand& command = Counting(1);
    EXPECT_FALSE(command.CanExecute());
    EXPECT_EQ(command.GetStatus()->ReasonMessage, "Not enough lives");
    try {
        command.Execute();
        FAIL() << "a refusing command ran";
    } catch (const CommandCantExecuteException& e) {
        // The message puts the class name, without its namespace, before the reason; ReasonMessage
        // gives the reason alone.
        EXPECT_STREQ(e.what(), "CountingCommand: Not enough lives");
        EXPECT_EQ(e.ToString(), "CountingCommand: Not enough lives");
        EXPECT_EQ(e.ReasonMessage(), "Not enough lives");
    }
    // Execute relied on the refusal already stored and did not check again.
    EXPECT_EQ(check.evaluations, 1);
    EXPECT_EQ(check.executions, 0);
    // The refused execution must not leave the service believing that a chain is running.
    EXPECT_FALSE(Commands().IsExecutingCommand());
    // Built from a text alone, the exception has no command name to put in front.
    EXPECT_STREQ(CommandCantExecuteException("Level has failed.").what(), "Level has failed.");
}

TEST_F(VTCommandTest, ThrowingCheckIsLoggedAndRefuses) {
    check.throws = true;
    CountingCommand& command = Counting(1);
    EXPECT_FALSE(command.CanExecute());
    // The failed check is stored as a refusal like any other, so the second call neither runs it
    // nor throws.
    EXPECT_FALSE(command.CanExecute());
    EXPECT_EQ(check.evaluations, 1);
    EXPECT_TRUE(console.Contains("Error CanExecute method: runtime_error: boom"));
    EXPECT_THROW(command.Execute(), CommandCantExecuteException);
}

TEST_F(VTCommandTest, ChildInAChainUsesTheStatusCheckedInThisGeneration) {
    CountingCommand::childId = 2;
    // Gives the child a status before the chain starts; running the chain must not check it again.
    Counting(2).CanExecute();
    ASSERT_EQ(check.evaluations, 1);
    Counting(1).Execute();
    EXPECT_EQ(check.evaluations, 2);  // the parent's own check only
    EXPECT_EQ(check.executions, 2);
}

TEST_F(VTCommandTest, ExecuteListenerHearsOnlyItsOwnExecution) {
    std::vector<int> heard;
    int executedEvents = 0;
    engine::Connection executed =
        GrantCommandExtensions::GetGrantCommand(Commands(), "coins", 5).Executed.Connect(
            [&](const VTCommand<>::Result&, const CommandContext&) { ++executedEvents; });

    auto listener = [&](const GrantCommand::Result& result, const CommandContext& context) {
        // Started from outside any other command, so there is no parent.
        EXPECT_EQ(context.Parent, nullptr);
        EXPECT_EQ(result.Params.Amount, 5);
        EXPECT_EQ(result.Status.BalanceBefore, 0);
        heard.push_back(result.BalanceAfter);
    };
    // The listener belongs to this call. The next line executes the same instance without it, and
    // the balance of 10 reached there is never heard.
    GrantCommandExtensions::ExecuteGrantCommand(Commands(), "coins", 5, listener);
    GrantCommandExtensions::ExecuteGrantCommand(Commands(), "coins", 5);
    EXPECT_EQ(heard, std::vector<int>{5});
    // The instance ran twice, yet the handler connected to Executed was called for one run only.
    // To follow later executions as well, register with the service as the test below does.
    EXPECT_EQ(executedEvents, 1);
    EXPECT_EQ(GrantCommand::balance, 10);
}

TEST_F(VTCommandTest, ThrowingExecuteListenerIsLoggedAndExecutedStillRaised) {
    int executedEvents = 0;
    GrantCommand& grant = GrantCommandExtensions::GetGrantCommand(Commands(), "coins", 1);
    engine::Connection executed = grant.Executed.Connect([&](const VTCommand<>::Result&, const CommandContext&) { ++executedEvents; });
    // The exception must not escape from Execute, nor keep the Executed handlers from being
    // called.
    grant.Execute([](const GrantCommand::Result&, const CommandContext&) { throw std::runtime_error("listener broke"); });
    EXPECT_TRUE(console.Contains("Error in command listener: runtime_error: listener broke"));
    EXPECT_EQ(executedEvents, 1);
}

TEST_F(VTCommandTest, RegisteredListenerHearsEveryLaterExecutionTyped) {
    std::vector<int> balances;
    // Registration is by class and not by parameter record, so one listener hears the grants of
    // coins and gems alike.
    auto id = GrantCommandExtensions::RegisterGrantCommand(
        Commands(), [&](const GrantCommand::Result& result, const CommandContext&) { balances.push_back(result.BalanceAfter); });
    GrantCommandExtensions::ExecuteGrantCommand(Commands(), "coins", 2);
    GrantCommandExtensions::ExecuteGrantCommand(Commands(), "gems", 3);
    Commands().UnregisterCommand(typeid(GrantCommand), id);
    GrantCommandExtensions::ExecuteGrantCommand(Commands(), "coins", 2);
    // The shared balance goes 0, 2, 5; the last grant comes after the listener was removed.
    EXPECT_EQ(balances, (std::vector<int>{2, 5}));
}

TEST_F(VTCommandTest, UninitialisedCommandSaysHowToGetOne) {
    // Constructed directly, so it never went through the service that initialises commands.
    CountingCommand loose(CountingCommandParams{1});
    EXPECT_THROW(loose.CanExecute(), std::logic_error);
}

}  // namespace parlor::vtcommandtest
