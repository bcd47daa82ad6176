/*
 * Draws one tube segment from a filled share and a height. Setup packs both into new parameters,
 * whose change runs Prepare; the glow is started separately and leaves the fill untouched.
 */
#include "Ui/Components/StarGallery/StarGalleryPipeSegmentWidget.h"

#include <memory>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleEmitter.h"

namespace parlor {

void StarGalleryPipeSegmentWidget::Setup(float filledAmount, float segmentHeight) {
    SetParams(std::make_shared<Param>(Param{filledAmount, segmentHeight}));
}

void StarGalleryPipeSegmentWidget::ActivateGlow() {
    if (engine::UiParticleEmitter* glow = _views.ActiveGlowParticles.Get()) glow->Play();
}

engine::Task<void> StarGalleryPipeSegmentWidget::Prepare() {
    if (const std::shared_ptr<Param>& params = Params()) {
        const float height = params->FilledAmount * params->SegmentHeight;
        // A share of 0.25 on a height of 120 makes both fills 30 high; their widths are kept.
        for (engine::RectTransform* fill : {_views.ProgressFill.Get(), _views.ProgressFill2.Get()})
            if (fill) fill->SetSizeDelta({fill->SizeDelta().x, height});
        // The completed sprite needs a full share: 0.99 still shows the pending one.
        if (engine::Image* tube = _views.TubeImage.Get())
            tube->SetSprite(params->FilledAmount >= 1.0f ? _views.CompletedSprite : _views.PendingSprite);
    }
    return VTWidget::Prepare();
}

}  // namespace parlor
