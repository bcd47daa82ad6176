#pragma once

#include "Ui/Components/Shop/ShopProductWidget.h"

namespace parlor {

struct PlayOnBoosterEntry;

// The shop card of the first play-on offer, with the offer's tag icon and short effect text.
class PlayOnBoosterShopProductWidget : public ShopProductWidget {
public:
    // Set by the object template.
    void SetPlayOnViews(engine::Text* shortPlayOnText, engine::Image* playOnTagImage);
    // The tag icon loads without being waited for.
    void SetPlayOnEntry(const PlayOnBoosterEntry& entry);

private:
    engine::Ref<engine::Text> _shortPlayOnText;
    engine::Ref<engine::Image> _playOnTagImage;
};

}  // namespace parlor
