/*
 * Boots the game once per test and then sets up capture-cat levels through the real setup command,
 * replacing the previous level's container each time. The accessors look up the service or
 * container on each call, so they follow the current level, but SetUpLevel has to run before them.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CtcLevelFixture.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Commands/SetupCaptureCatLevelCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "support/BootSceneFixture.h"

namespace parlor::capturecat::test {

// The booted game with one capture-cat level set up by its command, for the level commands.
class CtcCommandTest : public parlor::test::BootSceneTest {
public:
    // Can be called repeatedly in one test: the boot is skipped after the first call. It returns
    // void because the ASSERT macros require that.
    void SetUpLevel(CaptureCatLevelData level) {
        if (!_booted) {
            Build();
            ASSERT_LT(RunToMainMenu(), 5.0);
            _booted = true;
        }
        // The old container has to go first, so that the check below finds the one this setup
        // made.
        if (Container()) Find<IModelContainerService>().DestroyContainer<CaptureCatModelContainer>();
        SetupCaptureCatLevelCommandExtensions::ExecuteSetupCaptureCatLevelCommand(Commands(), std::make_shared<CaptureCatLevelData>(std::move(level)));
        ASSERT_NE(Container(), nullptr);
    }
    CommandService& Commands() { return Find<CommandService>(); }
    std::shared_ptr<CaptureCatModelContainer> Container() { return Find<IModelContainerService>().GetContainer<CaptureCatModelContainer>(); }
    CtcBoardModel& Board() { return *Container()->Board; }
    // Sets the started flag and the remaining time directly on the container, without running a
    // timer command.
    void StartClock(int secondsLeft) {
        Container()->SetHasTimerStarted(true);
        Container()->SetRemainingTime(std::chrono::duration_cast<ITimerData::TimeSpan>(std::chrono::seconds(secondsLeft)));
    }

    // Everything a command may change, as text, to see that a refusal changed nothing.
    std::string Dump() {
        // A block with id 0, state 0, capacity 1 and group 1 on cell (0, 0) becomes
        // "b0:0,1,1(0,0);". Lists are written in model order, so a mere reordering also makes two
        // dumps differ.
        std::ostringstream out;
        for (const auto& block : Board().Blocks()) {
            out << "b" << block->Id << ":" << static_cast<int>(block->State()) << "," << block->Capacity() << "," << block->CombinedGroupId();
            for (Vector2Int c : block->Cells) out << "(" << c.x << "," << c.y << ")";
            out << ";";
        }
        for (const auto& cat : Board().Cats())
            out << "c" << cat->Id << ":" << static_cast<int>(cat->State()) << "(" << cat->Position.x << "," << cat->Position.y << ");";
        for (const auto& box : Board().CatBoxes()) {
            out << "x" << box->Id << ":";
            // The queue is written id by id, so both its length and its order show.
            for (const auto& cat : box->Queue()) out << cat->Id << ",";
        }
        const auto& c = *Container();
        out << "t" << c.RemainingTime().count() << "," << c.HasTimerStarted() << "," << c.IsFrozen();
        return out.str();
    }

private:
    bool _booted = false;
};

}  // namespace parlor::capturecat::test
