/*
 * Extends the shop card with a tag icon and a short text, both filled from a play-on entry.
 */
#include "Ui/Components/Shop/PlayOnBoosterShopProductWidget.h"

#include "Game/Modules/PlayOn/PlayOnBoosterEntry.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace parlor {

// Has to run before SetPlayOnEntry, which fills whatever views are held at that moment.
void PlayOnBoosterShopProductWidget::SetPlayOnViews(engine::Text* shortPlayOnText, engine::Image* playOnTagImage) {
    _shortPlayOnText = shortPlayOnText;
    _playOnTagImage = playOnTagImage;
}

void PlayOnBoosterShopProductWidget::SetPlayOnEntry(const PlayOnBoosterEntry& entry) {
    // Without an icon of its own the entry keeps the template's.
    AssetReferencesExtensions::LoadIntoImageWhenSet(entry.TagIcon, _playOnTagImage.Get());
    // An empty text in the entry clears the label, unlike an unset icon.
    if (engine::Text* text = _shortPlayOnText.Get()) text->SetText(entry.ShortEffectText);
}

}  // namespace parlor
