#pragma once

#include <string>

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class UiParticleEmitter;
}  // namespace engine

namespace parlor {

struct StarGalleryPipeSegmentWidgetParam {
    // The filled share of the segment, 0 to 1.
    float FilledAmount = 0;
    float SegmentHeight = 0;
};

// One segment of the gallery's progress tube: both fill layers as high as the filled share, and
// the completed tube once it is full.
class StarGalleryPipeSegmentWidget : public VTWidget<StarGalleryPipeSegmentWidgetParam> {
public:
    using Param = StarGalleryPipeSegmentWidgetParam;

    struct Views {
        engine::Ref<engine::Image> TubeImage;
        std::string PendingSprite;
        std::string CompletedSprite;
        engine::Ref<engine::UiParticleEmitter> ActiveGlowParticles;
        engine::Ref<engine::RectTransform> ProgressFill;
        engine::Ref<engine::RectTransform> ProgressFill2;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    void Setup(float filledAmount, float segmentHeight);
    void ActivateGlow();
    engine::Task<void> Prepare() override;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override { Prepare().Forget(); }

private:
    Views _views;
};

}  // namespace parlor
