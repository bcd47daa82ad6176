/*
 * Tests the star gallery, where a background, a tube and a column of rewards scroll as three lists
 * at one position. The fixture queues the gallery's sections as configs, and Gallery grants stars
 * before building the widget, so its layout and indicator start from the owned count. From there
 * the tests check the resting state, the bottom position, a drag, and a climb. For a climb,
 * ClaimStars first holds back stars already owned, then ApplyProgress hands them back over time.
 * Reward cells are numbered from the top, so a higher index means fewer stars.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Ui/Components/StarGallery/StarGalleryContentTemplates.h"
#include "Ui/Components/StarGallery/StarGalleryContentWidget.h"
#include "Ui/Components/StarGallery/StarGalleryIndicatorWidget.h"
#include "Ui/Components/StarGallery/StarGalleryPipeSegmentWidget.h"
#include "engine/ui/UiParticleEmitter.h"
#include "Ui/Components/StarGallery/StarGalleryRewardWidget.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/MetaWidgetsFixture.h"

namespace parlor::stargallerycontenttest {

using C = ResourceConfigConstants;

constexpr const char* GameSection = "5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e01";
constexpr const char* ExtraSection = "5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e02";

// Liquid sort, unlocked at 20 stars, has rewards at 5, 10, 12 and 15 stars, the gallery's extra
// section at 25 and 40: from the top, 40, 25, the liquid-sort unlock, 15, 12, 10 and 5.
class StarGalleryContentWidgetTest : public test::MetaWidgetsTest {
protected:
    StarGalleryContentWidgetTest() {
        minigames[1].stars = 20;
        minigames[1].starGallerySection = GameSection;
        Section(GameSection, {5, 10, 12, 15});
        Section(ExtraSection, {25, 40});
        extraConfigs.push_back({"Gallery", StarGalleryId, "StarGalleryConfig", {{"AfterMinigameSections", {ExtraSection}}}, true});
    }
    // Each entry grants ten coins per star required, so the one at 12 stars gives 120 coins.
    void Section(const std::string& id, const std::vector<int>& stars) {
        auto entries = nlohmann::json::array();
        for (int amount : stars)
            entries.push_back({{"RequiredStarAmount", amount}, {"Reward", {{"Config", C::Coins.ToString()}, {"Amount", amount * 10}}}});
        extraConfigs.push_back({"Section" + id, id, "StarGallerySectionConfig", {{"Entries", entries}}});
    }
    void SetUp() override {
        StartWidgets();
        // Fixes the screen size so that the cells in view, and the drag from the centre at 270,
        // 480, do not depend on a default.
        canvas->GetComponent<engine::Canvas>()->SetScreenSize({540, 960});
    }
    // Builds a gallery for a player who owns this many stars. The stars are granted before the
    // widget exists, so Setup finds them in the inventory. The limit on unreached rewards is
    // written into a copy of the views, which has to be set back before Setup runs. The two ticks
    // let the lists lay out before a test reads them.
    StarGalleryContentWidget* Gallery(int stars, std::int32_t maxUnreached = -1) {
        if (stars > 0) {
            EXPECT_TRUE(Grant(ResourceCollection({ResourceData(C::Stars, stars)})));
        }
        StarGalleryContentWidget* widget =
            Make<StarGalleryContentWidget>(StarGalleryContentTemplates::Content, [maxUnreached](StarGalleryContentWidget& w) {
                StarGalleryContentWidget::Views views = w.GetViews();
                views.Layout.MaxNotYetReachedRewards = maxUnreached;
                w.SetViews(views);
                w.Setup();
            });
        Tick(2);
        return widget;
    }
    static std::vector<engine::RecyclingScrollList*> Lists(const StarGalleryContentWidget& widget) {
        const StarGalleryContentWidget::Views& views = widget.GetViews();
        return {views.BackgroundScrollView.Get(), views.TubeScrollView.Get(), views.RewardsScrollView.Get()};
    }
    // The three lists must agree, or the tube and rewards would slide apart from each other and
    // from the background.
    static void ExpectOneScrollPosition(const StarGalleryContentWidget& widget, float position, const std::string& when) {
        for (engine::RecyclingScrollList* list : Lists(widget)) EXPECT_FLOAT_EQ(list->ScrollPosition(), position) << when;
    }
    // Gives null when the cell has no active object, as for one scrolled out of view, or is not a
    // reward cell. Callers check for null before reading the animator.
    static engine::Animator* CellAnimator(const StarGalleryContentWidget& widget, int rewardCell) {
        engine::GameObject* cell = widget.GetViews().RewardsScrollView->ActiveCell(rewardCell);
        auto* reward = cell ? cell->GetComponent<StarGalleryRewardWidget>() : nullptr;
        return reward ? reward->GetViews().Animator.Get() : nullptr;
    }
};

TEST_F(StarGalleryContentWidgetTest, AtRestTheIndicatorRidesTheTubeAndOnlyTheNearestUnreachedRewardsShow) {
    StarGalleryContentWidget* gallery = Gallery(11, 2);
    ASSERT_NE(gallery, nullptr);
    const StarGalleryLayout& layout = gallery->Layout();
    // Four rewards in the game's section, two in the extra section and the unlock make seven
    // cells.
    ASSERT_EQ(layout.RewardCells().size(), 7u);
    // The position wanted for 11 stars may lie outside what the list can scroll, so it is clamped
    // to the range from 0 to the maximum.
    const float wanted = layout.ScrollPositionFor(layout.ComputeProgressFromBottom(11));
    ExpectOneScrollPosition(*gallery, std::clamp(wanted, 0.0f, gallery->GetViews().TubeScrollView->MaxScrollPosition()), "at rest");

    StarGalleryIndicatorWidget* indicator = gallery->StarGalleryIndicator();
    ASSERT_TRUE(indicator->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(indicator->CurrentStarAmount()->GetText(), "11");
    const int carrying = gallery->IndicatorAttachedIndex();
    ASSERT_GE(carrying, 0);
    // Asks the layout separately, so the segment the widget attached its indicator to must be the
    // one the layout computes for the same progress.
    EXPECT_TRUE(layout.ComputeSegmentFill(carrying, gallery->ProgressPixelFromBottom()).CarriesIndicator);

    // 12 and 15 are the two unreached nearest the indicator; those above are hidden but keep
    // their places.
    engine::RecyclingScrollList* rewards = gallery->GetViews().RewardsScrollView.Get();
    // Indices 0 to 6 stand for 40, 25, the unlock at 20, 15, 12, 10 and 5. With 11 stars, 10 and 5
    // are reached and 15 and 12 are the two allowed unreached ones, so the first three are hidden.
    const std::vector<bool> shown = {false, false, false, true, true, true, true};
    for (int k = rewards->FirstVisibleIndex(); k <= rewards->LastVisibleIndex(); ++k) {
        auto* group = rewards->ActiveCell(k)->GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr) << k;
        EXPECT_EQ(group->Alpha(), shown[static_cast<std::size_t>(k)] ? 1.0f : 0.0f) << k;
        EXPECT_EQ(group->BlocksRaycasts(), shown[static_cast<std::size_t>(k)]) << k;
        // A cell starts where the one before it ends. Hidden rewards are made transparent and not
        // removed, otherwise the cells below would move up and no longer match the tube.
        EXPECT_FLOAT_EQ(rewards->CellStart(k), k == 0 ? 0 : rewards->CellStart(k - 1) + rewards->CellSize(k - 1));
    }
    // Reached cells look claimed at once.
    engine::Animator* ten = CellAnimator(*gallery, 5);
    // Cell 5 needs 10 stars and is reached with 11, while cell 4 needs 12 and is not.
    engine::Animator* twelve = CellAnimator(*gallery, 4);
    ASSERT_TRUE(ten && twelve) << "both in view";
    EXPECT_TRUE(ten->GetBool("Claimed"));
    EXPECT_FALSE(twelve->GetBool("Claimed"));
    Screenshot("star_gallery_at_rest");

    // The glow plays on the segments in view that hold some fill, never on the starting piece.
    gallery->PlayGlowOnFilledTubeSegments();
    engine::RecyclingScrollList* tube = gallery->GetViews().TubeScrollView.Get();
    int glowing = 0;
    for (int i = tube->FirstVisibleIndex(); i <= tube->LastVisibleIndex(); ++i) {
        auto* segment = tube->ActiveCell(i)->GetComponent<StarGalleryPipeSegmentWidget>();
        // The starting piece carries no segment widget, so it is passed over here.
        if (!segment) continue;
        const bool filled = segment->Params()->FilledAmount > 0;
        EXPECT_EQ(segment->GetViews().ActiveGlowParticles.Get()->IsEmitting(), filled) << i;
        glowing += filled;
    }
    // Without this the loop could pass with no filled segment in view and prove nothing about the
    // glow.
    EXPECT_GT(glowing, 0);
}

TEST_F(StarGalleryContentWidgetTest, WithNoStarsTheIndicatorSitsAtTheBottomOfTheLowestSegment) {
    StarGalleryContentWidget* gallery = Gallery(0);
    ASSERT_NE(gallery, nullptr);
    const StarGalleryLayout& layout = gallery->Layout();
    EXPECT_FLOAT_EQ(gallery->ProgressPixelFromBottom(), layout.TubeBottomMarginHeight());
    // Tube entries run from the top and end with the starting piece, so the lowest real segment is
    // the last but one. Progress equal to the bottom margin puts the indicator at height 0 within
    // that segment.
    EXPECT_EQ(gallery->IndicatorAttachedIndex(), static_cast<int>(layout.TubeSizes().size()) - 2);
    EXPECT_FLOAT_EQ(gallery->StarGalleryIndicator()->GetGameObject().EnsureRectTransform()->AnchoredPosition().y, 0);
    // Scroll positions grow downwards, so the maximum is the bottom of the gallery.
    ExpectOneScrollPosition(*gallery, gallery->GetViews().TubeScrollView->MaxScrollPosition(), "the bottom in view");
}

TEST_F(StarGalleryContentWidgetTest, ADragOnTheShieldMovesTheThreeListsTogether) {
    StarGalleryContentWidget* gallery = Gallery(11);
    ASSERT_NE(gallery, nullptr);
    auto* events = canvas->GetScene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    const float before = gallery->GetViews().TubeScrollView->ScrollPosition();
    engine::Input& input = events->GetInput();
    const engine::Vector2 centre{270, 480};
    input.InjectPointerDown(0, centre);
    Tick();
    // Moves the pointer in six steps of 20, from 480 to 600, with a tick after each so that it
    // arrives as a drag over several frames and not as one jump.
    for (int step = 1; step <= 6; ++step) {
        input.InjectPointerMove(0, centre + engine::Vector2{0, 20.0f * static_cast<float>(step)});
        Tick();
    }
    input.InjectPointerUp(0, centre + engine::Vector2{0, 120});
    Tick(30);
    const float after = gallery->GetViews().TubeScrollView->ScrollPosition();
    // The pointer travels 120, and the check asks for a little over 100, which leaves room for a
    // part of the way that does not scroll.
    EXPECT_LT(after, before - 100) << "a drag down shows what lies above";
    ExpectOneScrollPosition(*gallery, after, "after the drag and its glide");
}

TEST_F(StarGalleryContentWidgetTest, AClimbHandsTheClaimedStarsBackAndClaimsEveryThresholdPassed) {
    StarGalleryContentWidget* gallery = Gallery(15, 2);
    ASSERT_NE(gallery, nullptr);
    const std::optional<std::set<int>> shown = gallery->VisibleRewardIndices();
    // With 15 stars owned, cells 3 to 6 are reached and the two nearest above are the unlock in
    // cell 2 and 25 in cell 1. The reward at 40, cell 0, stays out.
    EXPECT_EQ(shown, (std::optional<std::set<int>>{std::set<int>{1, 2, 3, 4, 5, 6}})) << "25 and the unlock above 15";
    // Holds back 5 of the 15 stars, so the gallery shows 10. Counted afresh from 10, the two
    // nearest unreached would be 12 and 15, and the unlock and 25 would vanish just before the
    // climb, so the shown set must not change.
    gallery->ClaimStars(5);
    EXPECT_EQ(gallery->VisibleRewardIndices(), shown) << "what the climb will reach stays shown";
    EXPECT_EQ(gallery->GetDisplayedStarCount(), 10);
    EXPECT_EQ(gallery->StarGalleryIndicator()->CurrentStarAmount()->GetText(), "10");
    Tick(2);

    engine::Task<void> climb = gallery->ApplyProgress(ResourceData(C::Stars, 5), 1.0f);
    Tick(30);
    // Halfway, part of the held-back stars has been returned. The indicator shows the owned stars
    // less the rest: with 2 still held back it would read 13.
    const int midway = gallery->ClaimedStarAmount();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 5);
    EXPECT_EQ(gallery->StarGalleryIndicator()->CurrentStarAmount()->GetText(), std::to_string(15 - midway));
    Screenshot("star_gallery_climb");
    // Bounded, so a climb that does not finish fails at the assertion instead of hanging.
    for (int i = 0; i < 200 && !climb.IsCompleted(); ++i) Tick();
    ASSERT_TRUE(climb.IsCompletedSuccessfully());
    EXPECT_EQ(gallery->ClaimedStarAmount(), 0);
    EXPECT_EQ(gallery->StarGalleryIndicator()->CurrentStarAmount()->GetText(), "15");
    EXPECT_EQ(gallery->CurrentStarAmount(), 15);
    // 12 and 15, the top reward of the game's section, were claimed on the way.
    for (int cell : {3, 4}) {
        engine::Animator* animator = CellAnimator(*gallery, cell);
        ASSERT_NE(animator, nullptr) << cell;
        EXPECT_TRUE(animator->GetBool("Claimed")) << cell;
    }

    // Held back beyond what is owned shows no stars, never fewer.
    gallery->ClaimStars(40);
    // 15 owned less 40 held back would be -25. The count stops at 0, and the indicator goes to the
    // same bottom position as for a player without stars.
    EXPECT_EQ(gallery->GetDisplayedStarCount(), 0);
    EXPECT_EQ(gallery->StarGalleryIndicator()->CurrentStarAmount()->GetText(), "0");
    EXPECT_FLOAT_EQ(gallery->ProgressPixelFromBottom(), gallery->Layout().TubeBottomMarginHeight());
}

}  // namespace parlor::stargallerycontenttest
