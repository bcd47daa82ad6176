#include <gtest/gtest.h>

#include <memory>

#include "Game/Minigames/CaptureCat/Commands/SetupCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPApplyColorVariantCommand.h"
#include "Services/CommandService/CommandService.h"
#include "support/BootSceneFixture.h"

namespace parlor::capturecat {
namespace {

class CaptureCatCommandsTest : public parlor::test::BootSceneTest {};

// Each command comes through its companion; equal parameters (the same level object) find the
// command already made, other ones a new command.
TEST_F(CaptureCatCommandsTest, EqualParamsGiveTheSameCommandObject) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    CommandService& commands = Find<CommandService>();
    auto level = std::make_shared<CaptureCatLevelData>();
    auto other = std::make_shared<CaptureCatLevelData>();
    EXPECT_EQ(&SetupCaptureCatLevelCommandExtensions::GetSetupCaptureCatLevelCommand(commands, level),
              &SetupCaptureCatLevelCommandExtensions::GetSetupCaptureCatLevelCommand(commands, level));
    EXPECT_NE(&SetupCaptureCatLevelCommandExtensions::GetSetupCaptureCatLevelCommand(commands, level),
              &SetupCaptureCatLevelCommandExtensions::GetSetupCaptureCatLevelCommand(commands, other));
    EXPECT_EQ(&ZKPApplyColorVariantCommandExtensions::GetZKPApplyColorVariantCommand(commands, level),
              &ZKPApplyColorVariantCommandExtensions::GetZKPApplyColorVariantCommand(commands, level));
}

}  // namespace
}  // namespace parlor::capturecat
