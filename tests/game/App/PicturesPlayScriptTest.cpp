#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <utility>

#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// A tour of the shipped game, headless through the real boot: one script a row, from the save
// that reaches its screens, each screen checked by "expect pictures", so a visible image that is
// a blank white block or names a sprite nobody drew fails the run with the image's path.
struct Tour {
    const char* script;
    const char* save;                          // a fixture save, or null for a new player
    std::optional<std::pair<int, int>> level;  // (MiniGameType, level index) to start from
    const char* picture;                       // one of the run's screenshots
    bool broke = false;                        // no coins and no extra bottles, so buying leads to the shop
};

void PrintTo(const Tour& tour, std::ostream* out) { *out << tour.script; }

class PicturesPlayScriptTest : public testing::TestWithParam<Tour> {};

TEST_P(PicturesPlayScriptTest, EveryScreenOnTheWayShowsEveryPicture) {
    const Tour& tour = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("parlor-pictures-" + std::to_string(::getpid()) + "-" + tour.script);
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    if (tour.save) parlor::test::InstallPlayScriptSave(tour.save, dir / "data");
    if (tour.level) parlor::test::SetSavedLevelIndex(dir / "data", tour.level->first, tour.level->second);
    if (tour.broke)
        for (const parlor::SerializableGuid& resource : {parlor::ResourceConfigConstants::Coins, parlor::ResourceConfigConstants::Booster_ExtraSpace})
            parlor::test::SetSavedResource(dir / "data", resource.ToString(), 0);

    const parlor::test::CommandRun run = parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" +
                                                             (dir / "data").string() + "' --script '" + PARLOR_TEST_FIXTURES +
                                                             "/PlayScripts/" + tour.script + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(std::string(tour.script) + " passed"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / tour.picture)) << tour.picture;
    fs::remove_all(dir);
}

// Column sort is game 1, tile sort 3, liquid sort 5, table sort 0.
INSTANTIATE_TEST_SUITE_P(
    Shipped, PicturesPlayScriptTest,
    testing::Values(Tour{"pictures_menu.play", "liquid_sort_unlocked.json", std::nullopt, "pictures_start_liquid_sort.png"},
                    Tour{"pictures_column_sort.play", "liquid_sort_unlocked.json", std::pair{1, 5}, "pictures_lives.png"},
                    Tour{"pictures_mastery.play", "liquid_sort_unlocked.json", std::pair{1, 8}, "pictures_mastery.png"},
                    Tour{"pictures_liquid_sort.play", "liquid_sort_unlocked.json", std::pair{5, 10}, "pictures_liquid_sort_shop.png", true},
                    Tour{"pictures_table_sort.play", "table_sort_nine_won.json", std::pair{0, 6}, "pictures_table_sort_box.png"},
                    Tour{"pictures_table_sort_dispenser.play", "table_sort_nine_won.json", std::pair{0, 10}, "pictures_table_sort_dispenser.png"},
                    Tour{"pictures_tile_sort.play", "tile_sort_sixth_level.json", std::nullopt, "pictures_tile_sort_hud.png"},
                    Tour{"pictures_closet_sort.play", "closet_sort_unlocked.json", std::nullopt, "pictures_closet_sort_hud.png"},
                    Tour{"pictures_triple_match.play", "triple_match_level_27.json", std::nullopt, "pictures_triple_match_hud.png"},
                    Tour{"pictures_unlock_choice.play", "liquid_sort_one_star_short.json", std::nullopt, "pictures_unlock_choice.png"}),
    [](const testing::TestParamInfo<Tour>& info) {
        std::string name = fs::path(info.param.script).stem().string();
        std::erase(name, '_');
        return name;
    });

}  // namespace
