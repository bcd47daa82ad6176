/*
 * Draws one step of a mastery ladder: the badge, the bar leading to it and the bubble that marks
 * the player's level. Each change of parameters starts Refresh, a coroutine that reads the level
 * and the current badge from the two providers Init fetched. It can pause for the image load and
 * for a frame of layout, and it looks the widget up again after each pause.
 */
#include "Ui/Components/GameMastery/MasteryBadgeWidget.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Ui/Components/SliderWidget.h"
#include "Vantor/AbstractVTAssetReferenceExtensions.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

void MasteryBadgeWidget::Setup(MiniGameType miniGameType, std::optional<MasteryProgressionEntry> previousBadgeEntry,
                               MasteryProgressionEntry badgeEntry, std::int32_t badgeIndex) {
    SetParams(std::make_shared<Param>(Param{miniGameType, std::move(previousBadgeEntry), std::move(badgeEntry), badgeIndex}));
}

void MasteryBadgeWidget::Init(ContextBase& context) {
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    _masteryDataProvider = &context.GetService<MasteryDataProvider>();
}

void MasteryBadgeWidget::OnParamsChanged() { Refresh(engine::Ref<MasteryBadgeWidget>(this)).Forget(); }

// On a bar 200 wide with both margins 20, progress 5 of 10 gives 100, 0 of 10 gives 20 and 10 of
// 10 gives 180. A span of 0 would divide by zero, so it counts as x 0 and ends at the left margin.
float MasteryBadgeWidget::BubbleX(float barWidth, std::int32_t progress, std::int32_t span, float minFromLeft, float minFromRight) {
    const float x = span == 0 ? 0.0f : barWidth * static_cast<float>(progress) / static_cast<float>(span);
    return std::max(minFromLeft, std::min(x, barWidth - minFromRight));
}

engine::Task<void> MasteryBadgeWidget::Refresh(engine::Ref<MasteryBadgeWidget> self) {
    MasteryBadgeWidget* widget = self.Get();
    // Does nothing until both Setup and Init have run.
    if (!widget || !widget->Params() || !widget->_levelProgressionDataProvider) co_return;
    // A copy, so the values stay the same across the waits below even if Setup replaces the
    // widget's parameters.
    const Param params = *widget->Params();
    const std::int32_t required = params.BadgeEntry.RequiredWins;
    const std::int32_t previous = params.PreviousBadgeEntry ? params.PreviousBadgeEntry->RequiredWins : 0;
    // The provider's index starts at zero, while RequiredWins is compared with a level that starts
    // at one.
    const std::int32_t level = widget->_levelProgressionDataProvider->GetLevelIndex(params.MiniGameType) + 1;

    if (engine::Text* amount = widget->_views.BadgeAmountText.Get()) amount->SetText("Level " + std::to_string(required));
    if (AbstractVTAssetReferenceExtensions::IsValid(params.BadgeEntry.BadgeSprite)) {
        co_await AssetReferencesExtensions::LoadIntoImage(params.BadgeEntry.BadgeSprite, widget->_views.BadgeImage);
        widget = self.Get();
        if (!widget) co_return;
    }
    if (SliderWidget* slider = widget->_views.ProgressSlider.Get()) {
        // The bar covers only the stretch between two badges. With previous 10, required 20 and
        // level 12, it shows 2 out of 10.
        slider->SetMaxValue(static_cast<float>(required - previous));
        slider->SetProgress(static_cast<float>(level - previous));
    }
    if (engine::Text* progress = widget->_views.ProgressText.Get()) progress->SetText(std::to_string(level));

    std::int32_t current = -1;
    widget->_masteryDataProvider->GetCurrentlyUnlockedBadge(params.MiniGameType, current);
    // If the current badge has index 2, only the badge with index 3 shows the bubble.
    const bool isNext = params.BadgeIndex == current + 1;
    engine::RectTransform* bubble = widget->_views.ProgressBubble.Get();
    if (!bubble) co_return;
    // Set in both directions, because a recycled cell may still show the bubble from the badge it
    // held before.
    bubble->GetGameObject().SetActive(isNext);
    if (!isNext) co_return;

    // The bar's width is read one frame after the bubble is switched on, which gives the layout
    // time to update.
    co_await engine::NextFrame();
    widget = self.Get();
    if (!widget || !(bubble = widget->_views.ProgressBubble.Get())) co_return;
    const float width = bubble->ParentRect().Size().x;
    const float x = BubbleX(width, level - previous, required - previous, widget->_views.BubbleMinDistanceFromLeft,
                            widget->_views.BubbleMinDistanceFromRight);
    // Only x moves; the height set in the template is kept.
    bubble->SetAnchoredPosition({x, bubble->AnchoredPosition().y});
}

}  // namespace parlor
