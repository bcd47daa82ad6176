/*
 * Shows a mini-game's picture and star price in a gallery cell. Setup stores the game and its
 * reached flag, Prepare turns them into sprites, text and a resting animator state, and
 * PlayClaimAnimation runs the claim on that same animator.
 */
#include "Ui/Components/StarGallery/StarGalleryUnlockMinigameWidget.h"

#include <memory>
#include <string>

#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Ui/Components/StarGallery/StarGalleryCellAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

void StarGalleryUnlockMinigameWidget::Setup(const ::parlor::MinigameConfig* minigameConfig, bool isReached) {
    SetParams(std::make_shared<Param>(Param{minigameConfig, isReached}));
}

void StarGalleryUnlockMinigameWidget::Init(ContextBase&) { StarGalleryCellAnimator::RetainStateWhileDisabled(_views.Animator.Get()); }

engine::Task<void> StarGalleryUnlockMinigameWidget::Prepare() {
    if (const std::shared_ptr<Param>& params = Params()) {
        if (const ::parlor::MinigameConfig* game = params->MinigameConfig) {
            // The second image is the glow laid over the first, so both need the same sprite.
            for (const engine::Ref<engine::Image>& image : {_views.MinigameUnlockImage, _views.MinigameUnlockImage2})
                AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(game->GameSpriteRef, image));
            if (engine::Text* price = _views.PriceText.Get()) price->SetText(std::to_string(game->StarUnlockAmount));
        }
        // Passed on when false too, so a cell reused for an unreached game can leave the claimed
        // state.
        StarGalleryCellAnimator::ShowClaimed(_views.Animator.Get(), params->IsReached);
    }
    return VTWidget::Prepare();
}

engine::Task<void> StarGalleryUnlockMinigameWidget::PlayClaimAnimation() {
    return StarGalleryCellAnimator::PlayClaim(_views.Animator.Get());
}

}  // namespace parlor
