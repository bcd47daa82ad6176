#pragma once

#include "engine/ui/ITextMeasurer.h"

namespace engine {

// Every character (UTF-8 code point) advances by `advance` x the font size and every line is
// `lineHeight` x the font size high; lines break at spaces, or inside a word longer than a line.
class FixedAdvanceTextMeasurer final : public ITextMeasurer {
public:
    explicit FixedAdvanceTextMeasurer(float advance = 0.5f, float lineHeight = 1.2f)
        : _advance(advance), _lineHeight(lineHeight) {}

    Vector2 Measure(std::string_view text, float fontSize, float wrapWidth, bool bold) const override;

private:
    float _advance;
    float _lineHeight;
};

}  // namespace engine
