/*
 * Boots the running game and checks that its level registry ties each listed mini-game to the
 * right level class and has a reader for it. It then loads a real liquid-sort level through that
 * registry and looks up the tutorial script type among the config assets.
 */
#include "Game/Core/GameLevelTypes.h"

#include <gtest/gtest.h>

#include <string>

#include "Framework/Vantor/Configs/ConfigTypeRegistry.h"
#include "Game/Core/Tutorial/TutorialFlowConfig.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "support/BootSceneFixture.h"

namespace parlor::gameleveltypestest {

class GameLevelTypesTest : public test::BootSceneTest {};

TEST_F(GameLevelTypesTest, TheRunningGameMapsEveryMiniGameToItsLevelClass) {
    Build();
    Tick();  // the services start on the first frame
    JsonConfigService& levels = Find<JsonConfigService>();
    struct Case {
        MiniGameType type;
        const char* className;
        bool built;
    };
    const Case cases[] = {
        {MiniGameType::TableSort, "TableSortLevelData", true},
        {MiniGameType::ColumnSort, "ColumnSortLevelData", true},
        {MiniGameType::ClosetSort, "ClosetSortLevelData", true},
        {MiniGameType::TileSort, "TileSortLevelData", true},
        {MiniGameType::ColumnSortExt, "ColumnSortLevelData", true},
        {MiniGameType::LiquidSort, "LiquidSortLevelData", true},
        {MiniGameType::ArrowsAway, "ARALevelData", true},
        {MiniGameType::CaptureCat, "CaptureCatLevelData", true},
        {MiniGameType::TripleMatch, "TRMLevelData", true},
    };
    // Comparing the counts catches an entry registered without a row here, so a new mini-game
    // needs a row in the table. The two column-sort types share one class name but count as two
    // entries.
    EXPECT_EQ(levels.LevelTypes().Count(), std::size(cases));
    for (const auto& c : cases) {
        const LevelTypeMap::Entry* entry = levels.LevelTypes().Find(c.type);
        ASSERT_NE(entry, nullptr) << MiniGameTypeName(c.type);
        EXPECT_EQ(entry->ClassName, c.className);
        // Read is tested for being set, not called; the level load below exercises a reader.
        EXPECT_EQ(static_cast<bool>(entry->Read), c.built) << MiniGameTypeName(c.type);
    }

    // A shipped liquid-sort level reads into its own class.
    const LevelSequenceData& sequence = levels.GetNamedLevelSequence("LiquidSortLevelsSequence");
    ASSERT_FALSE(sequence.Levels.empty());
    // The cast gives null if the level was read into any other class, so this checks the type as
    // well as the loading.
    EXPECT_NE(std::dynamic_pointer_cast<liquidsort::LiquidSortLevelData>(levels.GetLevelData(0, sequence, 0)), nullptr);
    EXPECT_NE(Find<ConfigService>().Types().Find(typeid(TutorialFlowConfig)), nullptr) << "tutorial scripts are config assets";
}

}  // namespace parlor::gameleveltypestest
