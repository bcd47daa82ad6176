/*
 * Boots the game to the main menu and asks its command service for the capture-cat commands,
 * comparing the addresses of the references that come back. No command is executed, so empty
 * levels and default-made models are enough as parameters. The setup and colour-variant commands
 * are checked by hand, the rest through a table of getters, and the last checks show which
 * differences in the parameters lead to another command.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Game/Minigames/CaptureCat/Commands/AddExtraTimeCommand.h"
#include "Game/Minigames/CaptureCat/Commands/CaptureCatCommand.h"
#include "Game/Minigames/CaptureCat/Commands/DeselectBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/DestroyBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/LoseCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Commands/MoveBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/SelectBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/SetupCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Commands/SpawnCatCommand.h"
#include "Game/Minigames/CaptureCat/Commands/UpdateTimerCommand.h"
#include "Game/Minigames/CaptureCat/Commands/WinCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPApplyColorVariantCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPBalloonBoosterCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPMagnetBoosterCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPTimeFreezeCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPTimeFreezeEndedCommand.h"
#include "Services/CommandService/CommandService.h"
#include "support/BootSceneFixture.h"

namespace parlor::capturecat {
namespace {

// Adds nothing to the boot fixture; it gives this suite a name of its own.
class CaptureCatCommandsTest : public parlor::test::BootSceneTest {};

// All sixteen commands come through their companions; equal parameters (the same level object) find the
// command already made, other ones a new command.
TEST_F(CaptureCatCommandsTest, EqualParamsGiveTheSameCommandObject) {
    Build();
    // Fatal on purpose: the service lookup below needs a game that has finished booting.
    ASSERT_LT(RunToMainMenu(), 5.0);
    CommandService& commands = Find<CommandService>();
    // Two default-made levels with equal content. The inequality below therefore shows that the
    // level object itself tells the commands apart, not what is in it.
    auto level = std::make_shared<CaptureCatLevelData>();
    auto other = std::make_shared<CaptureCatLevelData>();
    EXPECT_EQ(&SetupCaptureCatLevelCommandExtensions::GetSetupCaptureCatLevelCommand(commands, level),
              &SetupCaptureCatLevelCommandExtensions::GetSetupCaptureCatLevelCommand(commands, level));
    EXPECT_NE(&SetupCaptureCatLevelCommandExtensions::GetSetupCaptureCatLevelCommand(commands, level),
              &SetupCaptureCatLevelCommandExtensions::GetSetupCaptureCatLevelCommand(commands, other));
    EXPECT_EQ(&ZKPApplyColorVariantCommandExtensions::GetZKPApplyColorVariantCommand(commands, level),
              &ZKPApplyColorVariantCommandExtensions::GetZKPApplyColorVariantCommand(commands, level));

    // The other fourteen, each asked twice with equal values (the same objects for the object ones).
    const auto cells = std::make_shared<const std::vector<Vector2Int>>(std::vector<Vector2Int>{{1, 0}});
    // Made once, outside the getters, so that both calls of a pair pass the same pointer. A list
    // created inside the getter would be a new object on each call, and the "move" pair would
    // fail.
    const auto calculator = std::make_shared<CtcBlockMovementCalculator>();
    const auto cat = std::make_shared<ZKPBalloonBoosterAdditionalData>(std::make_shared<CtcCatModel>());
    const auto block = std::make_shared<ZKPMagnetBoosterAdditionalData>(std::make_shared<CtcBlockModel>());
    const auto span = std::chrono::duration_cast<ITimerData::TimeSpan>(std::chrono::seconds(7));
    // The commands have unrelated types, so each getter returns a plain address and one table can
    // hold them. The lambdas capture by reference, so the table must not outlive the locals above.
    const std::vector<std::pair<const char*, std::function<const void*()>>> getters{
        {"select", [&] { return &SelectBlockCommandExtensions::GetSelectBlockCommand(commands, 2); }},
        {"deselect", [&] { return &DeselectBlockCommandExtensions::GetDeselectBlockCommand(commands, 2); }},
        {"move", [&] { return &MoveBlockCommandExtensions::GetMoveBlockCommand(commands, 2, cells, calculator); }},
        {"capture", [&] { return &CaptureCatCommandExtensions::GetCaptureCatCommand(commands, 2, 3); }},
        {"spawn", [&] { return &SpawnCatCommandExtensions::GetSpawnCatCommand(commands, 0, 2); }},
        {"destroy", [&] { return &DestroyBlockCommandExtensions::GetDestroyBlockCommand(commands, 2); }},
        {"win", [&] { return &WinCaptureCatLevelCommandExtensions::GetWinCaptureCatLevelCommand(commands); }},
        {"lose", [&] { return &LoseCaptureCatLevelCommandExtensions::GetLoseCaptureCatLevelCommand(commands); }},
        {"timer", [&] { return &UpdateTimerCommandExtensions::GetUpdateTimerCommand(commands, span); }},
        {"extra time", [&] { return &AddExtraTimeCommandExtensions::GetAddExtraTimeCommand(commands, 15.0f); }},
        {"freeze", [&] { return &ZKPTimeFreezeCommandExtensions::GetZKPTimeFreezeCommand(commands, 10); }},
        {"freeze ended", [&] { return &ZKPTimeFreezeEndedCommandExtensions::GetZKPTimeFreezeEndedCommand(commands); }},
        {"balloon", [&] { return &ZKPBalloonBoosterCommandExtensions::GetZKPBalloonBoosterCommand(commands, cat); }},
        {"magnet", [&] { return &ZKPMagnetBoosterCommandExtensions::GetZKPMagnetBoosterCommand(commands, block); }},
    };
    // Runs the same getter twice in a row; the second call has to find what the first one made.
    // The name says which command failed.
    for (const auto& [name, get] : getters) EXPECT_EQ(get(), get()) << name;
    // The same two numbers swapped: a key that ignored which parameter is which would take (2, 3)
    // and (3, 2) for one command.
    EXPECT_NE(&CaptureCatCommandExtensions::GetCaptureCatCommand(commands, 2, 3), &CaptureCatCommandExtensions::GetCaptureCatCommand(commands, 3, 2));
    // The copy holds the same single cell {1, 0}, and the block id and calculator are unchanged,
    // so the new list pointer is the one difference between the calls. A caller that rebuilds its
    // list therefore gets a new command even for equal cells.
    EXPECT_NE(&MoveBlockCommandExtensions::GetMoveBlockCommand(commands, 2, cells, calculator),
              &MoveBlockCommandExtensions::GetMoveBlockCommand(commands, 2, std::make_shared<const std::vector<Vector2Int>>(*cells), calculator))
        << "a cell list is told apart by identity";
}

}  // namespace
}  // namespace parlor::capturecat
