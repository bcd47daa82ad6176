#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/text/Glyph.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/ITextMeasurer.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text measuring and glyph images over SDL2_ttf; needs no display. Sizes are rounded to whole
// pixels; glyphs are cached per size. Each weight keeps one open font, resized as asked: a font
// opened per size holds its own copy of the face's tables, shaping plans and glyph cache. Lines break at spaces to fit a wrap width, a
// word longer than the width breaks between characters, and "\n" always breaks. Without its
// font files it logs "FontLoadFailed" once and measures with estimated metrics, drawing nothing.
class TextService final : public ITextMeasurer {
public:
    static constexpr const char* DefaultRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* DefaultBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit TextService(std::string regularFont = DefaultRegularFont, std::string boldFont = DefaultBoldFont);
    ~TextService() override;
    TextService(const TextService&) = delete;
    TextService& operator=(const TextService&) = delete;

    // Width of the widest line and height of all lines; wrapWidthPx <= 0 wraps only at "\n".
    // An empty string measures (0, 0).
    // Caches fonts and glyphs as it goes: use it from the main thread only.
    Vector2 Measure(std::string_view utf8, float fontSizePx, float wrapWidthPx, bool bold) const override;
    TextLayout Layout(std::string_view utf8, float fontSizePx, float wrapWidthPx = 0, bool bold = false) const;
    float LineHeight(float fontSizePx, bool bold = false) const;
    bool FontsAvailable() const { return _fontsAvailable; }
    // Fonts open now: at most one a weight, however many sizes were asked for.
    int OpenFontCount() const;

private:
    // The weight's font set to `size`; null without fonts or when it cannot take the size.
    TTF_Font* Font(int size, bool bold) const;
    const Glyph& GetGlyph(TTF_Font* font, char32_t codepoint, int size, bool bold) const;
    static int PixelSize(float fontSizePx);

    std::string _paths[2];
    bool _fontsAvailable = false;
    bool _ttfStarted = false;
    mutable TTF_Font* _fonts[2] = {nullptr, nullptr};
    mutable int _fontSizes[2] = {0, 0};
    mutable std::unordered_map<uint64_t, Glyph> _glyphs;
};

}  // namespace engine
