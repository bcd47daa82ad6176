/*
 * Boots the whole game and checks liquid sort against the configs and levels it ships with. Each
 * test first runs to the main menu, then finds services and model containers through the running
 * game and drives levels with the same start, booster and end commands. The level container exists
 * between a start and an end, so its presence shows whether a start took effect, and a level must
 * be ended before the next one is started.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/LiquidSort/Commands/AddExtraBottleCommand.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortConstants.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortRules.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortLayoutConfig.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/LiquidSortViewConfig.h"
#include "Game/Modules/Booster/ApplyBoosterCommand.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/StartLevelEditorMinigameCommand.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "support/BootSceneFixture.h"

namespace parlor::liquidsort {
namespace {

class LiquidSortBootTest : public parlor::test::BootSceneTest {
protected:
    // Has to come first in each test, since the lookups below need the services that booting
    // provides. The run to the main menu must report less than 5.0.
    void Boot() {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
    }
    std::shared_ptr<GameMetaModelContainer> Meta() { return Find<IModelContainerService>().GetContainer<GameMetaModelContainer>(); }
    // Looks the container up anew on each call instead of keeping it, so the result turns null
    // once the level has been ended.
    std::shared_ptr<LiquidSortModelContainer> Level() { return Find<IModelContainerService>().GetContainer<LiquidSortModelContainer>(); }
};

// Two colours count as the same when red, green and blue each differ by less than 0.05. Red values
// of 0.50 and 0.54 match if the other channels do, while 0.50 and 0.56 are enough to tell them
// apart. Alpha is ignored.
bool SameColor(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
}

TEST_F(LiquidSortBootTest, TheShippedViewAndLayoutConfigsCoverEveryColourAndRowLength) {
    Boot();
    auto& configs = Find<ConfigService>();
    const auto* view = configs.GetConfigSingleton<LiquidSortViewConfig>();
    ASSERT_NE(view, nullptr);
    std::vector<engine::Color> fills;
    for (const columnsort::RodItemColor color : LiquidSortConstants::ColorsOrder) {
        BottleItemConfig* config = nullptr;
        // The lookup fills config, so this has to stop the test on failure before the fill colour
        // is read through the pointer.
        ASSERT_TRUE(view->TryGetItemView(columnsort::RodItem::Donut, color, config, &configs)) << columnsort::RodItemColorName(color);
        const engine::Color fill = config->FillColor.ToColor();
        EXPECT_FALSE(SameColor(fill, view->HiddenColor())) << columnsort::RodItemColorName(color) << " looks hidden";
        // Each fill is compared with those collected before it, which covers every pair once. It
        // is added to the list afterwards, so it never meets itself.
        for (const engine::Color& other : fills) EXPECT_FALSE(SameColor(fill, other)) << columnsort::RodItemColorName(color);
        fills.push_back(fill);
    }
    const auto* layouts = configs.GetConfigSingleton<LiquidSortLayoutConfig>();
    ASSERT_NE(layouts, nullptr);
    EXPECT_GE(layouts->_bottleSpaces.size(), 7u) << "a spacing for each row of 1 to 7 bottles";
    // For each count the rows must hold exactly that many bottles, none lost or added, and no row
    // may be longer than the platform limit.
    for (int count = 1; count <= 20; ++count) {
        const PlatformLayoutConfig rows = layouts->GetLayout(count, "", 7);
        EXPECT_EQ(LiquidSortLayoutConfig::PlatformsSum(&rows._platforms), count);
        for (const int row : rows.Platforms()) EXPECT_LE(row, LiquidSortLayoutConfig::MaxBottleOnThePlatform) << count;
    }
}

TEST_F(LiquidSortBootTest, EveryShippedLevelStartsThroughTheLevelStartAndItsBoostersAreDispatched) {
    Boot();
    auto& commands = Find<CommandService>();
    for (const char* name : {"AddExtraBottleCommand", "LQSUndoCommand", "LQSShuffleBoosterCommand"})
        EXPECT_NE(Find<BoosterDispatchService>().FindGameCommand(name), nullptr) << name;

    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        // The progression picks the level to start, so the index is set before the start command
        // is fetched and run.
        Meta()->LevelProgressionModel.GetMinigameProgression(MiniGameType::LiquidSort)->CurrentLevelIndex = index;
        auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(commands, MiniGameType::LiquidSort);
        ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
        start.Execute();
        auto level = Level();
        ASSERT_NE(level, nullptr) << "the start built the level";
        EXPECT_NE(level->ViewConfig, nullptr);
        ASSERT_TRUE(level->PlatformSizes.has_value());
        // The row sizes must add up to the number of bottles; otherwise some bottle would have no
        // place in the rows, or a place would have no bottle.
        EXPECT_EQ(std::accumulate(level->PlatformSizes->begin(), level->PlatformSizes->end(), 0), static_cast<int>(level->Bottles.size()));
        EXPECT_TRUE(level->CanPlay());
        // A level that began solved would leave the player nothing to do.
        EXPECT_FALSE(LiquidSortRules::IsSolved(level->Bottles));
        for (const auto& bottle : level->Bottles)
            for (const BottleItemModel& item : bottle->Items)
                EXPECT_TRUE(item.IsEmpty() || item.Config.Get(&Find<ConfigService>()) != nullptr);

        // The extra-bottle booster reaches the level through the booster dispatch.
        auto& apply = ApplyBoosterCommandExtensions::GetApplyBoosterCommand(commands, BoosterConfigConstants::Booster_ExtraSpace,
                                                                            std::shared_ptr<BoosterAdditionalDataBase>());
        // The booster gets null additional data, because adding a bottle needs no bottle to be
        // chosen.
        ASSERT_TRUE(apply.CanExecute()) << apply.GetStatus()->ReasonMessage;
        const std::size_t before = level->Bottles.size();
        apply.Execute();
        EXPECT_EQ(level->Bottles.size(), before + 1);
        // The count is 1 on each of the three passes, so extra bottles used in one level do not
        // carry over to the next.
        EXPECT_EQ(level->ExtraBottlesCount, 1);

        // Ending the level removes its container, which leaves a clean state for the next index.
        EndMinigameCommandExtensions::ExecuteEndMinigameCommand(commands);
        EXPECT_EQ(Level(), nullptr);
    }
}

TEST_F(LiquidSortBootTest, TheLevelEditorStartSetsUpItsLevelOrRefusesOneThatCannotBePlayed) {
    Boot();
    auto& commands = Find<CommandService>();
    using columnsort::RodElement;
    // Builds one filled slot of the given colour. A default-constructed RodElement, as in empty
    // below, is an empty slot.
    const auto unit = [](columnsort::RodItemColor color) {
        return RodElement{columnsort::RodElementType::Item, {columnsort::RodItem::Donut, color}};
    };
    const RodElement b = unit(columnsort::RodItemColor::Blue), r = unit(columnsort::RodItemColor::Red), empty{};
    auto level = std::make_shared<LiquidSortLevelData>(Guid::NewGuid());
    // Four blues and four reds fill two bottles of four and the third is empty, so each colour has
    // exactly the units that complete one bottle.
    level->Rods = {columnsort::RodData(columnsort::RodType::Normal, {}, {b, b, r, r}),
                   columnsort::RodData(columnsort::RodType::Normal, {}, {r, r, b, b}),
                   columnsort::RodData(columnsort::RodType::Normal, {}, {empty, empty, empty, empty})};
    auto& start = StartLevelEditorMinigameCommandExtensions::GetStartLevelEditorMinigameCommand(
        commands, std::shared_ptr<IMiniGameLevelData>(level));
    ASSERT_TRUE(start.CanExecute()) << start.GetStatus()->ReasonMessage;
    start.Execute();
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->Bottles.size(), 3u);
    // The playable level is ended before the broken one is tried, so that a null Level() at the
    // end shows no level was set up from it.
    EndMinigameCommandExtensions::ExecuteEndMinigameCommand(commands);

    level->Rods[0].Items.pop_back();  // three reds left of four
    // Bottle 0 becomes b, b, r, b. It still holds four units, but the board now has five blues and
    // three reds, so neither colour matches the capacity of 4.
    level->Rods[0].Items.push_back(b);
    // The command is fetched again after the change and receives the same level object, now
    // edited.
    auto& broken = StartLevelEditorMinigameCommandExtensions::GetStartLevelEditorMinigameCommand(
        commands, std::shared_ptr<IMiniGameLevelData>(level));
    std::shared_ptr<const StartLevelEditorMinigameCommand::Status> status;
    EXPECT_FALSE(broken.CanExecute(status, true));
    EXPECT_EQ(status->ReasonMessage, "Color Yellow has 5 units; every color needs 4, the bottles' capacity");
    EXPECT_EQ(Level(), nullptr);
}

}  // namespace
}  // namespace parlor::liquidsort
