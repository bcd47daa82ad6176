/*
 * Turns UTF-8 text into lines of positioned glyphs, with bitmaps and metrics taken from SDL_ttf or
 * estimated without fonts. Layout does the main work: it rounds the size, has Font set the
 * weight's open font to it, then walks the code points, fetching each cached glyph and breaking
 * lines on the way; Measure keeps only the resulting size. Fonts and glyphs are filled in lazily
 * by const methods, so even measuring changes shared state. A font handed out by Font keeps its
 * size only until the same weight is asked for at another one, so use it at once.
 */
#include "engine/text/TextService.h"
#include "engine/text/Utf8Split.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Console.h"

namespace engine {

namespace {

std::vector<char32_t> DecodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    for (const Utf8Char& c : SplitUtf8(s)) out.push_back(c.codepoint);
    return out;
}

}  // namespace

TextService::TextService(std::string regularFont, std::string boldFont) : _paths{std::move(regularFont), std::move(boldFont)} {
    // Returning here leaves _ttfStarted false, so the destructor skips TTF_Quit, and
    // _fontsAvailable false, so Font yields null from then on.
    if (TTF_Init() != 0) {
        Console::LogError(std::string("FontLoadFailed: ") + TTF_GetError());
        return;
    }
    _ttfStarted = true;
    _fontsAvailable = true;
    // Both files are opened once as a trial, so a bad path is logged here and not on each draw.
    // One failure turns off both weights.
    for (auto& path : _paths) {
        if (TTF_Font* probe = TTF_OpenFont(path.c_str(), 12)) {
            TTF_CloseFont(probe);
        } else {
            Console::LogError("FontLoadFailed: " + path + ": " + TTF_GetError());
            _fontsAvailable = false;
        }
    }
}

TextService::~TextService() {
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (TTF_Font* font : _fonts)
        if (font) TTF_CloseFont(font);
    if (_ttfStarted) TTF_Quit();
}

// 12.4 becomes 12 and 0 becomes 1. The upper bound also keeps the size within its bits of the
// glyph cache key.
int TextService::PixelSize(float fontSizePx) { return std::clamp(static_cast<int>(std::lround(fontSizePx)), 1, 1000); }

TTF_Font* TextService::Font(int size, bool bold) const {
    if (!_fontsAvailable) return nullptr;
    int weight = bold ? 1 : 0;
    // A reference to the cached slot, so the open below fills it; a failed open leaves it null and
    // is tried again on the next call.
    TTF_Font*& font = _fonts[weight];
    if (!font) {
        font = TTF_OpenFont(_paths[weight].c_str(), size);
        _fontSizes[weight] = font ? size : 0;
        return font;
    }
    if (_fontSizes[weight] != size) {
        // Resizing drops only SDL_ttf's own glyph cache; ours is kept per size.
        if (TTF_SetFontSize(font, size) != 0) {
            _fontSizes[weight] = 0;  // its size is unknown now: set it again next time
            return nullptr;
        }
        _fontSizes[weight] = size;
    }
    return font;
}

int TextService::OpenFontCount() const { return (_fonts[0] ? 1 : 0) + (_fonts[1] ? 1 : 0); }

float TextService::LineHeight(float fontSizePx, bool bold) const {
    int size = PixelSize(fontSizePx);
    if (TTF_Font* font = Font(size, bold)) return static_cast<float>(TTF_FontLineSkip(font));
    // Estimate without a font: size 20 gives 23.4, rounded to 23.
    return std::round(size * 1.17f);
}

const Glyph& TextService::GetGlyph(TTF_Font* font, char32_t codepoint, int size, bool bold) const {
    // Code points need 21 bits, so the size starts at bit 21; at most 1000, it ends well below the
    // weight at bit 40.
    uint64_t key = static_cast<uint64_t>(codepoint) | (static_cast<uint64_t>(size) << 21) | (uint64_t{bold} << 40);
    // Entries are never erased and unordered_map keeps element addresses through a rehash, so
    // layouts may hold pointers to them. A glyph that fails to render stays cached with no bitmap.
    auto [it, inserted] = _glyphs.try_emplace(key);
    Glyph& glyph = it->second;
    if (!inserted) return glyph;
    if (!font) {
        glyph.advance = codepoint == ' ' ? size * 0.32f : size * 0.55f;
        return glyph;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) glyph.advance = advance;
    // Drawn in white because only the alpha channel is read, as coverage.
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!surface) return glyph;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return glyph;
    // The bitmap starts at the line's top; its left edge is the pen unless the ink reaches left of it.
    int originX = std::min(0, minX);
    // The box starts inside out; x1 still -1 after the scan means no ink, as for a space, which
    // then keeps just its advance.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    SDL_LockSurface(argb);
    auto alpha = [&](int x, int y) {
        auto row = static_cast<const uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch;
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    };
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (alpha(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 >= 0) {
        glyph.width = x1 - x0 + 1;
        glyph.height = y1 - y0 + 1;
        glyph.offsetX = originX + x0;
        glyph.offsetY = y0;
        // Packed without padding, unlike the surface, whose rows are pitch bytes apart.
        glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                glyph.coverage[static_cast<size_t>(y) * glyph.width + x] = alpha(x0 + x, y0 + y);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return glyph;
}

TextLayout TextService::Layout(std::string_view utf8, float fontSizePx, float wrapWidthPx, bool bold) const {
    int size = PixelSize(fontSizePx);
    TTF_Font* font = Font(size, bold);
    TextLayout layout;
    layout.lineHeight = LineHeight(fontSizePx, bold);
    // Leaves before the first line is added, so empty text has no lines and size (0, 0), yet still
    // a lineHeight.
    if (utf8.empty()) return layout;

    auto& glyphs = layout.glyphs;
    layout.lines.push_back({0, 0, 0});
    float pen = 0;
    char32_t previous = 0;
    long lastSpace = -1;  // index in glyphs of the last space on the current line
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp == '\n') {
            layout.lines.back().end = glyphs.size();
            layout.lines.push_back({glyphs.size(), glyphs.size(), 0});
            pen = 0, previous = 0, lastSpace = -1;
            continue;
        }
        // Dropped so that "\r\n" breaks once.
        if (cp == '\r') continue;
        if (cp == '\t') cp = ' ';
        const Glyph& glyph = GetGlyph(font, cp, size, bold);
        float kerning = (font && previous) ? TTF_GetFontKerningSizeGlyphs32(font, previous, cp) : 0;
        float x = pen + kerning;
        auto& line = layout.lines.back();
        bool lineHasGlyphs = glyphs.size() > line.first;
        // Spaces may hang past the width, and a line's first glyph is placed however wide it is,
        // so every line broken here has content. The 0.01 absorbs float rounding.
        if (wrapWidthPx > 0 && cp != ' ' && lineHasGlyphs && x + glyph.advance > wrapWidthPx + 0.01f) {
            if (lastSpace >= 0) {
                // Carry the word after the last space over to a new line.
                size_t from = static_cast<size_t>(lastSpace) + 1;
                // Width 50, advances of 10, no kerning, "abc def": e at x 50 overflows, lastSpace
                // is 3, so d moves from 40 to 0 and e lands at 10. If the space was the last
                // glyph, the shift is x itself.
                float shift = from < glyphs.size() ? glyphs[from].x : x;
                // Set before push_back, which may reallocate lines and invalidate this reference.
                // The space at the break belongs to neither line.
                line.end = static_cast<size_t>(lastSpace);
                layout.lines.push_back({from, from, 0});
                for (size_t i = from; i < glyphs.size(); ++i) glyphs[i].x -= shift;
                x -= shift;
            } else {
                line.end = glyphs.size();
                layout.lines.push_back({glyphs.size(), glyphs.size(), 0});
                x = 0;
            }
            lastSpace = -1;
        }
        if (cp == ' ') lastSpace = static_cast<long>(glyphs.size());
        glyphs.push_back({&glyph, x, cp});
        pen = x + glyph.advance;
        previous = cp;
    }
    layout.lines.back().end = glyphs.size();

    for (auto& line : layout.lines) {
        for (size_t i = line.first; i < line.end; ++i) {
            // Skipping spaces leaves out trailing ones; inner ones still count through the x of
            // the glyphs after them.
            if (glyphs[i].codepoint != ' ') line.width = std::max(line.width, glyphs[i].x + glyphs[i].glyph->advance);
        }
        layout.size.x = std::max(layout.size.x, line.width);
    }
    layout.size.y = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

Vector2 TextService::Measure(std::string_view utf8, float fontSizePx, float wrapWidthPx, bool bold) const {
    return Layout(utf8, fontSizePx, wrapWidthPx, bold).size;
}

}  // namespace engine
