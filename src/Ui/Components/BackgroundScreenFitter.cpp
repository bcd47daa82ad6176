/*
 * Scales a background to cover the root canvas, recomputing the size from the sprite's aspect on
 * each call. AdjustSize fills in missing references first, so a rect or canvas that is not there
 * yet is looked for again next time.
 */
#include "Ui/Components/BackgroundScreenFitter.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void BackgroundScreenFitter::SetRectTransform(engine::RectTransform* rect) { _rectTransform = rect; }
void BackgroundScreenFitter::SetImage(engine::Image* image) { _image = image; }

engine::Vector2 BackgroundScreenFitter::Size() const {
    engine::RectTransform* rect = _rectTransform.Get();
    return rect ? rect->Size() : engine::Vector2{};
}

engine::Canvas* BackgroundScreenFitter::RootCanvas() const {
    auto* canvas = GetGameObject().GetComponentInParent<engine::Canvas>(true);
    return canvas ? &canvas->RootCanvas() : nullptr;
}

void BackgroundScreenFitter::AdjustSize() {
    // A rect given by the template wins; the object's own transform is taken only while none is
    // set.
    if (!_rectTransform) _rectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (!_rootCanvasRt) {
        if (engine::Canvas* root = RootCanvas()) _rootCanvasRt = dynamic_cast<engine::RectTransform*>(&root->GetTransform());
    }
    engine::RectTransform* rect = _rectTransform.Get();
    engine::Image* image = _image.Get();
    engine::RectTransform* canvasRect = _rootCanvasRt.Get();
    const engine::SpriteLibrary* sprites = engine::SpriteLibrary::Current();
    const engine::Sprite* sprite = image && sprites && !image->Sprite().empty() ? sprites->Find(image->Sprite()) : nullptr;
    // The height test also guards the division below.
    if (!rect || !sprite || !canvasRect || sprite->Height() <= 0) return;

    const float aspect = static_cast<float>(sprite->Width()) / static_cast<float>(sprite->Height());
    const engine::Vector2 canvasSize = canvasRect->Size();
    rect->SetPosition(canvasRect->Position());
    // On a 1080 by 1920 canvas (ratio 0.5625), a 2000 by 1000 sprite has aspect 2, so the height
    // is matched and the width becomes 3840. A 500 by 1000 sprite has 0.5, so the width is matched
    // and the height becomes 2160.
    if (aspect > canvasSize.x / canvasSize.y) {
        rect->SetSizeDelta({aspect * canvasSize.y, canvasSize.y});
    } else {
        rect->SetSizeDelta({canvasSize.x, canvasSize.x / aspect});
    }
}

}  // namespace parlor
