#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"
#include "Game/Minigames/ArrowsAway/Commands/ARASetupLevelCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARATapCommand.h"
#include "Game/Minigames/ArrowsAway/Extensions/ARABoosterCommands.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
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

// The same with `rows` arrows pointing right at the wall, the last arrow.
inline std::shared_ptr<ARALevelData> TallWallLevel(int rows) {
    auto level = MakeLevel(5, rows, {});
    for (int y = 0; y < rows; ++y) level->Arrows.push_back(ArrowData({1 + y * 5, y * 5}));
    ArrowData wall;
    for (int y = 0; y < rows; ++y) wall.Indices.push_back(4 + y * 5);
    level->Arrows.push_back(wall);
    return level;
}

// A level of random walks on a grid of 2 to `maxSide` cells a side: each arrow starts on a free
// cell and grows through free edge neighbours to 2 to 5 cells (fewer when boxed in; a walk of one
// cell is dropped). Nothing keeps it solvable.
inline std::shared_ptr<ARALevelData> RandomWalkLevel(std::mt19937& random, int maxSide) {
    const int width = std::uniform_int_distribution<int>(2, maxSide)(random);
    const int height = std::uniform_int_distribution<int>(2, maxSide)(random);
    auto level = std::make_shared<ARALevelData>(Guid::NewGuid());
    level->XSize = width;
    level->YSize = height;
    std::set<int> used;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int attempt = 0; attempt < width * height; ++attempt) {
        int cell = std::uniform_int_distribution<int>(0, width * height - 1)(random);
        if (used.contains(cell)) continue;
        std::vector<std::int32_t> walk{cell};
        const int length = std::uniform_int_distribution<int>(2, 5)(random);
        while (static_cast<int>(walk.size()) < length) {
            std::vector<int> next;
            for (const auto& step : steps) {
                const int x = cell % width + step[0], y = cell / width + step[1];
                const int index = x + y * width;
                if (x >= 0 && y >= 0 && x < width && y < height && !used.contains(index) && std::ranges::find(walk, index) == walk.end())
                    next.push_back(index);
            }
            if (next.empty()) break;
            cell = next[std::uniform_int_distribution<std::size_t>(0, next.size() - 1)(random)];
            walk.push_back(cell);
        }
        if (walk.size() < 2) continue;
        used.insert(walk.begin(), walk.end());
        level->Arrows.push_back(ArrowData(std::move(walk)));
    }
    return level;
}

// Arrows away over the meta game with boosters: its config as the singleton and a level playing
// whose container the set-up built.
class ARALevelTest : public parlor::test::BoosterGameTest {
protected:
    static constexpr const char* ConfigId = "a7a00000aa0040008000000000000001";

    void StartArrows(nlohmann::json config = nlohmann::json::object()) {
        extraConfigs.push_back({"ARAConfig", ConfigId, "ARAConfig", std::move(config), true});
        nlohmann::json eraser = {{"MinigameBoosterButtons",
                                  {{{"MiniGameType", 6}, {"MaxUsesPerLevel", 0}, {"Description", ""}, {"ConfirmationDescription", ""}}}},
                                 {"ResourceConfig", HintStock},
                                 {"SortOrder", 90}};
        extraConfigs.push_back({"Booster_Eraser", BoosterConfigConstants::Booster_Eraser.ToString(), "BoosterConfig", std::move(eraser)});
        StartGame();
        ARABoosterCommands::Register(Dispatch());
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

    // What one execution ran inside its chain; nothing when the command refused.
    struct ChainRun {
        bool ran = false;
        CommandContext::ResultList descendants;
        template <class TResult>
        bool Has() const {
            return std::ranges::any_of(descendants, [](const auto& r) { return dynamic_cast<const TResult*>(r.get()) != nullptr; });
        }
    };
    template <class TCommand>
    static ChainRun RunIfAllowed(TCommand& command) {
        ChainRun run;
        if (!Allows(command)) return run;
        run.ran = true;
        command.Execute([&](const typename TCommand::Result&, const CommandContext& context) { run.descendants = context.DescendentResults; });
        return run;
    }
    ChainRun TapArrow(int id) { return RunIfAllowed(Tap(id)); }
    // Changes outside commands: every cached check is made again.
    void Changed() { Commands().InvalidateCommandStatuses(); }
};

}  // namespace parlor::arrowsaway::test
