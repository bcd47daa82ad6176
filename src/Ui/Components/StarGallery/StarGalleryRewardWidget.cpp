/*
 * Fills a reward cell with its resource, price, sideways offset and claimed state. Setup replaces
 * the parameters as a whole and Prepare writes them to the views, while the claim animation is
 * played on request.
 */
#include "Ui/Components/StarGallery/StarGalleryRewardWidget.h"

#include <memory>
#include <string>
#include <utility>

#include "Ui/Components/Inventory/ResourceDataWidget.h"
#include "Ui/Components/StarGallery/StarGalleryCellAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

// The caller decides isReached; it is not worked out from requiredStarCount here.
void StarGalleryRewardWidget::Setup(ResourceData reward, std::int32_t requiredStarCount, bool isReached, float horizontalOffset) {
    SetParams(std::make_shared<Param>(Param{std::move(reward), requiredStarCount, isReached, horizontalOffset}));
}

void StarGalleryRewardWidget::Init(ContextBase&) { StarGalleryCellAnimator::RetainStateWhileDisabled(_views.Animator.Get()); }

engine::Task<void> StarGalleryRewardWidget::Prepare() {
    if (const std::shared_ptr<Param>& params = Params()) {
        // Just the horizontal position is replaced, so the cell keeps its own height on the track.
        if (engine::RectTransform* root = _views.MoveRoot.Get())
            root->SetAnchoredPosition({params->HorizontalOffset, root->AnchoredPosition().y});
        // Called for reached and unreached rewards alike, so a view set up again for another
        // reward is told its state anew.
        StarGalleryCellAnimator::ShowClaimed(_views.Animator.Get(), params->IsReached);
        for (const engine::Ref<ResourceDataWidget>& cell : {_views.RewardResource, _views.RewardResource2})
            if (ResourceDataWidget* widget = cell.Get()) widget->Setup(params->Reward);
        if (engine::Text* price = _views.PriceText.Get()) price->SetText(std::to_string(params->RequiredStarCount));
    }
    return VTWidget::Prepare();
}

// Playing the claim leaves IsReached as it was, so a later Prepare goes by the last Setup, not by
// the animation.
engine::Task<void> StarGalleryRewardWidget::PlayClaimAnimation() { return StarGalleryCellAnimator::PlayClaim(_views.Animator.Get()); }

}  // namespace parlor
