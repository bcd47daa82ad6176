#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RawImage;
}  // namespace engine

namespace parlor {

class StarGallerySectionConfig;

struct StarGallerySectionWidgetParam {
    const StarGallerySectionConfig* SectionConfig = nullptr;
};

// The background of one section of the star gallery: its middle, both borders and a pattern that
// scrolls diagonally by moving its picture's UV rectangle.
class StarGallerySectionWidget : public VTWidget<StarGallerySectionWidgetParam> {
public:
    using Param = StarGallerySectionWidgetParam;
    static constexpr float DefaultPatternSpeed = 0.5f;

    struct Views {
        engine::Ref<engine::Image> BackgroundImage;
        engine::Ref<engine::Image> BackgroundBorderRight;
        engine::Ref<engine::Image> BackgroundBorderLeft;
        engine::Ref<engine::RawImage> PatternImage;
        float PatternSpeed = DefaultPatternSpeed;
    };
    // Set by the object template.
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    void Setup(const StarGallerySectionConfig* sectionConfig);
    engine::Task<void> Prepare() override;
    void UpdateWidget(float dt) override;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override { Prepare().Forget(); }

private:
    Views _views;
};

}  // namespace parlor
