/*
 * Shows the star count less a held-back amount. Parameter changes, resource commands and new
 * held-back amounts all lead to Refresh, which reads the provider's count anew each time, so no
 * copy of the owned stars can go stale here.
 */
#include "Ui/Components/StarGallery/StarGalleryIndicatorWidget.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Inventory/IResourceChangedResult.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/StarGallery/StarGalleryDataProvider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void StarGalleryIndicatorWidget::SetViews(engine::Text* currentStarAmount, engine::RectTransform* background) {
    _currentStarAmount = currentStarAmount;
    _background = background;
}

// Param has no fields: the text depends on the provider and the held-back amount alone.
void StarGalleryIndicatorWidget::Setup() { SetParams(std::make_shared<Param>()); }

void StarGalleryIndicatorWidget::Init(ContextBase& context) {
    _starGalleryDataProvider = &context.GetService<StarGalleryDataProvider>();
    RegisterCommandListener<IResourceChangedResult>([this](const IResourceChangedResult& result, const CommandContext&) {
        if (result.GetChangedResources().Contains(ResourceConfigConstants::Stars)) Refresh();
    });
}

// The amount is stored even without a refresh, and the next Refresh from any source then shows it.
void StarGalleryIndicatorWidget::SetClaimedStarAmount(std::int32_t starAmount, bool refresh) {
    _claimedStarAmount = starAmount;
    if (refresh) Refresh();
}

void StarGalleryIndicatorWidget::Refresh() {
    // Before Init there is no provider, and the text is left as it is.
    if (!_starGalleryDataProvider) return;
    // With 12 stars owned and 5 held back the text reads 7; holding back more than are owned reads
    // 0, not a negative number.
    if (engine::Text* text = _currentStarAmount.Get())
        text->SetText(std::to_string(std::max(0, _starGalleryDataProvider->GetStarCount() - _claimedStarAmount)));
}

engine::Task<void> StarGalleryIndicatorWidget::Prepare() {
    Refresh();
    return VTWidget::Prepare();
}

}  // namespace parlor
