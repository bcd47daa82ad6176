/*
 * Measures a label for layout, picks the size it is drawn at, and turns it into one draw item.
 * Preferred width and height go through Measure, with a cache apiece, because one asks for the
 * unwrapped size and the other for the wrapped one. Populate asks DrawnFontSize for the size to
 * draw. The caches are mutable, so these const methods write to the object.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ITextMeasurer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 Text::Measure(Measured& cache, float wrapWidth) const {
    uint64_t measurer = ITextMeasurer::Generation();
    // The generation is part of the key, so a change of measurer discards the size even when the
    // label is the same.
    if (!cache.valid || cache.measurer != measurer || cache.fontSize != _fontSize || cache.wrapWidth != wrapWidth ||
        cache.bold != _bold || cache.text != _text) {
        cache.size = ITextMeasurer::Current().Measure(_text, _fontSize, wrapWidth, _bold);
        cache.text = _text;
        cache.fontSize = _fontSize;
        cache.wrapWidth = wrapWidth;
        cache.bold = _bold;
        cache.measurer = measurer;
        cache.valid = true;
    }
    return cache.size;
}

float Text::DrawnFontSize() const {
    // Shrinking needs a minimum above zero and below the font size; otherwise the box is not
    // looked at.
    if (_minFontSize <= 0 || _minFontSize >= _fontSize || _text.empty()) return _fontSize;
    const Vector2 box = Rect().Size();
    const uint64_t measurer = ITextMeasurer::Generation();
    if (_fittedText == _text && _fittedBox == box && _fittedFrom == _fontSize && _fittedMeasurer == measurer) return _fitted;
    const ITextMeasurer& measure = ITextMeasurer::Current();
    auto fits = [&](float size) {
        const Vector2 needed = measure.Measure(_text, size, _wrap ? box.x : 0, _bold);
        return needed.x <= box.x && needed.y <= box.y;
    };
    // Whole sizes, largest first: a handful of measurements for a label that changes.
    float size = std::floor(_fontSize);
    // The exact size goes first, since flooring would shrink a fitting 20.5 to 20.
    if (!fits(_fontSize)) {
        while (size > _minFontSize && !fits(size)) size -= 1;
    } else {
        size = _fontSize;
    }
    _fittedText = _text;
    _fittedBox = box;
    _fittedFrom = _fontSize;
    _fittedMeasurer = measurer;
    // Steps of one can pass a fractional minimum: from 13 down to 12 with a minimum of 12.5, which
    // gives 12.5. Text that fits at no size is drawn at the minimum and overflows.
    _fitted = std::max(size, _minFontSize);
    return _fitted;
}

float Text::PreferredWidth() const { return Measure(_unwrapped, 0).x; }

float Text::PreferredHeight() const { return Measure(_wrapped, _wrap ? Rect().Size().x : 0).y; }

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
    // The box is already in screen space, so the font size takes the vertical scale too; fabs
    // keeps it positive when the label is flipped.
    item.fontSize = DrawnFontSize() * std::fabs(Rect().LossyScale().y);
    item.align = _alignment;
    item.wrap = _wrap;
    item.bold = _bold;
    list.Add(std::move(item));
}

}  // namespace engine
