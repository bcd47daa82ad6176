/*
 * Swaps the picture of one basket cell; a cell without an image ignores the new sprite.
 */
#include "Ui/Screens/LevelWin/BasketItemView.h"

#include "engine/ui/Image.h"

namespace parlor {

void BasketItemView::SetImage(engine::Image* image) { _image = image; }

void BasketItemView::SetSprite(const std::string& sprite) {
    if (engine::Image* image = _image.Get()) image->SetSprite(sprite);
}

}  // namespace parlor
