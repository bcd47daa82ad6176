#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or plain colour without one) stretched over the rectangle: simple, nine-sliced with
// borders in canvas units, or filled to a fraction.
class Image : public Graphic {
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string key) { _sprite = std::move(key); }
    ImageMode Type() const { return _type; }
    void SetType(ImageMode type) { _type = type; }
    // Slice borders in canvas units.
    void SetBorder(float left, float bottom, float right, float top) {
        _border[0] = left;
        _border[1] = bottom;
        _border[2] = right;
        _border[3] = top;
    }
    float Border(int index) const { return _border[index]; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount < 0 ? 0 : amount > 1 ? 1 : amount; }

    void Populate(DrawList& list, float alpha) const override;

private:
    std::string _sprite;
    ImageMode _type = ImageMode::Simple;
    float _border[4] = {0, 0, 0, 0};
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
};

}  // namespace engine
