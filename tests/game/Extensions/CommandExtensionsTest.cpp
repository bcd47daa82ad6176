/*
 * Checks that the helper starts a command and returns at once, and that it asks CanExecute first.
 */
#include "Extensions/CommandExtensions.h"

#include <gtest/gtest.h>

#include "Commands/ICommand.h"
#include "support/EngineFixture.h"

namespace parlor {
namespace {

class GatedCommand : public ICommand {
public:
    bool canExecute = true;
    int started = 0;
    engine::TaskCompletionSource<void> gate;

    bool CanExecute() override { return canExecute; }
    engine::Task<void> ExecuteAsync() override {
        // Counted before the wait, so a count of 1 with the gate closed means started but not
        // finished.
        ++started;
        co_await gate.GetTask();
    }
};

using CommandExtensionsTest = test::EngineTest;

TEST_F(CommandExtensionsTest, StartsWithoutWaitingOnlyWhenTheCommandCanExecute) {
    GatedCommand command;
    CommandExtensions::ExecuteCommand(command);
    EXPECT_EQ(command.started, 1);  // returned while the command still waits

    command.canExecute = false;
    CommandExtensions::ExecuteCommand(command);
    EXPECT_EQ(command.started, 1);
    // Completes the task the first execution awaits, so that it is not left waiting.
    command.gate.SetResult();
}

}  // namespace
}  // namespace parlor
