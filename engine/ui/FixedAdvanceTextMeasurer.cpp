/*
 * Estimates text size without a font, from a fixed advance and line height. Measure splits the
 * text at newlines, wraps each paragraph greedily at spaces, and tracks the widest line and the
 * number of lines; bold makes no difference.
 */
#include "engine/ui/FixedAdvanceTextMeasurer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

size_t CodePoints(std::string_view s) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code
    // points.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

Vector2 FixedAdvanceTextMeasurer::Measure(std::string_view text, float fontSize, float wrapWidth, bool /*bold*/) const {
    if (text.empty()) return {0, 0};
    // At font size 20 and advance 0.5 a character takes 10 units, so a wrap width of 100 holds 10;
    // the 1e-4 below absorbs rounding error in that division.
    float advance = _advance * fontSize;
    // Characters per line when wrapping; at least one so that a narrow rectangle still progresses.
    size_t perLine = wrapWidth > 0 && advance > 0
                         ? std::max<size_t>(1, static_cast<size_t>(std::floor(wrapWidth / advance + 1e-4f)))
                         : SIZE_MAX;
    size_t widest = 0, lines = 0;
    size_t start = 0;
    // The `<=` gives a trailing newline its empty last line: "a\n" counts two lines.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Greedy word wrap within the paragraph, counted in code points.
        size_t lineLength = 0;
        size_t pos = 0;
        ++lines;
        while (pos < paragraph.size()) {
            size_t space = paragraph.find(' ', pos);
            std::string_view word = paragraph.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
            size_t w = CodePoints(word);
            // The 1 is the space that joins the word to a line already begun.
            size_t needed = lineLength == 0 ? w : lineLength + 1 + w;
            if (needed <= perLine) {
                lineLength = needed;
            } else {
                if (lineLength > 0) {
                    widest = std::max(widest, lineLength);
                    ++lines;
                }
                // With 4 characters per line, a word of 10 fills two lines and leaves 2 characters
                // on a third, where the next word may join them.
                while (w > perLine) {  // a word longer than a line breaks inside
                    widest = std::max(widest, perLine);
                    ++lines;
                    w -= perLine;
                }
                lineLength = w;
            }
            if (space == std::string_view::npos) break;
            pos = space + 1;
        }
        widest = std::max(widest, lineLength);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {static_cast<float>(widest) * advance, static_cast<float>(lines) * _lineHeight * fontSize};
}

}  // namespace engine
