/*
 * Boots the game from a copy of its assets and plays one triple match level from start to win
 * through the real services. Boot replaces the level sequence with a single fixture level and runs
 * to the main menu. The test then starts the level, retries it, applies the magnet through the
 * booster dispatch and collects the rest. It looks up the level container again after each change
 * of level, because the start, the retry and the win change which container the service holds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/TripleMatch/Commands/TRMCollectItemCommand.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"
#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"
#include "Game/Modules/Booster/ApplyBoosterCommand.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/RetryMinigameCommand.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "support/BootSceneFixture.h"
#include "support/ShippedAssets.h"
#include "support/TestPaths.h"

namespace parlor::triplematch {
namespace {

namespace fs = std::filesystem;

// The id in this name has to equal the uuid in the sequence that Boot writes, as that entry is
// what refers to the level.
constexpr const char* FixtureLevel = "TripleMatch_7e1a0000-0000-4000-8000-000000000001.json";

// The game's assets with the fixture level as the only level of triple match's sequence.
class TRMBootTest : public parlor::test::BootSceneTest {
protected:
    // Has to run first in a test, since the services that the other helpers look up exist only
    // after Build. It returns void because the ASSERT macros need that.
    void Boot() {
        const fs::path root = assets.Root() / "game";
        // The copy comes before the fixture files are added. Without an overwrite option fs::copy
        // reports an error for a file that already exists, so a sequence written earlier could
        // make it fail.
        fs::copy(PARLOR_ASSETS_DIR, root, fs::copy_options::recursive);
        const fs::path levels = root / "StreamingAssets/Configs/TripleMatch";
        fs::create_directories(levels);
        fs::copy_file(fs::path(PARLOR_TEST_FIXTURES) / "Levels/TripleMatch" / FixtureLevel, levels / FixtureLevel);
        // This path is relative to assets.Root(), so it starts with "game" and lands in the same
        // tree as root.
        assets.Write("game/StreamingAssets/Configs/Sequences/TripleMatchLevelsSequence.json",
                     R"({"sequence_name": "TripleMatchLevelsSequence", "loop_from_level": 1, "levels": [
                         {"difficulty": "normal", "mini_game_type": "triple_match", "skip_reward": false,
                          "uuid": "7e1a0000-0000-4000-8000-000000000001"}]})");
        Build(root);
        ASSERT_LT(RunToMainMenu(), 5.0);
    }
    std::shared_ptr<GameMetaModelContainer> Meta() { return Find<IModelContainerService>().GetContainer<GameMetaModelContainer>(); }
    // Asks the service on each call, so it follows a retry to the new container and gives null
    // once the level has ended.
    std::shared_ptr<TRMModelContainer> Level() { return Find<IModelContainerService>().GetContainer<TRMModelContainer>(); }
    // Needs a running level, because Level() is used without a null check.
    void CollectFirst(TRMGameItemType kind) {
        for (const auto& item : Level()->Items)
            if (item->ItemType == kind) return TRMCollectItemCommandExtensions::ExecuteTRMCollectItemCommand(Find<CommandService>(), item);
        ADD_FAILURE() << "none on the field";
    }
};

TEST_F(TRMBootTest, TheLevelStartSetsUpATripleMatchLevelThatItsBoostersAndCollectsPlayToAWin) {
    Boot();
    auto& commands = Find<CommandService>();
    // The dispatch finds a game's booster commands by name, so a command that is not registered,
    // or is registered under another name, shows up here and not first when a player uses the
    // booster.
    for (const char* name : {"TRMAddExtraTimeBoosterCommand", "TRMResetTrayItemsCommand", "TRMTimeFreezeCommand",
                             "TRMMagnetBoosterCommand", "TRMShuffleBoosterCommand"})
        EXPECT_NE(Find<BoosterDispatchService>().FindGameCommand(name), nullptr) << name;
    const auto* config = Find<ConfigService>().GetConfigSingleton<TRMConfig>();
    ASSERT_NE(config, nullptr) << "the shipped config is the singleton";
    EXPECT_EQ(config->TraySlotCount(), 7);
    EXPECT_GT(config->Hint().LatePoolSize(), 0);

    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(commands, MiniGameType::TripleMatch);
    ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
    start.Execute();
    auto level = Level();
    ASSERT_NE(level, nullptr) << "the start built the level";
    // Compares addresses: the level uses the shared config object and not a copy of it.
    EXPECT_EQ(level->Config, config);
    EXPECT_EQ(level->Items.size(), 15u);
    ASSERT_EQ(level->Objectives.size(), 2u);
    EXPECT_EQ(level->InitialTimeInSeconds(), 90);
    EXPECT_TRUE(level->IsTimeBasedLevel());

    // A retry ends the level and sets it up afresh.
    RetryMinigameCommandExtensions::ExecuteRetryMinigameCommand(commands);
    ASSERT_NE(Level(), nullptr);
    // The test still holds the old container through level, so the new one cannot have been given
    // the same address by chance.
    EXPECT_NE(Level(), level) << "a new container";
    level = Level();

    // The magnet comes through the booster dispatch: the larger objective, three items of it.
    auto& magnet = ApplyBoosterCommandExtensions::GetApplyBoosterCommand(commands, BoosterConfigConstants::Booster_Magnet,
                                                                         std::shared_ptr<BoosterAdditionalDataBase>());
    ASSERT_TRUE(magnet.CanExecute()) << magnet.GetStatus()->ReasonMessage;
    magnet.Execute();
    // The tray is empty after the retry, so the three items come from the field: 15 - 3 = 12.
    EXPECT_EQ(level->Items.size(), 12u);
    EXPECT_EQ(level->Objectives[0]->Count, 3);

    // Three of each kind are enough to win, so the magnet's items must have counted towards the
    // goals.
    for (int i = 0; i < 3; ++i) CollectFirst(TRMGameItemType::Item1);
    for (int i = 0; i < 3; ++i) CollectFirst(static_cast<TRMGameItemType>(1));
    // The flags are still readable because level shares ownership of the container that the
    // service has let go.
    EXPECT_TRUE(level->IsLevelSolved());
    EXPECT_FALSE(level->IsLevelFailed());
    EXPECT_EQ(Level(), nullptr) << "the win ended the level";
    EXPECT_FALSE(Meta()->LevelProgressionModel.CurrentlyPlayingSequenceEntry.has_value());
    EXPECT_EQ(Meta()->LevelProgressionModel.GetMinigameProgression(MiniGameType::TripleMatch)->CurrentLevelIndex, 1);
}

}  // namespace
}  // namespace parlor::triplematch
