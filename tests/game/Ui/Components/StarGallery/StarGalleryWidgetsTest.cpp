/*
 * These tests create the star gallery's widgets one at a time from their templates and read back
 * the texts, sprites, sizes and animator states they end up with. A widget is set up, ticked where
 * its look needs frames to settle, and then checked through its views. Several tests call setup
 * again on the same widget, because a recycled cell must not keep the look of its previous use.
 * The indicator is the one that also follows the player's inventory, so its test grants resources
 * before and after creating it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Ui/Components/Inventory/ResourceDataWidget.h"
#include "Ui/Components/StarGallery/StarGalleryRewardWidget.h"
#include "Ui/Components/StarGallery/StarGalleryUnlockMinigameWidget.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "Ui/Components/StarGallery/StarGalleryIndicatorWidget.h"
#include "Ui/Components/StarGallery/StarGalleryPipeSegmentWidget.h"
#include "Ui/Components/StarGallery/StarGallerySectionWidget.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/MetaWidgetsFixture.h"

namespace parlor::stargallerywidgetstest {

using C = ResourceConfigConstants;

// Holds what the tests share: the widget environment is started before each test, and one helper
// decides what counts as claimed.
class StarGalleryWidgetsTest : public test::MetaWidgetsTest {
protected:
    void SetUp() override { StartWidgets(); }
    // The claimed look: the animator's state and the check it shows.
    static bool LooksClaimed(engine::Animator& animator) {
        // The check mark and the animator must agree, so a mismatch fails here whichever look the
        // caller expects. The mark's state is returned for the caller to compare with its own
        // expectation.
        const bool check = animator.GetGameObject().Find("ClaimedCheck")->ActiveSelf();
        EXPECT_EQ(check, animator.IsInState(MetaWidgetTemplates::ClaimedState));
        return check;
    }
};

TEST_F(StarGalleryWidgetsTest, TheIndicatorShowsTheStarsLessTheClaimedOnesNeverBelowZero) {
    // The stars are granted before the indicator exists, so the 12 it first shows comes from its
    // setup and not from a change it noticed.
    ASSERT_TRUE(Grant(ResourceCollection({ResourceData(C::Stars, 12)})));
    StarGalleryIndicatorWidget* indicator =
        Make<StarGalleryIndicatorWidget>(MetaWidgetTemplates::StarGalleryIndicator, [](StarGalleryIndicatorWidget& w) { w.Setup(); });
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->CurrentStarAmount()->GetText(), "12");
    struct Case {
        int claimed;
        std::string shown;
    };
    // Of 12 stars, 5 claimed leaves 7, while 13 claimed would give -1 and shows 0. Going back to 0
    // claimed brings the full 12 back, so the claimed amount replaces the earlier one and does not
    // add to it.
    for (const Case& c : std::vector<Case>{{5, "7"}, {12, "0"}, {13, "0"}, {0, "12"}}) {
        indicator->SetClaimedStarAmount(c.claimed, true);
        EXPECT_EQ(indicator->CurrentStarAmount()->GetText(), c.shown) << c.claimed;
    }

    // Held back without a refresh: only a change of the stars shows it.
    indicator->SetClaimedStarAmount(5, false);
    EXPECT_EQ(indicator->CurrentStarAmount()->GetText(), "12");
    ASSERT_TRUE(Grant(ResourceCollection({ResourceData(C::Coins, 50)})));
    EXPECT_EQ(indicator->CurrentStarAmount()->GetText(), "12") << "a change without stars leaves the indicator alone";
    ASSERT_TRUE(Grant(ResourceCollection({ResourceData(C::Stars, 3)})));
    // The grant makes 15 stars in all, and the 5 held back earlier are now taken off: 15 - 5 = 10.
    EXPECT_EQ(indicator->CurrentStarAmount()->GetText(), "10");
}

TEST_F(StarGalleryWidgetsTest, APipeSegmentFillsToItsShareAndIsCompletedOnlyWhenFull) {
    struct Case {
        float filled;
        const char* sprite;
    };
    // The order matters because one segment goes through all the cases: 0.5 after 1 checks that a
    // completed segment returns to the pending sprite. 0.999 guards against rounding a nearly full
    // segment up to completed.
    const std::vector<Case> cases = {{0, MetaWidgetTemplates::PipePendingSprite},
                                     {0.999f, MetaWidgetTemplates::PipePendingSprite},
                                     {1, MetaWidgetTemplates::PipeCompletedSprite},
                                     {0.5f, MetaWidgetTemplates::PipePendingSprite}};
    StarGalleryPipeSegmentWidget* segment = Make<StarGalleryPipeSegmentWidget>(MetaWidgetTemplates::StarGalleryPipeSegment);
    ASSERT_NE(segment, nullptr);
    // Read before the first setup, so it is the template's own width that each later setup has to
    // preserve.
    const float width = segment->GetViews().ProgressFill.Get()->SizeDelta().x;
    for (const Case& c : cases) {
        segment->Setup(c.filled, 240);
        Tick();
        const StarGalleryPipeSegmentWidget::Views& views = segment->GetViews();
        EXPECT_EQ(views.TubeImage.Get()->Sprite(), c.sprite) << c.filled;
        // The fill is a share of the height passed in: 0.5 of 240 gives 120. Both fill rectangles
        // have to follow, so they are checked separately.
        EXPECT_FLOAT_EQ(views.ProgressFill.Get()->SizeDelta().y, c.filled * 240) << c.filled;
        EXPECT_FLOAT_EQ(views.ProgressFill2.Get()->SizeDelta().y, c.filled * 240) << c.filled;
        EXPECT_FLOAT_EQ(views.ProgressFill.Get()->SizeDelta().x, width) << "the width stays";
    }
}

TEST_F(StarGalleryWidgetsTest, TheSectionPatternScrollsDiagonallyByItsUvRectangle) {
    // Setup gets a null pointer here, and the pattern still has to scroll without it.
    StarGallerySectionWidget* section = Make<StarGallerySectionWidget>(MetaWidgetTemplates::StarGallerySection,
                                                                       [](StarGallerySectionWidget& w) { w.Setup(nullptr); });
    ASSERT_NE(section, nullptr);
    engine::RawImage* pattern = section->GetViews().PatternImage.Get();
    const engine::Rect before = pattern->UvRect();
    // The update is called directly with half a second, so the movement does not depend on frame
    // timing. An offset of 0.25 on each axis means a speed of 0.5 per second, and the unchanged
    // width and height show that the rectangle moves without zooming.
    section->UpdateWidget(0.5f);
    const engine::Rect after = pattern->UvRect();
    EXPECT_FLOAT_EQ(after.x - before.x, 0.25f);
    EXPECT_FLOAT_EQ(after.y - before.y, 0.25f);
    EXPECT_FLOAT_EQ(after.width, before.width);
    EXPECT_FLOAT_EQ(after.height, before.height);
    Screenshot("star_gallery_section");
}

TEST_F(StarGalleryWidgetsTest, ARewardCellShowsItsRewardPriceAndOffsetAndLooksClaimedOnceReached) {
    struct Case {
        bool reached;
        float offset;
    };
    // Each case makes a new cell, so the claimed look comes from setup alone and no claim
    // animation is played. The offsets have opposite signs to cover cells on both sides.
    for (const Case& c : std::vector<Case>{{false, -120}, {true, 120}}) {
        StarGalleryRewardWidget* cell = Make<StarGalleryRewardWidget>(MetaWidgetTemplates::StarGalleryReward, [c](StarGalleryRewardWidget& w) {
            w.Setup(ResourceData(C::Coins, 40), 12, c.reached, c.offset);
        });
        ASSERT_NE(cell, nullptr);
        Tick(2);
        const StarGalleryRewardWidget::Views& views = cell->GetViews();
        EXPECT_FLOAT_EQ(views.MoveRoot.Get()->AnchoredPosition().x, c.offset);
        EXPECT_EQ(views.PriceText.Get()->GetText(), "12");
        // The reward is shown by two resource widgets, and both must carry the amount of 40. The
        // price is the separate number 12 passed to setup.
        EXPECT_EQ(views.RewardResource.Get()->AmountText()->GetText(), "40");
        EXPECT_EQ(views.RewardResource2.Get()->AmountText()->GetText(), "40");
        EXPECT_EQ(LooksClaimed(*views.Animator.Get()), c.reached) << c.reached;
    }
    Screenshot("star_gallery_reward");
}

TEST_F(StarGalleryWidgetsTest, ACellsClaimTakesASecondAndARecycledCellKeepsItsLook) {
    // The game's own config supplies the expected price, so the test holds whatever unlock amount
    // the data contains.
    const MinigameConfig* game = Service<LevelProgressionDataProvider>().GetMinigameConfig(MiniGameType::LiquidSort);
    ASSERT_NE(game, nullptr);
    StarGalleryUnlockMinigameWidget* cell = Make<StarGalleryUnlockMinigameWidget>(
        MetaWidgetTemplates::StarGalleryUnlockMinigame, [game](StarGalleryUnlockMinigameWidget& w) { w.Setup(game, false); });
    ASSERT_NE(cell, nullptr);
    Tick(2);
    engine::Animator& animator = *cell->GetViews().Animator.Get();
    EXPECT_EQ(cell->GetViews().PriceText.Get()->GetText(), std::to_string(game->StarUnlockAmount));
    EXPECT_FALSE(LooksClaimed(animator));

    engine::Task<void> claim = cell->PlayClaimAnimation();
    // Thirty ticks are half of the one-second claim. The 40 that follow make 70, which leaves
    // about ten to spare past the end.
    Tick(30);
    EXPECT_FALSE(claim.IsCompleted()) << "half way";
    EXPECT_TRUE(animator.IsInState("Claiming"));
    Tick(40);
    EXPECT_TRUE(claim.IsCompletedSuccessfully());
    EXPECT_TRUE(LooksClaimed(animator));

    // Scrolled out and back: the animator does not start afresh.
    cell->GetGameObject().SetActive(false);
    Tick();
    cell->GetGameObject().SetActive(true);
    Tick(2);
    EXPECT_TRUE(LooksClaimed(animator));
    // Reused for a cell not yet reached, it goes back to pending.
    cell->Setup(game, false);
    Tick(2);
    EXPECT_FALSE(LooksClaimed(animator));
}

}  // namespace parlor::stargallerywidgetstest
