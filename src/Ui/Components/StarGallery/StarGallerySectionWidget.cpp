/*
 * Dresses a gallery section from its config and keeps its pattern drifting: Setup stores the
 * config as parameters, Prepare queues a load for each picture set through SetViews, and
 * UpdateWidget moves the pattern on by the time passed.
 */
#include "Ui/Components/StarGallery/StarGallerySectionWidget.h"

#include <memory>

#include "Game/Modules/StarGallery/StarGallerySectionConfig.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace parlor {

void StarGallerySectionWidget::Setup(const StarGallerySectionConfig* sectionConfig) {
    SetParams(std::make_shared<Param>(Param{sectionConfig}));
}

engine::Task<void> StarGallerySectionWidget::Prepare() {
    if (const StarGallerySectionConfig* config = Params() ? Params()->SectionConfig : nullptr) {
        AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(config->BackgroundMiddle, _views.BackgroundImage));
        AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(config->BackgroundBorder, _views.BackgroundBorderRight));
        AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(config->BackgroundBorder, _views.BackgroundBorderLeft));
        // Both values come in as arguments, which a coroutine keeps in its own frame; captures
        // would die with this temporary lambda while the load is still waiting.
        AddPrepareTask([](VTSpriteReference pattern, engine::Ref<engine::RawImage> image) -> engine::Task<void> {
            co_await AssetReferencesExtensions::LoadAndAssign(std::move(pattern), std::move(image));
        }(config->Pattern, _views.PatternImage));
    }
    return VTWidget::Prepare();
}

void StarGallerySectionWidget::UpdateWidget(float dt) {
    engine::RawImage* pattern = _views.PatternImage.Get();
    if (!pattern) return;
    engine::Rect uv = pattern->UvRect();
    // At the default speed of 0.5, a 0.02 s frame adds 0.01 to both axes, so one whole picture
    // passes in two seconds.
    const float step = _views.PatternSpeed * dt;
    uv.x += step;
    uv.y += step;
    pattern->SetUvRect(uv);
}

}  // namespace parlor
