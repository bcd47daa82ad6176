/*
 * Sets a raw image's UV size to the rect's size divided by the reference size, again on each size
 * change that Awake subscribed to.
 */
#include "Ui/Components/RawImageFixedSize.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

void RawImageFixedSize::Awake() {
    _rawImage = GetGameObject().GetComponent<engine::RawImage>();
    _rectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (engine::RectTransform* rect = _rectTransform.Get())
        _sizeChanged = rect->SizeChanged().Connect([this](engine::Vector2) { UpdateUvRect(); });
}

void RawImageFixedSize::UpdateUvRect() {
    engine::RawImage* image = _rawImage.Get();
    engine::RectTransform* rect = _rectTransform.Get();
    if (!image || !rect) return;
    engine::Rect uv = image->UvRect();
    const engine::Vector2 size = rect->Size();
    // A rect 250 wide with a reference of 100 gives 2.5 tiles across. The UV offset stays as the
    // image had it.
    uv.width = size.x / _referenceSize.x;
    uv.height = size.y / _referenceSize.y;
    image->SetUvRect(uv);
}

}  // namespace parlor
