/*
 * Pins down the order in which a command chain runs, notifies, saves and drains its queue.
 * Commands here follow small scripts that name their children, and commands, listeners and the
 * saver write to one shared journal, so comparing that journal checks the whole sequence. A chain
 * first executes the outermost command with its nested children, then calls the listeners for each
 * command, then saves once. Commands requested by listeners wait in a queue and run afterwards as
 * chains of their own. The command class reaches scripts and journal through static pointers,
 * which the fixture must set before a command runs.
 */
#include "Services/CommandService/CommandService.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Services/CommandService/ICommandChainSaver.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "support/GlobalContextFixture.h"

namespace parlor::commandservicetest {

using Journal = std::vector<std::string>;

// What one named step does when it runs. A child named "!X" is executed with a one-shot listener.
struct Script {
    std::vector<std::string> children = {};
    // A throwing step has already run its children, so they count as finished when the error
    // leaves it.
    bool throws = false;      // after its children
    bool catchesChildren = false;
    std::string refuse = {};  // non-empty: refuses with it
};

struct StepCommandParams {
    std::string Name;
    PARLOR_COMMAND_PARAMS(StepCommandParams, Name)
};

class StepCommand final : public VTCommand<StepCommandParams> {
public:
    using VTCommand::VTCommand;
    // Static because a command is created from its name alone and has no other way to reach the
    // fixture. The pointers refer to members of the current fixture, and SetUp points them at the
    // new one for each test.
    static inline std::map<std::string, Script>* scripts = nullptr;
    static inline Journal* journal = nullptr;

    void UpdateContainers() override {}

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override {
        // Looking up an unknown name creates an empty script, so a step needs no entry unless it
        // has children, throws or refuses. An empty reason means the command may run.
        status.ReasonMessage = (*scripts)[params.Name].refuse;
        return status.ReasonMessage.empty();
    }
    void ExecuteInternal(const Params& params, const Status&, Result&) override {
        const Script script = (*scripts)[params.Name];
        // IsExecutingCommand is true while listeners are being called, not while commands execute.
        // A step that ran during that phase would get the suffix and break the journal comparison.
        journal->push_back("run " + params.Name + (_commandService->IsExecutingCommand() ? " (listener phase!)" : ""));
        for (const std::string& child : script.children) {
            try {
                if (child.starts_with("!")) {
                    // The mark is stripped, so child !A1 runs as A1 and shares the script of that
                    // name.
                    VTCommandExtensions<StepCommand>::Execute(*_commandService, child.substr(1),
                                                              [](const Result& result, const CommandContext&) {
                                                                  journal->push_back("one-shot " + result.Params.Name);
                                                              });
                } else {
                    VTCommandExtensions<StepCommand>::Execute(*_commandService, child);
                }
            } catch (const std::exception& e) {
                // Rethrowing without an operand keeps the original exception type, which the test
                // for an unwinding chain catches as runtime_error.
                if (!script.catchesChildren) throw;
                journal->push_back(params.Name + " caught: " + e.what());
            }
        }
        if (script.throws) throw std::runtime_error(params.Name + " broke");
    }
};
PARLOR_COMMAND_EXTENSIONS(StepCommand)

std::string Names(const CommandContext::ResultList& results) {
    std::string names;
    for (const auto& result : results) {
        if (!names.empty()) names += ",";
        // The cast to a reference throws if a result belongs to another command class, so a mix-up
        // fails loudly.
        names += dynamic_cast<const StepCommand::Result&>(*result).Params.Name;
    }
    return names;
}

// A null command, the parent of an outermost step, is written as a dash. The static cast relies on
// StepCommand being the sole command class these tests execute.
std::string NameOf(const VTCommand<>* command) {
    return command ? static_cast<const StepCommand*>(command)->Parameters().Name : "-";
}

class JournalSaver final : public ICommandChainSaver {
public:
    explicit JournalSaver(Journal& journal) : _journal(journal) {}
    void SaveAfterChain(const VTCommand<>& outermost) override {
        // Written before the possible throw, so a failing save still leaves its entry in the
        // journal.
        _journal.push_back("save " + NameOf(&outermost));
        if (NameOf(&outermost) == failOn) throw std::runtime_error("disk full");
    }
    std::string failOn;

private:
    Journal& _journal;
};

class CommandServiceTest : public test::FrameworkServicesTest {
protected:
    void SetUp() override {
        Boot();
        StepCommand::scripts = &scripts;
        StepCommand::journal = &journal;
        Commands().SetChainSaver(&saver);
    }
    CommandService& Commands() { return Service<CommandService>(); }
    // Called from inside a listener, this queues the step and returns before it has run; called
    // from a test body, it returns after the chain and its queue are done.
    void Run(const std::string& name) { StepCommandExtensions::ExecuteStepCommand(Commands(), name); }
    // Journals every listener call as "listen <name>", with its context when asked.
    void ListenToSteps(bool withContext = false) {
        StepCommandExtensions::RegisterStepCommand(Commands(), [this, withContext](const StepCommand::Result& result,
                                                                                    const CommandContext& context) {
            std::string line = "listen " + result.Params.Name;
            if (withContext)
                line += " parent=" + NameOf(context.Parent) + " up=" + Names(context.AncestorResults) +
                        " down=" + Names(context.DescendentResults);
            // The normal case leaves the line bare, so a listener called at the wrong time shows
            // up as a differing entry.
            if (Commands().IsExecutingCommand()) journal.push_back(line);
            else journal.push_back(line + " (outside the listener phase!)");
        });
    }

    std::map<std::string, Script> scripts;
    Journal journal;
    // Declared after the journal because it keeps a reference to it; members are built in
    // declaration order.
    JournalSaver saver{journal};
};

// Steps run depth first, and listeners follow in the order the steps started: R, A, A1, A2, B.
// Descendants are listed in the order they finished, so R sees A1,A2,A,B with A after its own
// children. Ancestors go from the nearest outwards, so A1 sees A,R. CommandExecuted fires right
// after the listeners of each command, not once at the end, and the save names the outermost
// command.
TEST_F(CommandServiceTest, ChainListenersRunInStartOrderWithAncestorsAndDescendants) {
    scripts["R"].children = {"A", "B"};
    scripts["A"].children = {"A1", "A2"};
    ListenToSteps(true);
    engine::Connection executed = Commands().CommandExecuted.Connect(
        [&](const VTCommand<>::Result& result, const CommandContext&) {
            journal.push_back("executed " + dynamic_cast<const StepCommand::Result&>(result).Params.Name);
        });

    Run("R");
    EXPECT_FALSE(Commands().IsExecutingCommand());
    EXPECT_EQ(journal, (Journal{
                           "run R", "run A", "run A1", "run A2", "run B",
                           "listen R parent=- up= down=A1,A2,A,B", "executed R",
                           "listen A parent=R up=R down=A1,A2", "executed A",
                           "listen A1 parent=A up=A,R down=", "executed A1",
                           "listen A2 parent=A up=A,R down=", "executed A2",
                           "listen B parent=R up=R down=", "executed B",
                           "save R",
                       }));
    const auto& breadcrumbs = Service<CrashlyticsService>().Breadcrumbs();
    // One breadcrumb per executed command, five in this chain, each with the full class name and
    // dots between the namespaces.
    ASSERT_EQ(breadcrumbs.size(), 5u);
    EXPECT_EQ(breadcrumbs.front(), "parlor.commandservicetest.StepCommand");
}

// B must get A as its parent, not the outermost R. B also finishes before A, hence B,A in what R
// sees.
TEST_F(CommandServiceTest, DeepChainGivesEachCommandItsDirectParent) {
    scripts["R"].children = {"A"};
    scripts["A"].children = {"B"};
    ListenToSteps(true);
    Run("R");
    EXPECT_EQ(journal, (Journal{"run R", "run A", "run B", "listen R parent=- up= down=B,A", "listen A parent=R up=R down=B",
                                "listen B parent=A up=A,R down=", "save R"}));
}

TEST_F(CommandServiceTest, ExecutionRequestedByAListenerRunsAfterTheSaveAsANewChain) {
    ListenToSteps();
    const int generationBefore = Commands().CurrentCommandGeneration();
    int generationInX = 0;
    StepCommandExtensions::RegisterStepCommand(Commands(), [&](const StepCommand::Result& result, const CommandContext&) {
        if (result.Params.Name == "R") {
            // Both requests return straight away, which is why the queued entry comes before
            // either step runs. They then run in request order, and X is saved before Y starts.
            // All of it happens before the outer Run returns.
            Run("X");
            Run("Y");
            journal.push_back("queued");
        }
        // Read while the listeners of X are being called, before Y starts its own chain.
        if (result.Params.Name == "X") generationInX = Commands().CurrentCommandGeneration();
    });

    Run("R");
    journal.push_back("returned");
    EXPECT_EQ(journal, (Journal{"run R", "listen R", "queued", "save R", "run X", "listen X", "save X", "run Y", "listen Y",
                                "save Y", "returned"}));
    // The chain of R raises the generation by one and the chain of X by one more; had X joined the
    // chain of R, the difference would be 1.
    EXPECT_EQ(generationInX, generationBefore + 2);
}

// The caller of R can't be given an error for a step it never asked for, so the refusal goes to
// the log and X still runs. Bad leaves no run entry because it is refused before its execution
// begins.
TEST_F(CommandServiceTest, QueuedRefusalIsLoggedAndTheQueueKeepsDraining) {
    scripts["Bad"].refuse = "no";
    StepCommandExtensions::RegisterStepCommand(Commands(), [&](const StepCommand::Result& result, const CommandContext&) {
        if (result.Params.Name == "R") {
            Run("Bad");
            Run("X");
        }
    });
    Run("R");
    EXPECT_EQ(journal, (Journal{"run R", "save R", "run X", "save X"}));
    EXPECT_TRUE(console.Contains(
        "[CommandService] Queued execution of StepCommand failed: CommandCantExecuteException: StepCommand: no"));
}

TEST_F(CommandServiceTest, ExecuteErrorUnwindsTheChainAndReachesTheCaller) {
    scripts["R"].children = {"A"};
    // A1 completes with a one-shot listener attached, and only then does A throw. The listener has
    // to wait for the listener phase, which this chain never reaches.
    scripts["A"] = Script{.children = {"!A1"}, .throws = true};
    ListenToSteps();
    int rHeard = 0;
    auto& r = StepCommandExtensions::GetStepCommand(Commands(), "R");
    try {
        // This listener belongs to the failing execution alone. It must not be kept for the later,
        // successful run of R, which the count at the end confirms.
        r.Execute([&](const StepCommand::Result&, const CommandContext&) { ++rHeard; });
        FAIL() << "the error was swallowed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "A broke");
    }
    EXPECT_EQ(journal, (Journal{"run R", "run A", "run A1"}));  // no listeners, no save

    // The service is idle again: the next chains run their listeners and save, and the one-shot
    // listeners of the failed chain stay silent.
    journal.clear();
    scripts["A"].throws = false;
    Run("A1");
    Run("R");
    // One-shot listeners come before the registered ones, even before that of the outermost
    // command. The single one-shot entry belongs to the new run of A1; a second would mean that
    // the failed chain had left its listener behind.
    EXPECT_EQ(journal, (Journal{"run A1", "listen A1", "save A1", "run R", "run A", "run A1", "one-shot A1", "listen R",
                                "listen A", "listen A1", "save R"}));
    EXPECT_EQ(rHeard, 0);
}

// A fails after A1 has finished, so A1 stays in the chain and moves up to R as its parent, while A
// vanishes from the listeners and from the descendants of R. The one-shot listener attached to A
// is dropped as well.
TEST_F(CommandServiceTest, ChildErrorCaughtByItsParentLeavesTheChildOutOfTheListeners) {
    scripts["R"] = Script{.children = {"!A", "B"}, .catchesChildren = true};
    scripts["A"] = Script{.children = {"A1"}, .throws = true};
    ListenToSteps(true);
    Run("R");
    EXPECT_EQ(journal, (Journal{"run R", "run A", "run A1", "R caught: A broke", "run B", "listen R parent=- up= down=A1,B",
                                "listen A1 parent=R up=R down=", "listen B parent=R up=R down=", "save R"}));
    journal.clear();
    scripts["A"].throws = false;
    // Running A by itself checks that nothing from its failure lingers: it is announced normally,
    // and A1 has A as its parent again.
    Run("A");
    EXPECT_EQ(journal, (Journal{"run A", "run A1", "listen A parent=- up= down=A1", "listen A1 parent=A up=A down=", "save A"}));
}

TEST_F(CommandServiceTest, ThrowingListenersAreLoggedAndThePhaseGoesOn) {
    scripts["R"].children = {"A"};
    // The throwing listener and the throwing handler are both registered ahead of the journalling
    // ones, so the journal shows that an error stops neither the callbacks after it nor the save.
    StepCommandExtensions::RegisterStepCommand(
        Commands(), [](const StepCommand::Result&, const CommandContext&) { throw std::runtime_error("listener broke"); });
    ListenToSteps();
    engine::Connection failing = Commands().CommandExecuted.Connect(
        [](const VTCommand<>::Result&, const CommandContext&) { throw std::runtime_error("handler broke"); });
    engine::Connection executed = Commands().CommandExecuted.Connect([&](const VTCommand<>::Result& result, const CommandContext&) {
        journal.push_back("executed " + dynamic_cast<const StepCommand::Result&>(result).Params.Name);
    });

    Run("R");
    Run("X");
    EXPECT_EQ(journal, (Journal{"run R", "run A", "listen R", "executed R", "listen A", "executed A", "save R", "run X",
                                "listen X", "executed X", "save X"}));
    EXPECT_TRUE(console.Contains("Error in command listener for command StepCommand. Ex:\nruntime_error: listener broke"));
    EXPECT_TRUE(console.Contains("Error in OnCommandExecuted for command StepCommand. Ex:\nruntime_error: handler broke"));
}

// The error from saving R is held back until the queued X has run and been saved, and then thrown
// to the caller of R.
TEST_F(CommandServiceTest, FailedSaveReachesTheCallerAfterTheQueueHasRun) {
    saver.failOn = "R";
    StepCommandExtensions::RegisterStepCommand(Commands(), [&](const StepCommand::Result& result, const CommandContext&) {
        if (result.Params.Name == "R") Run("X");
    });
    EXPECT_THROW(Run("R"), std::runtime_error);
    EXPECT_EQ(journal, (Journal{"run R", "save R", "run X", "save X"}));
}

// The list grows to front, first, second, second. Removing by the returned handle drops just the
// earlier second, although the later one looks the same. The listener registered for the base
// class isn't called, since matching goes by the exact type.
TEST_F(CommandServiceTest, ListenersAreCalledForTheExactClassInRegistrationOrder) {
    auto note = [&](std::string tag) {
        return [this, tag](const VTCommand<>::Result&, const CommandContext&) { journal.push_back(tag); };
    };
    Commands().RegisterCommand(typeid(StepCommand), note("first"));
    auto second = Commands().RegisterCommand(typeid(StepCommand), note("second"));
    // The last argument puts the listener ahead of those already registered instead of behind
    // them.
    Commands().RegisterCommand(typeid(StepCommand), note("front"), true);
    Commands().RegisterCommand(typeid(VTCommand<StepCommandParams>), note("base class"));
    Commands().RegisterCommand(typeid(StepCommand), note("second"));  // the same listener twice runs twice
    Commands().UnregisterCommand(typeid(StepCommand), second);
    Commands().UnregisterCommand(typeid(StepCommand), 999);           // unknown: nothing
    Run("R");
    EXPECT_EQ(journal, (Journal{"run R", "front", "first", "second", "save R"}));
}

// Unlike a refusal in the queue, one during execution is thrown to the parent that asked for the
// child. R catches it and goes on to B, and the refused step has neither a run entry nor a
// listener call.
TEST_F(CommandServiceTest, RefusingChildThrowsIntoItsParent) {
    scripts["R"] = Script{.children = {"No", "B"}, .catchesChildren = true};
    scripts["No"].refuse = "Level has failed.";
    ListenToSteps();
    Run("R");
    EXPECT_EQ(journal, (Journal{"run R", "R caught: StepCommand: Level has failed.", "run B", "listen R", "listen B", "save R"}));
}

}  // namespace parlor::commandservicetest
