#include <gtest/gtest.h>

#include <string>

#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/MainMenu/MultiGameplayCellView.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Game/Modules/MainMenu/MultiGameplayScrollView.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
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

}  // namespace
}  // namespace parlor
