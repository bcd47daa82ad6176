#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"
#include "Game/Minigames/ArrowsAway/Commands/ARASetupLevelCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARATapCommand.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"
#include "Services/CommandService/CommandContext.h"
#include "support/BoosterGameFixture.h"

namespace parlor::arrowsaway::test {

using Cells = std::vector<Vector2Int>;

// A level of `width` x `height` whose arrows are the cell lists, head first.
inline std::shared_ptr<ARALevelData> MakeLevel(int width, int height, std::initializer_list<Cells> arrows, int timeLimit = 0) {
    auto level = std::make_shared<ARALevelData>(Guid::NewGuid());
    level->XSize = width;
    level->YSize = height;
    level->TimeLimit = timeLimit;
    for (const Cells& cells : arrows) {
        ArrowData arrow;
        for (Vector2Int cell : cells) arrow.Indices.push_back(cell.x + cell.y * width);
        level->Arrows.push_back(std::move(arrow));
    }
    return level;
}

// 5 x 3: arrows 0 to 2 on rows 0 to 2 point right at arrow 3, the column x = 4, which points
// down and leaves at once.
inline std::shared_ptr<ARALevelData> WallLevel(int timeLimit = 0) {
    return MakeLevel(5, 3, {{{1, 0}, {0, 0}}, {{1, 1}, {0, 1}}, {{1, 2}, {0, 2}}, {{4, 0}, {4, 1}, {4, 2}}}, timeLimit);
}

// Arrows away over the meta game with boosters: its config as the singleton and a level playing
// whose container the set-up built.
class ARALevelTest : public parlor::test::BoosterGameTest {
protected:
    static constexpr const char* ConfigId = "a7a00000aa0040008000000000000001";

    void StartArrows(nlohmann::json config = nlohmann::json::object()) {
        extraConfigs.push_back({"ARAConfig", ConfigId, "ARAConfig", std::move(config), true});
        StartGame();
    }
    std::shared_ptr<ARAModelContainer> SetUpLevel(std::shared_ptr<ARALevelData> level) {
        containers->DestroyContainer<ARAModelContainer>();
        Play(MiniGameType::ArrowsAway);
        Meta()->LevelProgressionModel.CurrentlyPlayingSequenceEntry->LevelData = level;
        ARASetupLevelCommandExtensions::ExecuteARASetupLevelCommand(Commands(), level);
        auto container = Current();
        EXPECT_NE(container, nullptr);
        return container;
    }
    std::shared_ptr<ARAModelContainer> Current() { return containers->GetContainer<ARAModelContainer>(); }

    template <class TCommand>
    static std::shared_ptr<const typename TCommand::Status> Check(TCommand& command) {
        std::shared_ptr<const typename TCommand::Status> status;
        command.CanExecute(status, true);
        return status;
    }
    template <class TCommand>
    static bool Allows(TCommand& command) {
        std::shared_ptr<const typename TCommand::Status> status;
        return command.CanExecute(status, true);
    }
    ARATapCommand& Tap(int id) { return ARATapCommandExtensions::GetARATapCommand(Commands(), id); }

    // Taps when allowed; the results of the tap's chain, or none when refused.
    struct TapRun {
        bool ran = false;
        CommandContext::ResultList descendants;
        template <class TResult>
        bool Has() const {
            return std::ranges::any_of(descendants, [](const auto& r) { return dynamic_cast<const TResult*>(r.get()) != nullptr; });
        }
    };
    TapRun TapArrow(int id) {
        TapRun run;
        auto& tap = Tap(id);
        if (!Allows(tap)) return run;
        run.ran = true;
        tap.Execute([&](const ARATapCommand::Result&, const CommandContext& context) { run.descendants = context.DescendentResults; });
        return run;
    }
    // Changes outside commands: every cached check is made again.
    void Changed() { Commands().InvalidateCommandStatuses(); }
};

}  // namespace parlor::arrowsaway::test
