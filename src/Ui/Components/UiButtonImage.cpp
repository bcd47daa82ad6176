/*
 * Switches a button between a layout with an icon and a plain one by changing the label's offsets
 * and alignment and the active state of the icon's container. EnableSprite relies on the sprites
 * and offsets set beforehand and skips a part that is missing.
 */
#include "Ui/Components/UiButtonImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void UiButtonImage::SetIcon(engine::GameObject* container, engine::Image* image, engine::Text* imageText) {
    _container = container;
    _image = image;
    _imageText = imageText;
}

void UiButtonImage::SetLabelOffsets(engine::Vector2 withIconMin, engine::Vector2 withIconMax, engine::Vector2 withoutIconMin,
                                    engine::Vector2 withoutIconMax) {
    _withIconMin = withIconMin;
    _withIconMax = withIconMax;
    _withoutIconMin = withoutIconMin;
    _withoutIconMax = withoutIconMax;
}

void UiButtonImage::EnableSprite(int index, const std::string& text) {
    engine::Text* label = Text();
    engine::RectTransform* labelRect = label ? label->GetGameObject().EnsureRectTransform() : nullptr;
    // With three sprites, indices 0 to 2 show an icon, while -1 and 3 give the plain layout.
    bool withIcon = index >= 0 && index < static_cast<int>(_sprites.size());
    if (labelRect) {
        labelRect->SetOffsetMin(withIcon ? _withIconMin : _withoutIconMin);
        labelRect->SetOffsetMax(withIcon ? _withIconMax : _withoutIconMax);
    }
    if (label) label->SetAlignment(withIcon ? engine::TextAlign::MiddleRight : engine::TextAlign::MiddleCenter);
    if (!withIcon) {
        if (engine::GameObject* container = _container.Get()) container->SetActive(false);
        // The sprite and the icon text keep their last values.
        return;
    }
    if (engine::Image* image = _image.Get()) image->SetSprite(_sprites[static_cast<size_t>(index)]);
    if (engine::Text* imageText = _imageText.Get()) imageText->SetText(text);
    // Activated last, so the container appears with its new sprite and text already in place.
    if (engine::GameObject* container = _container.Get()) container->SetActive(true);
}

}  // namespace parlor
