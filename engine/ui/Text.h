#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ITextMeasurer.h"

namespace engine {

// A label drawn inside its rectangle. Sizes are in canvas units; the preferred size comes from the
// current ITextMeasurer (its height wrapped at the rectangle's width when wrapping).
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlign Alignment() const { return _alignment; }
    void SetAlignment(TextAlign align) { _alignment = align; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    // Above zero: a text too long for the rectangle is drawn smaller, down to this size.
    float MinFontSize() const { return _minFontSize; }
    void SetMinFontSize(float size) { _minFontSize = size; }
    // The size the text is drawn at: FontSize, or smaller where it shrinks to fit.
    float DrawnFontSize() const;

    float PreferredWidth() const;
    float PreferredHeight() const;

    void Populate(DrawList& list, float alpha) const override;

    float MinSize(int /*axis*/) const override { return 0; }
    float PreferredSize(int axis) const override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }
    float FlexibleSize(int /*axis*/) const override { return -1; }

private:
    // The last measurement and what it was asked: a layout pass every frame measures an
    // unchanged label once.
    struct Measured {
        std::string text;
        float fontSize = 0, wrapWidth = 0;
        bool bold = false;
        uint64_t measurer = 0;  // ITextMeasurer::Generation() when measured
        Vector2 size;
        bool valid = false;
    };
    Vector2 Measure(Measured& cache, float wrapWidth) const;

    mutable Measured _unwrapped, _wrapped;
    // The fitted size and what it was fitted to.
    mutable std::string _fittedText;
    mutable Vector2 _fittedBox;
    mutable float _fittedFrom = 0, _fitted = 0;
    mutable uint64_t _fittedMeasurer = 0;
    std::string _text;
    float _fontSize = 40;
    TextAlign _alignment = TextAlign::MiddleCenter;
    bool _wrap = true;
    bool _bold = false;
    float _minFontSize = 0;
};

}  // namespace engine
