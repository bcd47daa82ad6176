/*
 * Keeps the star number on the tab in step with the data provider. The number is written when the
 * tab is prepared and again after a resource change that includes stars. Both paths end in
 * RefreshStarCount, which reads the whole count afresh instead of adding up changes.
 */
#include "Game/Modules/MainMenu/BottomBar/BottomBarStarGalleryButtonWidget.h"

#include <string>

#include "Game/Modules/Inventory/IResourceChangedResult.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/StarGallery/StarGalleryDataProvider.h"
#include "engine/ui/Text.h"

namespace parlor {

void BottomBarStarGalleryButtonWidget::SetStarCounter(engine::Text* starCounter) { _starCounter = starCounter; }

void BottomBarStarGalleryButtonWidget::Init(ContextBase& context) {
    BottomBarPageButtonWidget::Init(context);
    _starGalleryDataProvider = context.TryGetService<StarGalleryDataProvider>();
    RegisterCommandListener<IResourceChangedResult>([this](const IResourceChangedResult& result, const CommandContext&) {
        if (result.GetChangedResources().Contains(ResourceConfigConstants::Stars)) RefreshStarCount();
    });
}

engine::Task<void> BottomBarStarGalleryButtonWidget::Prepare() {
    RefreshStarCount();
    return BottomBarPageButtonWidget::Prepare();
}

void BottomBarStarGalleryButtonWidget::RefreshStarCount() {
    engine::Text* counter = _starCounter.Get();
    // The counter may be unset or gone and the provider may not be registered; the text then stays
    // as it was.
    if (counter && _starGalleryDataProvider) counter->SetText(std::to_string(_starGalleryDataProvider->GetStarCount()));
}

}  // namespace parlor
