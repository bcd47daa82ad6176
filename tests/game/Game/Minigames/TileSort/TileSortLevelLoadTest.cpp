#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Minigames/TileSort/TileSortLevelData.h"
#include "Game/Minigames/TileSort/TileSortLevelReader.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "support/GlobalContextFixture.h"
#include "support/RefusedLevelFiles.h"
#include "support/TempAssetFolder.h"

namespace parlor::tilesort {
namespace {

constexpr test::RefusedLevelFile Playable[] = {{"playable", ""}};
constexpr test::RefusedLevelFile OtherGame[] = {{"other_game", "The file is a level of ColumnSort, not of TileSort."}};

// The level files of the fuzz corpus, read as the game reads a sequence's levels.
class TileSortLevelLoadTest : public test::GlobalContextTest {
protected:
    TileSortLevelLoadTest() {
        AddService<CrashlyticsService>();
        service = &AddService<JsonConfigService>();
        TileSortLevelReader::Register(service->LevelTypes());
        playable = test::WriteRefusedLevels(files, "TileSort", "tile_sort_levels", Playable).front();
        otherGame = test::WriteRefusedLevels(files, "TileSort", "tile_sort_levels", OtherGame).front();
        refusedIds = test::WriteRefusedLevels(files, "TileSort", "tile_sort_levels", test::TileSortRefusedFiles);
        StreamingAssetsFileUtil::Initialize(files.Root() / "StreamingAssets");
        Boot();
    }
    // The one error the read logged.
    std::string RefusalLogged(const Guid& id) {
        console.Clear();
        EXPECT_EQ(service->GetLevelData(id, MiniGameType::TileSort), nullptr);
        EXPECT_EQ(console.Count(engine::LogType::Error), 1u);
        for (const auto& line : console.Lines())
            if (line.type == engine::LogType::Error) return line.text;
        return {};
    }

    test::TempAssetFolder files{"tile-sort-levels"};
    JsonConfigService* service = nullptr;
    Guid playable;
    Guid otherGame;
    std::vector<Guid> refusedIds;
};

// Each at once, without a freeze or an overflow on the way: none opens an invisible board or
// one won before the first tap.
TEST_F(TileSortLevelLoadTest, RefusesEveryLevelFileThatCannotBePlayedWithItsReason) {
    ASSERT_NE(std::dynamic_pointer_cast<TileSortLevelData>(service->GetLevelData(playable, MiniGameType::TileSort)), nullptr);
    for (std::size_t i = 0; i < refusedIds.size(); ++i) {
        const test::RefusedLevelFile& refused = test::TileSortRefusedFiles[i];
        SCOPED_TRACE(refused.name);
        const std::string line = RefusalLogged(refusedIds[i]);
        EXPECT_NE(line.find(refused.reason), std::string::npos) << line;
    }
}

// The folder and the sequence decide the game: a file naming another game is refused, not
// played in that game's scene.
TEST_F(TileSortLevelLoadTest, AFileNamingAnotherGameIsRefused) {
    const std::string line = RefusalLogged(otherGame);
    EXPECT_NE(line.find(OtherGame[0].reason), std::string::npos) << line;
}

}  // namespace
}  // namespace parlor::tilesort
