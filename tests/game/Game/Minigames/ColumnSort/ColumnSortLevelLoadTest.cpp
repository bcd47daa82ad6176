/*
 * Checks that column-sort level files pass through a reader that refuses levels nobody can win.
 * The first fixture writes small level files into a temporary asset folder, registers the reader
 * with the config service and boots; its tests then request levels by GUID and compare the logged
 * errors. The second fixture boots the game through BootScene on a copy of the real assets,
 * requires each shipped level to load and validate, and adds one unwinnable file that must be
 * refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelReader.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelValidator.h"
#include "Game/Modules/Main/BootScene.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/GlobalContextFixture.h"
#include "support/RefusedLevelFiles.h"
#include "support/TempAssetFolder.h"
#include "support/TestPaths.h"

namespace parlor::columnsort {
namespace {

using nlohmann::json;

// Both ids are written into both game folders, so the same GUID exists twice and the requested
// game type decides which file is read.
constexpr const char* Playable = "7e000000-0000-4000-8000-000000000001";
constexpr const char* Frozen = "7e000000-0000-4000-8000-000000000002";

// Builds one rod with the given number of slots, bottom first. Colours fill the lowest slots as
// visible pieces and the rest become empty slots: two colours in four slots give two pieces and
// two empties. Colours beyond the slot count are dropped.
json RodJson(int type, std::vector<int> colors, int slots) {
    json items = json::array();
    for (int i = 0; i < slots; ++i) {
        if (i < static_cast<int>(colors.size()))
            items.push_back({{"type", 1}, {"item_data", {{"id", 0}, {"color", colors[static_cast<std::size_t>(i)]}}}});
        else
            items.push_back({{"type", 0}});
    }
    return {{"type", type}, {"items", items}};
}

class ColumnSortLevelLoadTest : public test::GlobalContextTest {
protected:
    ColumnSortLevelLoadTest() {
        AddService<CrashlyticsService>();
        service = &AddService<JsonConfigService>();
        // The reader, the level files and the asset root are all set up before Boot runs at the
        // end of this constructor, so keep Boot last when adding to it.
        ColumnSortLevelReader::Register(service->LevelTypes());
        for (const char* folder : {"ColumnSort", "ColumnSortExt"}) {
            Write(folder, Playable, {RodJson(0, {6, 6, 6, 6}, 4), RodJson(0, {}, 4)});
            // Rod type 2 is frozen. It holds four pieces of one colour, so the refusal comes from
            // the rod being stuck and not from the colours.
            Write(folder, Frozen, {RodJson(2, {6, 6, 6, 6}, 4), RodJson(0, {}, 4)});
        }
        refusedIds = test::WriteRefusedLevels(files, "ColumnSort", "column_sort_levels", test::ColumnSortRefusedFiles);
        StreamingAssetsFileUtil::Initialize(files.Root() / "StreamingAssets");
        Boot();
    }
    void Write(const std::string& folder, const char* id, json rods) {
        // The file name carries the folder name and the GUID, and the GUID is repeated inside as
        // "uuid". The refusal test rebuilds this same path for its expected message.
        files.Write("StreamingAssets/Configs/" + folder + "/" + folder + "_" + id + ".json",
                    json{{"uuid", id}, {"seed", 3}, {"rods", std::move(rods)}}.dump());
    }
    // Keeps only error lines, in the order they were logged, so that other console output does not
    // upset the exact comparisons.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : console.Lines())
            if (line.type == engine::LogType::Error) errors.push_back(line.text);
        return errors;
    }

    test::TempAssetFolder files{"column-sort-levels"};
    JsonConfigService* service = nullptr;
    // Those of test::ColumnSortRefusedFiles, in order.
    std::vector<Guid> refusedIds;
};

TEST_F(ColumnSortLevelLoadTest, BothColumnSortGamesReadTheirFilesAndRefuseUnwinnableOnes) {
    for (const MiniGameType type : {MiniGameType::ColumnSort, MiniGameType::ColumnSortExt}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The cast yields null both for a refused level and for a record of another type, so the
        // check below covers both.
        const auto level = std::dynamic_pointer_cast<ColumnSortLevelData>(service->GetLevelData(Guid::Parse(Playable), type));
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Rods.size(), 2u);
        EXPECT_EQ(service->GetLevelData(Guid::Parse(Frozen), type), nullptr);
    }
    const auto refusal = [&](const std::string& folder) {
        return std::string("[GameLevelProvider] Failed to deserialize level ") + Frozen +
               ": The level cannot be played: Rod 0 is frozen but holds 4 pieces; nothing ever moves them, so the level cannot "
               "be won. (file " +
               (files.Root() / "StreamingAssets/Configs" / folder / (folder + "_" + Frozen + ".json")).string() + ")";
    };
    // Comparing the full list proves that each game logged exactly one error, in loop order, and
    // that the playable files logged none.
    EXPECT_EQ(Errors(), (std::vector<std::string>{refusal("ColumnSort"), refusal("ColumnSortExt")}));
}

TEST_F(ColumnSortLevelLoadTest, RefusesEveryLevelFileThatCannotBeWonWithItsReason) {
    for (std::size_t i = 0; i < refusedIds.size(); ++i) {
        const test::RefusedLevelFile& refused = test::ColumnSortRefusedFiles[i];
        SCOPED_TRACE(refused.name);
        // Cleared for each file, so the single error expected below belongs to this level and not
        // to an earlier one.
        console.Clear();
        EXPECT_EQ(service->GetLevelData(refusedIds[i], MiniGameType::ColumnSort), nullptr);
        const std::vector<std::string> errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        // The reason is matched together with the text before and after it, so a message that
        // merely contains it within a longer reason does not pass.
        EXPECT_NE(errors[0].find(std::string(": The level cannot be played: ") + refused.reason + " (file "), std::string::npos) << errors[0];
    }
}

// The game as it boots reads column-sort levels through the checking reader, and every level it
// ships passes the check.
class ColumnSortShippedLevelsTest : public test::EngineTest {
protected:
    ColumnSortShippedLevelsTest() { engine::Console::SetStderrEnabled(false); }
    // The engine is torn down in the destructor body, before the member below is destroyed, so the
    // data folder still exists while the engine shuts down.
    ~ColumnSortShippedLevelsTest() override { engine.reset(); }

    test::TempAssetFolder data{"column-sort-boot"};
};

TEST_F(ColumnSortShippedLevelsTest, TheBootedGameReadsEveryShippedLevelAsPlayableAndRefusesAnUnwinnableOne) {
    // The game's own assets, and one level that cannot be won beside its shipped ones.
    test::TempAssetFolder assets{"column-sort-assets"};
    // Works on a copy, because an unwinnable level is added next and the real asset folder must
    // stay unchanged.
    std::filesystem::copy(PARLOR_ASSETS_DIR, assets.Root(), std::filesystem::copy_options::recursive);
    const auto folder = assets.Root() / "StreamingAssets/Configs/ColumnSort";
    // The list is gathered before the unwinnable file is written. Collected afterwards, it would
    // include that file and the loop expecting playable levels would fail.
    std::vector<std::filesystem::path> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") shipped.push_back(entry.path());
    // Without this check an empty folder would let the loop below pass without testing a single
    // level.
    ASSERT_FALSE(shipped.empty());
    assets.Write(std::string("StreamingAssets/Configs/ColumnSort/ColumnSort_") + Frozen + ".json",
                 json{{"uuid", Frozen}, {"rods", {RodJson(2, {6, 6, 6, 6}, 4), RodJson(0, {}, 4)}}}.dump());

    BootScene::Setup setup;
    setup.dataDirectory = data.Root();
    setup.assetsRoot = assets.Root();
    BootScene::Register(engine->Scenes().Registry(), setup);
    BootScene::Build(engine->Scenes().ActiveScene(), setup);
    Tick();
    auto& levels = *engine->Scenes().ActiveScene().Find("GlobalContext")->GetComponentInChildren<JsonConfigService>(true);

    for (const auto& path : shipped) {
        const std::string stem = path.stem().string();
        // The GUID is what follows the first underscore of the stem: "ColumnSort_7e00..." gives
        // "7e00...". A shipped file named otherwise breaks this parsing.
        const Guid id = Guid::Parse(stem.substr(stem.find('_') + 1));
        const auto level = std::dynamic_pointer_cast<ColumnSortLevelData>(levels.GetLevelData(id, MiniGameType::ColumnSort));
        ASSERT_NE(level, nullptr) << stem;
        // Validate returns its reason as text, so an empty result means playable. It is called
        // again here to check the loaded record itself, not just the reader's decision.
        EXPECT_TRUE(ColumnSortLevelValidator::Validate(*level).empty()) << stem;
    }
    EXPECT_EQ(levels.GetLevelData(Guid::Parse(Frozen), MiniGameType::ColumnSort), nullptr);
}

}  // namespace
}  // namespace parlor::columnsort
