/*
 * Turns the image's settings into one quad for the draw list, filling in only the fields its mode
 * needs.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::Populate(DrawList& list, float alpha) const {
    DrawItem item = MakeQuad(alpha);
    item.sprite = _sprite;
    item.mode = _type;
    if (_type == ImageMode::Sliced) {
        Vector3 scale = Rect().LossyScale();
        // A mirrored object has a negative scale; border widths must stay positive.
        float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
        item.sliceBorder[0] = _border[0] * sx;
        item.sliceBorder[1] = _border[1] * sy;
        item.sliceBorder[2] = _border[2] * sx;
        item.sliceBorder[3] = _border[3] * sy;
    }
    if (_type == ImageMode::Filled) {
        // An empty fill adds no item at all.
        if (_fillAmount <= 0) return;
        item.fillMethod = _fillMethod;
        item.fillAmount = _fillAmount;
    }
    list.Add(std::move(item));
}

}  // namespace engine
