/*
 * Writes the player's star count into a text at each Prepare, read from the provider that Init
 * fetched, so a count that changes in between shows only at the next Prepare.
 */
#include "Ui/Components/PlayerProfile/StarJourneyWidget.h"

#include <memory>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Modules/StarGallery/StarGalleryDataProvider.h"
#include "engine/ui/Text.h"

namespace parlor {

void StarJourneyWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void StarJourneyWidget::Init(ContextBase& context) { _starGalleryDataProvider = &context.GetService<StarGalleryDataProvider>(); }

engine::Task<void> StarJourneyWidget::Prepare() {
    if (engine::Text* text = _starCountText.Get(); text && _starGalleryDataProvider)
        text->SetText(std::to_string(_starGalleryDataProvider->GetStarCount()));
    return VTWidget::Prepare();
}

}  // namespace parlor
