#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ITextMeasurer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Text::PreferredWidth() const { return ITextMeasurer::Current().Measure(_text, _fontSize, 0, _bold).x; }

float Text::PreferredHeight() const {
    float wrapWidth = _wrap ? Rect().Size().x : 0;
    return ITextMeasurer::Current().Measure(_text, _fontSize, wrapWidth, _bold).y;
}

void Text::Populate(DrawList& list, float alpha) const {
    if (_text.empty()) return;
    DrawItem item = MakeQuad(alpha);
    item.kind = DrawKind::Text;
    // Text is drawn upright in the corners' bounding box (y down: the bottom has the larger y).
    float minX = item.corners[0].x, maxX = minX, minY = item.corners[0].y, maxY = minY;
    for (const Vector2& c : item.corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    item.corners[0] = {minX, maxY};
    item.corners[1] = {minX, minY};
    item.corners[2] = {maxX, minY};
    item.corners[3] = {maxX, maxY};
    item.text = _text;
    item.fontSize = _fontSize * std::fabs(Rect().LossyScale().y);
    item.align = _alignment;
    item.wrap = _wrap;
    item.bold = _bold;
    list.Add(std::move(item));
}

}  // namespace engine
