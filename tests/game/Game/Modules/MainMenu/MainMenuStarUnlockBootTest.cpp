#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameCollectionConfig.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/MainMenu/MultiGameplayCellView.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Game/Modules/MainMenu/MultiGameplayRowCellView.h"
#include "Game/Modules/MainMenu/MultiGameplayScrollView.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/FixtureGameTest.h"
#include "support/PlayScriptSaves.h"

namespace parlor {
namespace {

// From the save of a player with five column-sort wins, tile sort being unlocked at 0 of its 7
// local stars: three stars gained fly into tile sort's card, which fills to 3 of 7 and stays
// being unlocked.
class MainMenuStarUnlockBootTest : public test::FixtureGameTest {};

TEST_F(MainMenuStarUnlockBootTest, StarsGainedFlyIntoTheCardOfTheGameBeingUnlocked) {
    test::InstallPlayScriptSave("closet_sort_unlocked.json", data.Root());
    Build();
    test::FixtureMiniGame::Register(*engine);
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(30);
    MultiGameplayMainMenuScreen* menu = nullptr;
    Find<IUiManagerService>().TryGetTopWindow(ScreenIds::MainMenu, menu);
    ASSERT_NE(menu, nullptr);
    MultiGameplayScrollView& grid = *menu->ScrollView();
    LevelProgressionDataProvider& progression = ServiceLocator::Global().Get<LevelProgressionDataProvider>();
    ASSERT_EQ(progression.UnlockingMiniGame(), MiniGameType::TileSort);
    AddResourcesCommandExtensions::ExecuteAddResourcesCommand(Commands(), ResourceCollection{ResourceData(ResourceConfigConstants::Stars, 3)},
                                                              ResourceChanged::Source::Cheat, std::optional<std::string>());
    const auto local = progression.GetLocalUnlockProgress(MiniGameType::TileSort);
    ASSERT_EQ(local.first, 3);

    grid.PlayStarUnlockSequence(3);
    ASSERT_EQ(grid.SequenceEntries().size(), 1u);
    const UnlockSequenceEntry& entry = grid.SequenceEntries().front();
    EXPECT_EQ(entry.StarsBeforeAnim, 0);
    EXPECT_EQ(entry.StarsToEarn, 3);
    EXPECT_FALSE(entry.WillUnlock);
    EXPECT_TRUE(grid.IsStarSequencePlaying());
    // Seen from the grid's far end, the sequence glides the receiving card's row to the middle.
    engine::RecyclingScrollList& list = *grid.GetViews().gridScrollList.Get();
    list.SetScrollPosition(list.MaxScrollPosition());
    const float from = list.ScrollPosition();
    const int row = entry.DataIndex / std::max(1, grid.GetViews().columnCount);
    const float to = std::clamp(list.PositionOfDataIndex(row, 0.5f, 0), 0.0f, list.MaxScrollPosition());
    ASSERT_GT(std::abs(from - to), 10.0f) << "the row is away from the middle";
    Tick(9);
    const float midway = list.ScrollPosition();
    EXPECT_GT(std::abs(midway - from), 1.0f) << "moving";
    EXPECT_GT(std::abs(midway - to), 1.0f) << "not there at once";
    Tick(12);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), to);
    ASSERT_TRUE(TickUntil([&] { return !grid.IsStarSequencePlaying(); }, 300));
    EXPECT_EQ(grid.ArrivedStars(), 3);
    UnlockSequenceEntry last = grid.SequenceEntries().front();
    EXPECT_EQ(last.ArrivedParticles, 3);
    MultiGameplayCellView* card = last.CellView.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CurrentState(), LevelSequenceState::Unlocking);
    EXPECT_EQ(card->GetParts().progressBarSliderText->GetText(), "3/" + std::to_string(local.second));
    EXPECT_FLOAT_EQ(card->GetParts().progressBarSlider->Value(), 3);
}

// A new player offered four first games: the tapped card grows, swaps places with the first card,
// unlocks, and its index (row × 2 + slot; the first card itself 0) is recorded before its game opens.
class MainMenuInitialChoiceBootTest : public test::FixtureGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(MainMenuInitialChoiceBootTest, TheChosenCardSwapsWithTheFirstAndItsIndexIsRecorded) {
    const int slot = GetParam();
    Build();
    test::FixtureMiniGame::Register(*engine);
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(30);
    LevelProgressionDataProvider& progression = ServiceLocator::Global().Get<LevelProgressionDataProvider>();
    progression.GetMinigameCollectionConfig()->InitialMinigameSelectionCount = 4;
    auto meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
    meta->LevelProgressionModel.HasSelectedInitialGameOption = false;
    MultiGameplayMainMenuScreen* menu = nullptr;
    Find<IUiManagerService>().TryGetTopWindow(ScreenIds::MainMenu, menu);
    ASSERT_NE(menu, nullptr);
    MultiGameplayScrollView& grid = *menu->ScrollView();
    grid.Refresh();
    Tick(2);
    ASSERT_TRUE(grid.GetMinigameEntry(0, slot).IsInitialChoice);
    auto* row = grid.RowView(0)->GetComponent<MultiGameplayRowCellView>();
    MultiGameplayCellView* chosen = row->Slots()[static_cast<std::size_t>(slot)];
    MultiGameplayCellView* first = row->Slots()[0];
    const engine::Vector3 firstPlace = first->TweenContainer()->Position();
    const engine::Vector3 chosenPlace = chosen->TweenContainer()->Position();

    grid.OnMinigameClicked(0, slot, *chosen);
    EXPECT_TRUE(grid.IsInitialChoicePlaying());
    EXPECT_TRUE(grid.IsSelectionLocked());
    EXPECT_TRUE(chosen->GetParts().initialSelectGlow->ActiveSelf());
    Tick(45);  // past the grow, the pause and the swap
    EXPECT_NEAR(chosen->TweenContainer()->Position().x, firstPlace.x, 1.0f);
    EXPECT_NEAR(first->TweenContainer()->Position().x, chosenPlace.x, 1.0f);
    EXPECT_FALSE(meta->LevelProgressionModel.HasSelectedInitialGameOption) << "recorded only at the end";
    // The menu goes once the game opens, so only the save is asked from here on.
    ASSERT_TRUE(TickUntil([&] { return meta->LevelProgressionModel.HasSelectedInitialGameOption; }, 300));
    EXPECT_EQ(meta->LevelProgressionModel.SelectedInitialGameOptionIndex, slot);
}

INSTANTIATE_TEST_SUITE_P(Slots, MainMenuInitialChoiceBootTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace parlor
