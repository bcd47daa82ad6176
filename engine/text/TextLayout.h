#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Glyph;

// A string broken into lines at a font size: what Measure reports and what renderers draw.
struct TextLayout {
    struct Placed {
        const Glyph* glyph = nullptr;  // owned by the TextService's cache
        float x = 0;                   // pen position from the start of its line
        char32_t codepoint = 0;
    };
    struct Line {
        size_t first = 0, end = 0;  // range in glyphs
        float width = 0;            // without trailing spaces
    };
    std::vector<Placed> glyphs;
    std::vector<Line> lines;
    float lineHeight = 0;
    Vector2 size;  // widest line, lines * lineHeight
};

}  // namespace engine
