#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/world/Renderer2D.h"

namespace engine {

// Text drawn in the world: upright inside a box of `size` world units centred on the object,
// its letters `fontSize` world units high, scaled with the object and the camera like a sprite.
class WorldText : public Renderer2D {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float worldUnits) { _fontSize = worldUnits; }
    TextAlign Alignment() const { return _align; }
    void SetAlignment(TextAlign align) { _align = align; }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }

    // Nothing for an empty text.
    void Populate(DrawList& list, const Camera& camera) const override;

private:
    std::string _text;
    Vector2 _size{1, 1};
    float _fontSize = 0.3f;
    TextAlign _align = TextAlign::MiddleCenter;
    bool _bold = false;
};

}  // namespace engine
