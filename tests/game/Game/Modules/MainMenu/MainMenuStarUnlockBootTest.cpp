/*
 * Runs the booted main menu's grid through its animated sequences: stars flying into the card of
 * the game being unlocked, the scroll hint moving with the rows, and a new player's choice of a
 * first game. Each test boots to the menu, takes the scroll view from it, starts a sequence by
 * calling the grid directly and then samples positions, texts and counters after chosen numbers of
 * frames. The frame counts therefore follow the lengths of the animations, and changing a duration
 * means changing them too. The saved model is compared with what the cards show, because the two
 * change at different times.
 */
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
#include "Game/Modules/MainMenu/MainMenuAudioClips.h"
#include "Game/Modules/MainMenu/MultiGameplayCellView.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Game/Modules/MainMenu/MultiGameplayRowCellView.h"
#include "Game/Modules/MainMenu/MultiGameplayScrollView.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"
#include "support/FixtureGameTest.h"
#include "support/PlayScriptSaves.h"

namespace parlor {
namespace {

// The booted game's main menu with the fixture game as column sort's.
class MainMenuGridTest : public test::FixtureGameTest {
protected:
    // Ends with _grid set or with a fatal failure. A test that needs a particular save must
    // install it before calling this, as the boot reads it.
    void BootToGrid() {
        Build();
        test::FixtureMiniGame::Register(*engine);
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
        MultiGameplayMainMenuScreen* menu = nullptr;
        Find<IUiManagerService>().TryGetTopWindow(ScreenIds::MainMenu, menu);
        ASSERT_NE(menu, nullptr);
        _grid = menu->ScrollView();
        ASSERT_NE(_grid, nullptr);
    }
    // Not owned: it belongs to the open menu and is null until BootToGrid succeeds.
    MultiGameplayScrollView* _grid = nullptr;
};

// From the save of a player with five column-sort wins, tile sort being unlocked at 0 of its 7
// local stars: three stars gained fly into tile sort's card, which fills to 3 of 7 and stays
// being unlocked.
class MainMenuStarUnlockBootTest : public MainMenuGridTest {};

TEST_F(MainMenuStarUnlockBootTest, StarsGainedFlyIntoTheCardOfTheGameBeingUnlocked) {
    test::InstallPlayScriptSave("closet_sort_unlocked.json", data.Root());
    // A failed ASSERT inside a helper returns from the helper alone. This wrapper ends the test as
    // well, before the null _grid could be dereferenced.
    ASSERT_NO_FATAL_FAILURE(BootToGrid());
    MultiGameplayScrollView& grid = *_grid;
    LevelProgressionDataProvider& progression = ServiceLocator::Global().Get<LevelProgressionDataProvider>();
    ASSERT_EQ(progression.UnlockingMiniGame(), MiniGameType::TileSort);
    // The stars enter the model first, and the sequence afterwards merely plays the gain. That is
    // why the progression already says 3 while the cards have yet to count them.
    AddResourcesCommandExtensions::ExecuteAddResourcesCommand(Commands(), ResourceCollection{ResourceData(ResourceConfigConstants::Stars, 3)},
                                                              ResourceChanged::Source::Cheat, std::optional<std::string>());
    const auto local = progression.GetLocalUnlockProgress(MiniGameType::TileSort);
    ASSERT_EQ(local.first, 3);

    grid.PlayStarUnlockSequence(3);
    ASSERT_EQ(grid.SequenceEntries().size(), 1u);
    const UnlockSequenceEntry& entry = grid.SequenceEntries().front();
    // The entry splits the model's 3 stars into 0 shown before and 3 to fly in. 0 + 3 is short of
    // the 7 needed, so it must not announce an unlock.
    EXPECT_EQ(entry.StarsBeforeAnim, 0);
    EXPECT_EQ(entry.StarsToEarn, 3);
    EXPECT_FALSE(entry.WillUnlock);
    EXPECT_TRUE(grid.IsStarSequencePlaying());
    // Seen from the grid's far end, the sequence glides the receiving card's row to the middle.
    engine::RecyclingScrollList& list = *grid.GetViews().gridScrollList.Get();
    // Moved to the far end before the first frame of the sequence, so that the glide has a
    // distance to cover.
    list.SetScrollPosition(list.MaxScrollPosition());
    const float from = list.ScrollPosition();
    // Integer division turns a card's index into its row: with 2 columns, index 5 is in row 5 / 2
    // = 2. The max keeps a column count of 0 from dividing by zero.
    const int row = entry.DataIndex / std::max(1, grid.GetViews().columnCount);
    // The aim is the row at the middle of the view (0.5), clamped to the scroll range because rows
    // near either end cannot reach the middle.
    const float to = std::clamp(list.PositionOfDataIndex(row, 0.5f, 0), 0.0f, list.MaxScrollPosition());
    ASSERT_GT(std::abs(from - to), 10.0f) << "the row is away from the middle";
    // Nine frames land inside the glide, and the twelve that follow carry it past its end.
    // Checking both moments tells a glide from a jump.
    Tick(9);
    const float midway = list.ScrollPosition();
    EXPECT_GT(std::abs(midway - from), 1.0f) << "moving";
    EXPECT_GT(std::abs(midway - to), 1.0f) << "not there at once";
    Tick(12);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), to);

    // The stars fly as drawn star sprites from the emitter to the card's progress-bar star, and
    // the card counts only what has landed.
    engine::UiParticleEmitter& stars = *grid.GetViews().gridStarParticles.Get();
    ASSERT_TRUE(TickUntil([&] { return stars.ParticleCount() > 0; }, 30));
    EXPECT_EQ(stars.Config().sprite, "icon_star");
    EXPECT_EQ(grid.ArrivedStars(), 0) << "none landed the moment they left";
    engine::GameObject* target = stars.attractorTarget ? &stars.attractorTarget.Get()->GetGameObject() : nullptr;
    ASSERT_NE(target, nullptr);
    // The name carries the card's data index; the same name is used below to check that the target
    // has been removed.
    EXPECT_EQ(target->Name(), "AttractorTarget" + std::to_string(entry.DataIndex));
    MultiGameplayCellView* receiving = grid.FindCard(entry.DataIndex);
    ASSERT_NE(receiving, nullptr);
    ASSERT_NE(receiving->ProgressBarStar(), nullptr);
    EXPECT_NEAR(target->GetTransform().Position().x, receiving->ProgressBarStar()->Position().x, 0.5f);
    EXPECT_NEAR(target->GetTransform().Position().y, receiving->ProgressBarStar()->Position().y, 0.5f);
    // Measures how far the farthest flying star still is from the target. The target's world
    // position is first brought into the emitter's local space, where the particles are drawn.
    // With no star in the air the result is 0, so the first measurement is followed by a check
    // that some are still flying.
    auto distance = [&] {
        const engine::Vector2 aim = stars.Rect().InverseTransformPoint(target->GetTransform().Position()).XY();
        float farthest = 0;
        for (const auto& particle : stars.Simulation().Particles()) {
            const engine::Vector2 at = stars.Simulation().DrawnPosition(particle);
            farthest = std::max(farthest, std::hypot(at.x - aim.x, at.y - aim.y));
        }
        return farthest;
    };
    Tick(20);
    const float early = distance();
    ASSERT_GT(stars.ParticleCount(), 0u) << "still flying";
    Tick(20);
    EXPECT_LT(distance(), early) << "homing in on the card";
    ASSERT_TRUE(TickUntil([&] { return grid.ArrivedStars() == 3; }, 120));
    // The arrived count has reached 3 and the card's text must agree at once, before the sequence
    // itself is over.
    EXPECT_EQ(receiving->GetParts().progressBarSliderText->GetText(), "3/" + std::to_string(local.second));
    ASSERT_TRUE(TickUntil([&] { return !grid.IsStarSequencePlaying(); }, 300));
    EXPECT_EQ(stars.ParticleCount(), 0u);
    // Two more frames leave time for the target's removal to take effect before it is looked up.
    Tick(2);
    EXPECT_EQ(grid.ScrollContent()->GetGameObject().Find("AttractorTarget" + std::to_string(entry.DataIndex)), nullptr)
        << "the target goes with its stars";
    EXPECT_EQ(grid.ArrivedStars(), 3);
    UnlockSequenceEntry last = grid.SequenceEntries().front();
    EXPECT_EQ(last.ArrivedParticles, 3);
    MultiGameplayCellView* card = last.CellView.Get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CurrentState(), LevelSequenceState::Unlocking);
    EXPECT_EQ(card->GetParts().progressBarSliderText->GetText(), "3/" + std::to_string(local.second));
    EXPECT_FLOAT_EQ(card->GetParts().progressBarSlider->Value(), 3);
}

// The grid's scroll hint is shown inside the scrolled content, over the rows, and moves with them.
class MainMenuScrollHintBootTest : public MainMenuGridTest {};

TEST_F(MainMenuScrollHintBootTest, TheHintRidesWithTheContentOverTheRows) {
    ASSERT_NO_FATAL_FAILURE(BootToGrid());
    MultiGameplayScrollView& grid = *_grid;
    engine::Image* hint = grid.GetViews().scrollIndicator.Get();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->Enabled());
    EXPECT_EQ(hint->Sprite(), "ui_scroll_hint");
    engine::RecyclingScrollList& list = *grid.GetViews().gridScrollList.Get();
    engine::GameObject& content = grid.ScrollContent()->GetGameObject();
    // Being a child of the scrolled content is what makes the hint move with the rows, and being
    // its last child is what puts it on top of them.
    ASSERT_EQ(hint->GetGameObject().Parent(), &content);
    const std::vector<engine::GameObject*> children = content.Children();
    EXPECT_EQ(children.back(), &hint->GetGameObject()) << "drawn over the rows";
    engine::GameObject* firstRow = grid.RowView(0);
    ASSERT_NE(firstRow, nullptr);
    const float before = hint->GetTransform().Position().y;
    const float rowBefore = firstRow->GetTransform().Position().y;
    list.SetScrollPosition(200);
    Tick(1);
    // The two shifts are compared with their signs, so the hint must go the same way as the row
    // and as far. Requiring more than 100 first rules out that both simply stood still.
    const float moved = hint->GetTransform().Position().y - before;
    EXPECT_GT(std::abs(moved), 100.0f);
    EXPECT_NEAR(moved, firstRow->GetTransform().Position().y - rowBefore, 0.5f) << "as the rows move";
}

// A new player offered four first games: the tapped card grows, swaps places with the first card,
// unlocks, and its index (row × 2 + slot; the first card itself 0) is recorded before its game opens.
class MainMenuInitialChoiceBootTest : public test::FixtureGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(MainMenuInitialChoiceBootTest, TheChosenCardSwapsWithTheFirstAndItsIndexIsRecorded) {
    // Slot 1 is a real swap with the first card. For slot 0 the chosen card is the first card, so
    // it changes places with itself and must still unlock and be recorded.
    const int slot = GetParam();
    // Heard through a recording backend: the unlock has its own sound.
    engine::AudioSystem audio{std::make_unique<engine::NullAudioBackend>()};
    // Attached before Build, so the recording covers the game from its start.
    audio.Attach(*engine);
    Build();
    test::FixtureMiniGame::Register(*engine);
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(30);
    LevelProgressionDataProvider& progression = ServiceLocator::Global().Get<LevelProgressionDataProvider>();
    // The booted game is turned into a new player's by hand: four games on offer and no choice
    // made yet. The grid built its entries before these changes, so it needs the Refresh below.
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
    // Both places are noted before the click, because the swap moves these very containers.
    const engine::Vector3 firstPlace = first->TweenContainer()->Position();
    const engine::Vector3 chosenPlace = chosen->TweenContainer()->Position();

    grid.OnMinigameClicked(0, slot, *chosen);
    // These three hold in the same frame as the click. The selection is locked at once, so a
    // second tap cannot start another choice during the animation.
    EXPECT_TRUE(grid.IsInitialChoicePlaying());
    EXPECT_TRUE(grid.IsSelectionLocked());
    EXPECT_TRUE(chosen->GetParts().initialSelectGlow->ActiveSelf());
    Tick(45);  // past the grow, the pause and the swap
    EXPECT_NEAR(chosen->TweenContainer()->Position().x, firstPlace.x, 1.0f);
    EXPECT_NEAR(first->TweenContainer()->Position().x, chosenPlace.x, 1.0f);
    EXPECT_FALSE(meta->LevelProgressionModel.HasSelectedInitialGameOption) << "recorded only at the end";
    // The cast relies on the backend handed to the audio system above being a NullAudioBackend.
    auto& backend = static_cast<engine::NullAudioBackend&>(audio.Backend());
    // Counts by clip key, so other sounds played since the boot do not disturb the result.
    auto unlockSounds = [&] {
        return std::count_if(backend.Played().begin(), backend.Played().end(),
                             [](const auto& record) { return record.clipKey == MainMenuAudioClips::NewMinigameUnlockedKey; });
    };
    EXPECT_EQ(unlockSounds(), 0) << "not before the unlock";
    Tick(25);  // past the pause after the swap
    EXPECT_EQ(unlockSounds(), 1);
    // The menu goes once the game opens, so only the save is asked from here on.
    ASSERT_TRUE(TickUntil([&] { return meta->LevelProgressionModel.HasSelectedInitialGameOption; }, 300));
    // The row is 0, so row × 2 + slot is just the slot: 0 or 1.
    EXPECT_EQ(meta->LevelProgressionModel.SelectedInitialGameOptionIndex, slot);
}

INSTANTIATE_TEST_SUITE_P(Slots, MainMenuInitialChoiceBootTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace parlor
